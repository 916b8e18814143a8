/*
 * Wraps the file, copy and profile services so that each call goes to the inner service and its
 * effect is written once the result is known. File operations that fail leave no effect, while
 * refused profile writes are written and marked. Copier and file service share the set of scratch
 * names: the copier fills it, and the file service reads it to keep the deletion of such files out
 * of the transcript.
 */
#include "dry/ObservedFiles.h"

#include "platform/sim/SimText.h"

#include <cstdio>

namespace zemok::dry {

void ObservedDosFiles::selectDrive(char letter) {
    // The call returns nothing, so success is told by the drive having changed; selecting the
    // current drive again writes nothing.
    char before = inner_.currentDrive();
    inner_.selectDrive(letter);
    if (inner_.currentDrive() != before)
        recorder_.effect("current drive " + std::string(1, inner_.currentDrive()) + ":");
}

bool ObservedDosFiles::changeDirectory(const std::string& path) {
    bool changed = inner_.changeDirectory(path);
    if (changed) recorder_.effect("current directory " + recorder_.desktop.currentDirectory);
    return changed;
}

bool ObservedDosFiles::makeDirectory(const std::string& path) {
    bool made = inner_.makeDirectory(path);
    if (made) recorder_.effect("directory made " + recorder_.fullName(path));
    return made;
}

bool ObservedDosFiles::removeDirectory(const std::string& path) {
    // The full name is taken before the call, while the directory still exists.
    std::string full = recorder_.fullName(path);
    bool removed = inner_.removeDirectory(path);
    if (removed) recorder_.effect("directory removed " + full);
    return removed;
}

int ObservedDosFiles::deleteFile(const std::string& name) {
    std::string full = recorder_.fullName(name);
    int result = inner_.deleteFile(name);
    // 0 is success here, unlike the bool results of the other calls.
    if (result == 0 && !scratchFiles_.count(full)) recorder_.effect("file deleted " + full);
    return result;
}

bool ObservedDosFiles::setAttributes(const std::string& name, unsigned attributes) {
    bool set = inner_.setAttributes(name, attributes);
    char hex[16];
    // At least two digits: 1 gives "01" and 0x21 gives "21".
    std::snprintf(hex, sizeof hex, "%02X", attributes);
    if (set) recorder_.effect("attributes of " + recorder_.fullName(name) + " set to " + hex);
    return set;
}

bool ObservedDosFiles::renameFile(const std::string& from, const std::string& to) {
    std::string source = recorder_.fullName(from), target = recorder_.fullName(to);
    bool renamed = inner_.renameFile(from, to);
    if (renamed) recorder_.effect("file renamed " + source + " to " + target);
    return renamed;
}

std::unique_ptr<CopySource> ObservedCopier::openSource(const std::string& name) {
    std::unique_ptr<CopySource> source = inner_.openSource(name);
    // The caller owns the source; its address serves only as a key until copyTo looks up the name
    // and drops the entry.
    if (source) sources_[source.get()] = recorder_.fullName(name);
    return source;
}

std::optional<std::string> ObservedCopier::createScratchFile(const std::string& directory) {
    std::optional<std::string> name = inner_.createScratchFile(directory);
    // Creation itself writes no effect; the name is kept so that later steps can tell the scratch
    // file from the script's files.
    if (name) scratchFiles_.insert(recorder_.fullName(*name));
    return name;
}

long ObservedCopier::copyTo(CopySource& source, const std::string& target) {
    long bytes = inner_.copyTo(source, target);
    std::string full = recorder_.fullName(target);
    // count comes first because operator[] would insert an empty name for a source not opened
    // through this object.
    std::string from = sources_.count(&source) ? sources_[&source] : std::string("?");
    sources_.erase(&source);
    if (scratchFiles_.count(full))
        written_[full] = {from, bytes};
    else if (bytes >= 0)
        recorder_.effect("file copied " + from + " to " + full + " (" + std::to_string(bytes) + " bytes)");
    return bytes;
}

bool ObservedCopier::replaceFile(const std::string& from, const std::string& to) {
    std::string scratch = recorder_.fullName(from), target = recorder_.fullName(to);
    bool replaced = inner_.replaceFile(from, to);
    auto written = written_.find(scratch);
    if (replaced && written != written_.end())
        recorder_.effect("file copied " + written->second.source + " to " + target + " (" +
                         std::to_string(written->second.bytes) + " bytes)");
    else if (replaced)
        recorder_.effect("file moved " + scratch + " to " + target);
    // After a success the name may belong to an ordinary file again. After a failure it stays in
    // the set, so deleting the leftover scratch file remains silent.
    if (replaced) scratchFiles_.erase(scratch);
    written_.erase(scratch);
    return replaced;
}

// The number of the globals' atom in WIN.INI is how globals are kept, not a setting of the
// script's; the globals' changes are written as such instead. Texts are written as the profile
// services took them: up to their first NUL.
void ObservedProfiles::record(const std::string& file, const std::string& wholeSection,
                              const std::optional<std::string>& wholeKey, const std::optional<std::string>& wholeValue,
                              bool written) {
    std::string section = sim::zeroTerminated(wholeSection);
    std::optional<std::string> key = sim::zeroTerminated(wholeKey), value = sim::zeroTerminated(wholeValue);
    if (file == "WIN.INI" && key && sim::SimDesktop::fold(section) == "ZEMOK" &&
        sim::SimDesktop::fold(*key) == "GLOBAL.20")
        return;
    std::string where = file + "|" + section;
    // A missing key deletes the whole section, and a missing value deletes just the key; an empty
    // value is still a value and is written as one.
    std::string what = !key     ? "ini " + where + " section deleted"
                       : !value ? "ini " + where + "|" + *key + " deleted"
                                : "ini " + where + "|" + *key + " = " + quoted(*value);
    recorder_.effect(what + (written ? "" : " (refused)"));
}

bool ObservedProfiles::writeProfile(const std::string& section, const std::optional<std::string>& key,
                                    const std::optional<std::string>& value) {
    bool written = inner_.writeProfile(section, key, value);
    record("WIN.INI", section, key, value, written);
    return written;
}

bool ObservedProfiles::writePrivate(const std::string& file, const std::string& section,
                                    const std::optional<std::string>& key, const std::optional<std::string>& value) {
    bool written = inner_.writePrivate(file, section, key, value);
    // The resolved path is recorded, while the inner service gets the name as the script gave it.
    record(recorder_.desktop.profilePath(file), section, key, value, written);
    return written;
}

} // namespace zemok::dry
