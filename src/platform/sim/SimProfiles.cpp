/*
 * Answers INI reads and writes from parsed copies of the desktop's files, kept as ordered lists of
 * sections and keys. A lookup or change first turns the file name into a full path, which keys the
 * copies, and then has follow() bring that copy up to date. Changes go through store() and are put
 * back with save(); without follow() first, they would be made to an outdated copy. The service
 * writes can fail by a fault or a refusal and are counted, while set() goes straight to the same
 * steps.
 */
#include "platform/sim/SimProfiles.h"

#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimText.h"

#include <algorithm>

namespace zemok::sim {

namespace {

bool sameName(const std::string& a, const std::string& b) { return SimDesktop::fold(a) == SimDesktop::fold(b); }

// Serves sections and keys alike: the first match in list order, or end() when there is none.
template <typename List> auto findNamed(List& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& item) { return sameName(item.name, name); });
}

} // namespace

// "APP.INI" is a bare name; ".\APP.INI", "C:APP.INI" and "\APP.INI" are not.
std::string SimProfiles::pathOf(const std::string& file) const {
    std::string name = zeroTerminated(file);
    bool bare = name.find_first_of("\\/:") == std::string::npos;
    // A name that is not bare can stand for another file once the current directory changes, so
    // the path is worked out anew at each call.
    return desktop_.resolve(bare ? desktop_.windowsDirectory + "\\" + name : name);
}

std::string SimProfiles::winIniPath() const { return pathOf("WIN.INI"); }

// The pointer leads into the cached copy, so it must be used before the next follow() or store().
// Null means the file, section or key is missing; a key with an empty value gives a pointer to an
// empty string, and the default is then not used.
const std::string* SimProfiles::find(const std::string& path, const std::string& section,
                                     const std::string& key) const {
    follow(path);
    auto file = files_.find(path);
    if (file == files_.end()) return nullptr;
    auto s = findNamed(file->second, section);
    if (s == file->second.end()) return nullptr;
    auto k = findNamed(s->keys, key);
    return k == s->keys.end() ? nullptr : &k->value;
}

std::string SimProfiles::readPrivate(const std::string& file, const std::string& section, const std::string& key,
                                     const std::string& defaultValue) {
    const std::string* value = find(pathOf(zeroTerminated(file)), zeroTerminated(section), zeroTerminated(key));
    // The limit cuts the default as well as a stored value.
    return (value ? *value : zeroTerminated(defaultValue)).substr(0, privateValueLimit);
}

std::string SimProfiles::readProfile(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) {
    const std::string* value = find(winIniPath(), zeroTerminated(section), zeroTerminated(key));
    return (value ? *value : zeroTerminated(defaultValue)).substr(0, winIniValueLimit);
}

bool SimProfiles::writeProfile(const std::string& section, const std::optional<std::string>& key,
                               const std::optional<std::string>& value) {
    // The fault is counted here because write(), which counts the other calls, is not reached.
    if (faults_.fire(SeamCall::writeProfile)) return ++writes, false;
    return write(winIniPath(), zeroTerminated(section), zeroTerminated(key), zeroTerminated(value));
}

bool SimProfiles::writePrivate(const std::string& file, const std::string& section,
                               const std::optional<std::string>& key, const std::optional<std::string>& value) {
    if (faults_.fire(SeamCall::writePrivate)) return ++writes, false;
    return write(pathOf(zeroTerminated(file)), zeroTerminated(section), zeroTerminated(key), zeroTerminated(value));
}

// A write that only deletes makes no file where there was none.
bool SimProfiles::write(const std::string& path, const std::string& section, const std::optional<std::string>& key,
                        const std::optional<std::string>& value) {
    ++writes;
    follow(path);
    if (refusesWriting(path)) return false;
    // Needs follow() first, since files_ may still hold a file deleted by other means. Having
    // nothing to delete counts as success.
    if (!files_.count(path) && !(key && value)) return true;
    store(path, section, key, value);
    save(path);
    return true;
}

// Does not ask refusesWriting(), so a setup can also change a file that write() would turn down.
void SimProfiles::set(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value) {
    std::string path = pathOf(file);
    follow(path);
    store(path, section, key, value);
    save(path);
}

void SimProfiles::store(const std::string& path, const std::string& section, const std::optional<std::string>& key,
                        const std::optional<std::string>& value) {
    // This makes an entry for an unknown path even when only deleting, which is why write()
    // returns early in that case.
    File& file = files_[path];
    auto s = findNamed(file, section);
    // A missing key removes the whole section, even if a value was given.
    if (!key) {
        if (s != file.end()) file.erase(s);
        return;
    }
    if (!value) {
        if (s != file.end()) {
            auto k = findNamed(s->keys, *key);
            // The section stays in the list even when its last key goes.
            if (k != s->keys.end()) s->keys.erase(k);
        }
        return;
    }
    // Inserting can move the list's elements, so s is taken again from insert().
    if (s == file.end()) s = file.insert(file.end(), Section{section, {}});
    // An existing key keeps its place and its first spelling: writing "COLOR" over "Color" changes
    // the value alone.
    auto k = findNamed(s->keys, *key);
    if (k == s->keys.end())
        s->keys.push_back({*key, *value});
    else
        k->value = *value;
}

std::vector<std::string> SimProfiles::keyNames(const std::string& file, const std::string& section) const {
    std::vector<std::string> names;
    follow(pathOf(file));
    auto it = files_.find(pathOf(file));
    if (it == files_.end()) return names;
    auto s = findNamed(it->second, section);
    // A missing section and one without keys both give an empty list.
    if (s != it->second.end())
        for (const Key& key : s->keys)
            names.push_back(key.name);
    return names;
}

std::optional<std::string> SimProfiles::fileText(const std::string& file) const {
    std::string path = pathOf(file);
    follow(path);
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    // Made from the parsed sections, not the file's own bytes; a file that exists but has no
    // sections still gives a text rather than nothing.
    return render(it->second);
}

} // namespace zemok::sim
