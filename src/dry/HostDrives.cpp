#include "dry/HostDrives.h"

#include "dry/IniText.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace zemok::dry {

namespace {

constexpr std::uintmax_t maxDriveBytes = 256u << 20;
constexpr std::size_t maxDriveEntries = 50000;

bool isIniName(const std::string& dosPath) {
    return dosPath.size() > 4 && dosPath.compare(dosPath.size() - 4, 4, ".INI") == 0;
}

std::string dosNameOf(char letter, const fs::path& relative) {
    std::string name = std::string(1, letter) + ":";
    for (const fs::path& part : relative)
        name += "\\" + part.string();
    return sim::SimDesktop::fold(name);
}

// Written beside the target and renamed over it, so a failure leaves the host file as it was.
void writeHostFile(const fs::path& path, const std::string& data) {
    fs::create_directories(path.parent_path());
    fs::path temporary = path;
    temporary += ".zemok-dry.tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << data;
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (!error) return;
    fs::remove(temporary);
    throw fs::filesystem_error("cannot replace", path, error);
}

} // namespace

void loadIniText(sim::SimDesktop& desktop, const std::string& path, const std::string& text) {
    std::istringstream lines(text);
    std::string line, section;
    while (std::getline(lines, line)) {
        line = trimBlanks(line.substr(0, line.find('\r')));
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        std::size_t equals = line.find('=');
        if (equals == std::string::npos || section.empty()) continue;
        desktop.profiles.set(path, section, trimBlanks(line.substr(0, equals)), trimBlanks(line.substr(equals + 1)));
    }
}

void HostDrives::load(const Scenario& scenario, sim::SimDesktop& desktop) {
    for (const HostDrive& drive : scenario.drives)
        loadDrive(scenario, drive, desktop);
}

// Links are passed over: a dry run reads nothing outside the directories it was given.
void HostDrives::loadDrive(const Scenario& scenario, const HostDrive& drive, sim::SimDesktop& desktop) {
    fs::path root(drive.hostDirectory);
    roots_[drive.letter] = root.string();
    desktop.addDirectory(std::string(1, drive.letter) + ":\\");
    std::uintmax_t bytes = 0;
    std::size_t entries = 0;
    auto fail = [&](const std::string& why) { throw InputError(scenario.fileName, drive.line, why); };
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (++entries > maxDriveEntries)
            fail(root.string() + " holds more than " + std::to_string(maxDriveEntries) + " entries");
        if (it->is_symlink()) continue;
        std::string dos = dosNameOf(drive.letter, fs::relative(it->path(), root));
        if (hostNames_.count(dos))
            fail("the host names " + hostNames_[dos] + " and " + it->path().string() + " are one DOS name");
        hostNames_[dos] = it->path().string();
        if (it->is_directory()) {
            desktop.addDirectory(dos);
        } else if (it->is_regular_file()) {
            bytes += it->file_size();
            if (bytes > maxDriveBytes) fail(root.string() + " holds more than 256 MB");
            std::string data = readWholeFile(it->path().string());
            desktop.addFile(dos, data);
            if (isIniName(dos)) loadIniText(desktop, dos, data);
        }
    }
    if (error) fail("cannot read " + root.string() + ": " + error.message());
}

HostDrives::Listing HostDrives::listing(sim::SimDesktop& desktop) const {
    Listing entries;
    std::vector<std::string> pending;
    for (const auto& root : roots_)
        pending.push_back(std::string(1, root.first) + ":\\");
    while (!pending.empty()) {
        std::string directory = pending.back();
        pending.pop_back();
        for (const std::string& name : desktop.entriesOf(directory)) {
            std::string path = directory + (directory.back() == '\\' ? "" : "\\") + name;
            if (desktop.isDirectory(path)) {
                entries[path] = {"", true};
                pending.push_back(path);
            } else if (const sim::SimFile* file = desktop.file(path)) {
                entries[path] = {file->data, false};
            }
        }
    }
    return entries;
}

void HostDrives::snapshot(sim::SimDesktop& desktop) {
    initial_ = listing(desktop);
    iniTexts_.clear();
    for (const std::string& path : desktop.profiles.filePaths())
        if (onMappedDrive(path)) iniTexts_[path] = desktop.profiles.fileText(path).value_or("");
}

bool HostDrives::onMappedDrive(const std::string& dosPath) const {
    return dosPath.size() >= 3 && roots_.count(dosPath[0]) && dosPath[1] == ':';
}

std::string HostDrives::hostPathFor(const std::string& dosPath) const {
    auto known = hostNames_.find(dosPath);
    if (known != hostNames_.end()) return known->second;
    std::size_t slash = dosPath.rfind('\\');
    if (slash <= 2) return (fs::path(roots_.at(dosPath[0])) / dosPath.substr(3)).string();
    return (fs::path(hostPathFor(dosPath.substr(0, slash))) / dosPath.substr(slash + 1)).string();
}

// One change made on the host; one the host refuses is reported and the others are still made.
void HostDrives::apply(WriteBack& report, const std::string& what, const std::function<void()>& change) {
    try {
        change();
        report.changes.push_back(what);
    } catch (const std::exception& error) {
        report.failures.push_back(what + ": " + error.what());
    }
}

// Deepest names first, so a directory is empty by the time it is removed.
void HostDrives::removeGone(const Listing& now, WriteBack& report) const {
    for (auto it = initial_.rbegin(); it != initial_.rend(); ++it) {
        if (now.count(it->first)) continue;
        std::string host = hostPathFor(it->first);
        apply(report, "removed " + host, [&] { fs::remove(host); });
    }
}

void HostDrives::writeChanged(const Listing& now, WriteBack& report) const {
    for (const auto& entry : now) {
        auto before = initial_.find(entry.first);
        if (before != initial_.end() && before->second.data == entry.second.data &&
            before->second.directory == entry.second.directory)
            continue;
        std::string host = hostPathFor(entry.first);
        std::string what = (before == initial_.end() ? "made " : "changed ") + host;
        if (entry.second.directory)
            apply(report, what, [&] { fs::create_directory(host); });
        else
            apply(report, what, [&] { writeHostFile(host, entry.second.data); });
    }
}

// INI files as the profile services hold them: a key the script wrote is in its file's text.
void HostDrives::writeIniFiles(sim::SimDesktop& desktop, WriteBack& report) const {
    for (const std::string& path : desktop.profiles.filePaths()) {
        std::string text = desktop.profiles.fileText(path).value_or("");
        auto before = iniTexts_.find(path);
        if (!onMappedDrive(path) || (before != iniTexts_.end() && before->second == text)) continue;
        std::string host = hostPathFor(path);
        apply(report, "INI file written " + host, [&] { writeHostFile(host, text); });
    }
}

HostDrives::WriteBack HostDrives::writeBack(sim::SimDesktop& desktop) const {
    WriteBack report;
    Listing now = listing(desktop);
    removeGone(now, report);
    writeChanged(now, report);
    writeIniFiles(desktop, report);
    return report;
}

} // namespace zemok::dry
