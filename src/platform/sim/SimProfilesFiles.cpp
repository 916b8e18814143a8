// How the profile store meets the desktop's files: INI files are files like any other, so a
// file the profile services wrote is there for IF EXIST and COPY, and a file copied over an INI
// file, deleted or written by another program is what the next profile read finds.
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimProfiles.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace zemok::sim {

namespace {

std::string trimmedBlanks(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

void SimProfiles::follow(const std::string& path) const {
    const SimFile* file = desktop_.file(path);
    if (!file) {
        files_.erase(path);
        seen_.erase(path);
        return;
    }
    auto seen = seen_.find(path);
    if (seen != seen_.end() && seen->second == file->data) return;
    files_[path] = parse(file->data);
    seen_[path] = file->data;
}

void SimProfiles::save(const std::string& path) {
    std::string text = render(files_[path]);
    SimFile* file = desktop_.file(path);
    if (!file)
        desktop_.addFile(path, text);
    else if (file->data != text)
        desktop_.editFile(path, text);
    seen_[path] = text;
}

// As the system's profile services: a directory of that name, a directory that is not there, a
// read-only file or one another program holds open for writing refuse the write.
bool SimProfiles::refusesWriting(const std::string& path) const {
    if (desktop_.isDirectory(path) || !desktop_.isDirectory(SimDesktop::parentDirectory(path))) return true;
    const SimFile* file = desktop_.file(path);
    return file && ((file->attributes & winapi::FILE_ATTRIBUTE_READONLY) || file->lockedForWriting);
}

// "[section]" lines and "key=value" lines, blanks around each removed; comment lines (";"), lines
// without "=" and keys before the first section are passed over. The first of two equal keys counts.
SimProfiles::File SimProfiles::parse(const std::string& text) {
    File file;
    std::size_t current = SIZE_MAX;                         // the section the lines belong to
    std::unordered_map<std::string, std::size_t> sectionAt; // folded name -> section
    std::vector<std::unordered_set<std::string>> keysSeen;  // folded key names of each section
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, end - from);
        line = trimmedBlanks(line.substr(0, line.find('\r')));
        from = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            std::string name = line.substr(1, line.find(']') - 1);
            auto [known, isNew] = sectionAt.emplace(SimDesktop::fold(name), file.size());
            current = known->second;
            if (isNew) {
                file.push_back({name, {}});
                keysSeen.emplace_back();
            }
            continue;
        }
        std::size_t equals = line.find('=');
        if (equals == std::string::npos || current == SIZE_MAX) continue;
        std::string key = trimmedBlanks(line.substr(0, equals));
        if (keysSeen[current].insert(SimDesktop::fold(key)).second)
            file[current].keys.push_back({key, trimmedBlanks(line.substr(equals + 1))});
    }
    return file;
}

std::string SimProfiles::render(const File& file) {
    std::string text;
    for (const Section& section : file) {
        if (!text.empty()) text += "\r\n";
        text += "[" + section.name + "]\r\n";
        for (const Key& key : section.keys)
            text += key.name + "=" + key.value + "\r\n";
    }
    return text;
}

} // namespace zemok::sim
