// The recording services of the stage: INI files, files and directories, the globals' atom.
#include "record/RecordedServices.h"

#include "platform/AsciiCase.h"
#include "variables/GlobalsText.h"

namespace zemok::record {

namespace {

// The globals' atom is found through this key of WIN.INI; its number is no fact of the stage (a
// replay makes an atom of its own), so it is not recorded.
bool isGlobalsKey(const std::string& section, const std::string& key) {
    return asciiUpper(section) == "ZEMOK" && asciiUpper(key) == "GLOBAL.20";
}

bool hasDrive(const std::string& name) { return name.size() >= 2 && name[1] == ':'; }

} // namespace

std::string RecordingContext::fullName(const std::string& name) {
    if (hasDrive(name) && name.size() >= 3 && (name[2] == '\\' || name[2] == '/')) return name;
    std::string current = inner.dos.currentDirectory();
    if (hasDrive(name)) return name.substr(0, 2) + "\\" + name.substr(2); // the drive's root, near enough
    if (!name.empty() && (name[0] == '\\' || name[0] == '/')) return current.substr(0, 2) + name;
    return current + (!current.empty() && current.back() == '\\' ? "" : "\\") + name;
}

// The file's bytes as they are now, or none when they would pass the limit of the copies.
std::optional<std::string> RecordingContext::readForCopy(const std::string& name) {
    std::unique_ptr<InputFile> file = inner.files.openRead(name);
    if (!file) return std::nullopt;
    std::string data;
    char buffer[16384];
    for (long n; (n = file->read(buffer, sizeof buffer)) > 0;) {
        data.append(buffer, static_cast<std::size_t>(n));
        if (recording.copiedBytes + data.size() > maxCopiedBytes) return std::nullopt;
    }
    recording.copiedBytes += data.size();
    return data;
}

void RecordingContext::noteFileRead(const std::string& name) {
    std::string full = fullName(name);
    for (const CopiedFile& known : recording.filesRead)
        if (asciiUpper(known.name) == asciiUpper(full)) return;
    if (inner.dos.fileAttributes(full).value_or(0) & 0x10u) {
        recording.directoriesSeen.insert(asciiUpper(full));
        return;
    }
    recording.filesRead.push_back({full, readForCopy(full)});
}

std::string RecordedProfiles::readPrivate(const std::string& file, const std::string& section, const std::string& key,
                                          const std::string& defaultValue) {
    std::string value = context_.inner.profiles.readPrivate(file, section, key, defaultValue);
    noteRead({file, section, key}, value, defaultValue);
    return value;
}

std::string RecordedProfiles::readProfile(const std::string& section, const std::string& key,
                                          const std::string& defaultValue) {
    std::string value = context_.inner.profiles.readProfile(section, key, defaultValue);
    if (isGlobalsKey(section, key)) {
        context_.globalsAtom = value;
        return value;
    }
    noteRead({"WIN.INI", section, key}, value, defaultValue);
    return value;
}

// A key read before the run wrote it is a fact of the stage; one the run wrote first is its own.
// A value equal to the default given stands for a missing key: nothing is staged for it.
void RecordedProfiles::noteRead(const IniKey& key, const std::string& value, const std::string& defaultValue) {
    IniKey folded{asciiUpper(key.file), asciiUpper(key.section), asciiUpper(key.key)};
    if (context_.recording.iniWritten.count(folded) || context_.recording.iniRead.count(folded)) return;
    if (value == defaultValue) return;
    context_.recording.iniRead[folded] = value;
}

bool RecordedProfiles::writeProfile(const std::string& section, const std::optional<std::string>& key,
                                    const std::optional<std::string>& value) {
    bool written = context_.inner.profiles.writeProfile(section, key, value);
    if (written && !(key && isGlobalsKey(section, *key))) noteWrite("WIN.INI", section, key, value);
    return written;
}

bool RecordedProfiles::writePrivate(const std::string& file, const std::string& section,
                                    const std::optional<std::string>& key, const std::optional<std::string>& value) {
    bool written = context_.inner.profiles.writePrivate(file, section, key, value);
    if (written) noteWrite(file, section, key, value);
    return written;
}

// A whole section deleted is written as each of its keys the run knew of, deleted.
void RecordedProfiles::noteWrite(const std::string& file, const std::string& section,
                                 const std::optional<std::string>& key, const std::optional<std::string>& value) {
    std::string folded = asciiUpper(file), sectionName = asciiUpper(section);
    auto& written = context_.recording.iniWritten;
    if (key) {
        written[{folded, sectionName, asciiUpper(*key)}] = value;
        return;
    }
    for (const auto& entry : context_.recording.iniRead)
        if (entry.first.file == folded && entry.first.section == sectionName) written[entry.first] = std::nullopt;
    for (auto& entry : written)
        if (entry.first.file == folded && entry.first.section == sectionName) entry.second = std::nullopt;
}

std::string RecordedProfiles::winIniKeyList(const std::string& section, const std::string& defaultValue,
                                            std::size_t bufferSize) {
    std::string list = context_.inner.profiles.winIniKeyList(section, defaultValue, bufferSize);
    if (list == defaultValue) return list;
    // Each key listed is staged with its value, so the replay lists the same keys.
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find('\0', at);
        if (end == std::string::npos) end = list.size();
        std::string key = list.substr(at, end - at);
        if (!key.empty()) readProfile(section, key, "\x01");
        at = end + 1;
    }
    return list;
}

