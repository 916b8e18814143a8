#include "dry/HostDrives.h"

#include "dry/IniText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace zemok::dry {

namespace {

std::string dosNameOf(char letter, const fs::path& relative) {
    std::string name = std::string(1, letter) + ":";
    for (const fs::path& part : relative)
        name += "\\" + part.string();
    return sim::SimDesktop::fold(name);
}

// A name beside `path` that nothing on the host has, short whatever the target's name is: a
// target's name may take all the bytes a host name can have.
fs::path temporaryBeside(const fs::path& path) {
    for (unsigned n = 0;; ++n) {
        fs::path temporary = path.parent_path() / (".zemok-dry-" + std::to_string(n) + ".tmp");
        std::error_code error;
        if (!fs::exists(fs::symlink_status(temporary, error))) return temporary;
    }
}

// Written beside the target and renamed over it, so a failure leaves the host file as it was.
// Whatever stood under the temporary name is removed first: a link there is not followed.
void writeHostFile(const fs::path& path, const std::string& data) {
    fs::create_directories(path.parent_path());
    fs::path temporary = temporaryBeside(path);
    fs::remove(temporary);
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

void HostDrives::load(const Scenario& scenario, sim::SimDesktop& desktop) {
    for (const HostDrive& drive : scenario.drives)
        loadDrive(scenario, drive, desktop);
}

// Links are passed over: a dry run reads nothing outside the directories it was given.
void HostDrives::loadDrive(const Scenario& scenario, const HostDrive& drive, sim::SimDesktop& desktop) {
    fs::path root(drive.hostDirectory);
    roots_[drive.letter] = root.string();
    desktop.addDirectory(std::string(1, drive.letter) + ":\\");
    auto fail = [&](const std::string& why) { throw InputError(scenario.fileName, drive.line, why); };
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (++loadedEntries_ > maxDriveEntries)
            fail("the drives hold more than " + std::to_string(maxDriveEntries) + " entries in all");
        if (it->is_symlink()) continue;
        std::string dos = dosNameOf(drive.letter, fs::relative(it->path(), root));
        if (hostNames_.count(dos))
            fail("the host names " + hostNames_[dos] + " and " + it->path().string() + " are one DOS name");
        hostNames_[dos] = it->path().string();
        if (it->is_directory()) {
            desktop.addDirectory(dos);
        } else if (it->is_regular_file()) {
            loadedBytes_ += it->file_size();
            if (loadedBytes_ > maxDriveBytes) fail("the drives hold more than 256 MB in all");
            std::string data = readWholeFile(it->path().string());
            desktop.addFile(dos, data);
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

void HostDrives::snapshot(sim::SimDesktop& desktop) { initial_ = listing(desktop); }

std::string HostDrives::rootOf(char letter) const {
    auto root = roots_.find(letter);
    return root == roots_.end() ? "" : root->second;
}

// The host name of a DOS name on a mapped drive: its host directory, then each part by the
// name the host gave it when the drive was loaded, or as the desktop holds it. The desktop
// holds only full names (no part is "." or ".."), but the host's own state is looked at here as
// well: a part that names a link, or any name that would not lie below the drive's directory,
// is refused.
std::string HostDrives::hostPathFor(const std::string& dosPath, std::string& refusal) const {
    fs::path host(roots_.at(dosPath[0]));
    std::string dos = dosPath.substr(0, 2);
    bool walking = true; // the host has every part so far
    std::size_t from = 3;
    while (from < dosPath.size()) {
        std::size_t to = std::min(dosPath.find('\\', from), dosPath.size());
        std::string part = dosPath.substr(from, to - from);
        from = to + 1;
        dos += "\\" + part;
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string("/\0", 2)) != std::string::npos) {
            refusal = "the name " + dosPath + " would leave " + roots_.at(dosPath[0]);
            break;
        }
        auto known = hostNames_.find(dos);
        host = known != hostNames_.end() ? fs::path(known->second) : host / part;
        std::error_code error;
        fs::file_status status = walking ? fs::symlink_status(host, error) : fs::file_status();
        if (walking && fs::is_symlink(status) && refusal.empty())
            refusal = "it would go through the link " + host.string();
        walking = walking && fs::exists(status);
    }
    return host.string();
}

HostDrives::Change HostDrives::change(Change::Kind kind, const std::string& verb, const std::string& dosPath,
                                      const std::string& data) const {
    Change planned{kind, "", "", data, ""};
    planned.hostPath = hostPathFor(dosPath, planned.refusal);
    planned.what = verb + " " + planned.hostPath;
    return planned;
}

// Deepest names first, so a directory is empty by the time it is removed.
void HostDrives::planRemovals(const Listing& now, std::vector<Change>& changes) const {
    for (auto it = initial_.rbegin(); it != initial_.rend(); ++it)
        if (!now.count(it->first)) changes.push_back(change(Change::remove, "removed", it->first));
}

void HostDrives::planChanged(const Listing& now, std::vector<Change>& changes) const {
    for (const auto& entry : now) {
        auto before = initial_.find(entry.first);
        if (before != initial_.end() && before->second.data == entry.second.data &&
            before->second.directory == entry.second.directory)
            continue;
        std::string verb = before == initial_.end() ? "made" : "changed";
        if (entry.second.directory)
            changes.push_back(change(Change::makeDirectory, verb, entry.first));
        else
            changes.push_back(change(Change::writeFile, verb, entry.first, entry.second.data));
    }
}

std::vector<HostDrives::Change> HostDrives::plannedChanges(sim::SimDesktop& desktop) const {
    std::vector<Change> changes;
    Listing now = listing(desktop);
    planRemovals(now, changes);
    planChanged(now, changes);
    return changes;
}

// Each change is made on its own; one the host refuses is reported and the others are still made.
HostDrives::WriteBack HostDrives::writeBack(sim::SimDesktop& desktop) const {
    WriteBack report;
    for (const Change& planned : plannedChanges(desktop)) {
        if (!planned.refusal.empty()) {
            report.failures.push_back(planned.what + ": refused: " + planned.refusal);
            continue;
        }
        try {
            if (planned.kind == Change::remove) fs::remove(planned.hostPath);
            if (planned.kind == Change::makeDirectory) fs::create_directory(planned.hostPath);
            if (planned.kind == Change::writeFile) writeHostFile(planned.hostPath, planned.data);
            report.changes.push_back(planned.what);
        } catch (const std::exception& error) {
            report.failures.push_back(planned.what + ": " + error.what());
        }
    }
    return report;
}

} // namespace zemok::dry
