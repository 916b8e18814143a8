// The file services of a simulated program: directory search, existence, stamps and reading.
#include "platform/sim/SimFiles.h"

#include "platform/sim/SimOpenFiles.h"

namespace zemok::sim {

namespace {

// "*" matches any run of characters, "?" any one. A mismatch goes back only to the last "*" and
// lets it take one more character: the earlier ones can never do better, so the match takes at
// most pattern length times name length steps, however many stars the pattern has.
bool wildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// "*.*" matches every name, also one without a dot, as the system's directory search does.
bool entryMatches(const std::string& mask, const std::string& name) {
    if (mask == "*.*") return true;
    return wildcardMatch(mask, name) || (name.find('.') == std::string::npos && wildcardMatch(mask, name + "."));
}

} // namespace

void SimFiles::findEntries(const std::string& pattern, unsigned, const std::function<bool(const std::string&)>& visit) {
    if (desktop_.faults.fire(SeamCall::findEntries)) return;
    std::string path = desktop_.resolve(pattern);
    std::size_t slash = path.rfind('\\');
    std::string dir = slash == 2 ? path.substr(0, 3) : path.substr(0, slash);
    std::string mask = path.substr(slash + 1);
    if (!desktop_.isDirectory(dir)) return;
    std::vector<std::string> names = {".", ".."};
    if (dir.size() == 3) names.clear(); // a root has no "." and ".."
    for (const std::string& entry : desktop_.entriesOf(dir))
        names.push_back(entry);
    for (const std::string& name : names)
        if (entryMatches(mask, name) && !visit(name)) return;
}

std::optional<std::string> SimFiles::existingFile(const std::string& path) {
    std::string full = desktop_.resolve(path);
    if (desktop_.faults.fire(SeamCall::existingFile) || !desktop_.file(full)) return std::nullopt;
    return full;
}

bool SimFiles::canOpenShared(const std::string& name) {
    SimFile* file = desktop_.file(desktop_.resolve(name));
    return !desktop_.faults.fire(SeamCall::canOpenShared) && file && !file->lockedForWriting;
}

std::unique_ptr<InputFile> SimFiles::openRead(const std::string& name) {
    std::string full = desktop_.resolve(name);
    SimFile* file = desktop_.faults.fire(SeamCall::openRead) ? nullptr : desktop_.file(full);
    if (!file) return nullptr;
    ++file->opens;
    return std::make_unique<SimInputFile>(desktop_, full);
}

std::optional<FileStamp> SimFiles::fileStamp(const std::string& name) {
    SimFile* file = desktop_.faults.fire(SeamCall::fileStamp) ? nullptr : desktop_.file(desktop_.resolve(name));
    if (!file) return std::nullopt;
    return FileStamp{file->data.size(), file->edits, file->serial};
}

} // namespace zemok::sim