void RecordedFiles::findEntries(const std::string& pattern, unsigned attributes,
                                const std::function<bool(const std::string&)>& visit) {
    std::string full = context_.fullName(pattern);
    std::size_t slash = full.find_last_of('\\');
    std::string directory = slash == std::string::npos ? "" : full.substr(0, slash + 1);
    context_.recording.directoriesSeen.insert(asciiUpper(full.substr(0, slash == std::string::npos ? 0 : slash)));
    context_.inner.files.findEntries(pattern, attributes, [&](const std::string& name) {
        if (name != "." && name != "..") context_.noteFileRead(directory + name);
        return visit(name);
    });
}

std::optional<std::string> RecordedFiles::existingFile(const std::string& path) {
    std::optional<std::string> found = context_.inner.files.existingFile(path);
    if (found) context_.noteFileRead(*found);
    return found;
}

std::unique_ptr<InputFile> RecordedFiles::openRead(const std::string& name) {
    std::unique_ptr<InputFile> file = context_.inner.files.openRead(name);
    if (file) context_.noteFileRead(name);
    return file;
}

bool RecordedAtoms::isGlobalsAtom(Atom atom) const {
    return context_.globalsAtom && atom != 0 && *context_.globalsAtom == std::to_string(atom);
}

std::string RecordedAtoms::atomName(Atom atom) {
    std::string text = context_.inner.atoms.atomName(atom);
    RunRecording& recording = context_.recording;
    if (isGlobalsAtom(atom) && !recording.globalsRead && !recording.globalsWritten) {
        recording.globalsRead = true;
        recording.globalsAtStart = globalEntries(text);
        recording.globalsAtEnd = recording.globalsAtStart;
    }
    return text;
}

// A change of the globals is made under their lock: the atom of the new text is added and the
// old one deleted. What was added last is what the run left.
Atom RecordedAtoms::addAtom(const std::string& text) {
    Atom atom = context_.inner.atoms.addAtom(text);
    if (context_.globalsLocked && atom != 0) {
        context_.globalsAdded = true;
        context_.recording.globalsWritten = true;
        context_.recording.globalsAtEnd = globalEntries(text);
    }
    return atom;
}

bool RecordedAtoms::deleteAtom(Atom atom) {
    bool gone = context_.inner.atoms.deleteAtom(atom);
    if (gone && context_.globalsLocked && !context_.globalsAdded && isGlobalsAtom(atom) &&
        context_.inner.atoms.atomName(atom).empty()) {
        context_.recording.globalsWritten = true;
        context_.recording.globalsAtEnd.clear();
    }
    return gone;
}

bool RecordedAtoms::lockGlobals(unsigned timeoutMs) {
    bool locked = context_.inner.atoms.lockGlobals(timeoutMs);
    context_.globalsLocked = locked;
    context_.globalsAdded = false;
    return locked;
}

void RecordedAtoms::unlockGlobals() {
    context_.globalsLocked = false;
    context_.inner.atoms.unlockGlobals();
}

bool RecordedDosFiles::changeDirectory(const std::string& path) {
    bool changed = context_.inner.dos.changeDirectory(path);
    if (changed) context_.recording.directoriesSeen.insert(asciiUpper(context_.inner.dos.currentDirectory()));
    return changed;
}

bool RecordedDosFiles::makeDirectory(const std::string& path) {
    bool made = context_.inner.dos.makeDirectory(path);
    if (made) context_.recording.entriesChanged.emplace_back(context_.fullName(path), true);
    return made;
}

bool RecordedDosFiles::removeDirectory(const std::string& path) {
    std::string full = context_.fullName(path);
    bool removed = context_.inner.dos.removeDirectory(path);
    if (removed) context_.recording.entriesChanged.emplace_back(full, false);
    return removed;
}

// A file deleted was there before: it is staged (copied) as well, so the replay deletes it too.
int RecordedDosFiles::deleteFile(const std::string& name) {
    std::string full = context_.fullName(name);
    if (context_.inner.files.existingFile(name)) context_.noteFileRead(full);
    int result = context_.inner.dos.deleteFile(name);
    if (result == 0) context_.recording.entriesChanged.emplace_back(full, false);
    return result;
}

std::optional<unsigned> RecordedDosFiles::fileAttributes(const std::string& name) {
    std::optional<unsigned> attributes = context_.inner.dos.fileAttributes(name);
    if (attributes && (*attributes & 0x10u))
        context_.recording.directoriesSeen.insert(asciiUpper(context_.fullName(name)));
    else if (attributes)
        context_.noteFileRead(name);
    return attributes;
}

bool RecordedDosFiles::renameFile(const std::string& from, const std::string& to) {
    std::string fullFrom = context_.fullName(from), fullTo = context_.fullName(to);
    if (context_.inner.files.existingFile(from)) context_.noteFileRead(fullFrom);
    bool renamed = context_.inner.dos.renameFile(from, to);
    if (renamed) {
        context_.recording.entriesChanged.emplace_back(fullFrom, false);
        context_.recording.entriesChanged.emplace_back(fullTo, true);
    }
    return renamed;
}

std::unique_ptr<CopySource> RecordedCopier::openSource(const std::string& name) {
    std::unique_ptr<CopySource> source = context_.inner.copier.openSource(name);
    if (source) {
        std::optional<std::string> found = context_.inner.files.existingFile(name);
        context_.noteFileRead(found ? *found : name);
    }
    return source;
}

long RecordedCopier::copyTo(CopySource& source, const std::string& target) {
    long copied = context_.inner.copier.copyTo(source, target);
    if (copied >= 0) context_.recording.entriesChanged.emplace_back(context_.fullName(target), true);
    return copied;
}

bool RecordedCopier::replaceFile(const std::string& from, const std::string& to) {
    bool replaced = context_.inner.copier.replaceFile(from, to);
    if (replaced) {
        context_.recording.entriesChanged.emplace_back(context_.fullName(from), false);
        context_.recording.entriesChanged.emplace_back(context_.fullName(to), true);
    }
    return replaced;
}

} // namespace zemok::record
