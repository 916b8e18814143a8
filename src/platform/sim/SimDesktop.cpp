/*
 * Keeps the state of a simulated system: a virtual clock with its scheduled actions, files and
 * directories, and the Z order of windows. advanceTo drives it, moving the clock to the next due
 * action and running it; the action may itself change files, windows, the date or the schedule.
 * File and directory names are folded to upper case before they become keys, and the lookups
 * depend on that.
 */
#include "platform/sim/SimDesktop.h"

#include "base/Calendar.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace zemok::sim {

namespace {

std::string parentOf(const std::string& path) {
    std::size_t at = path.rfind('\\');
    if (at == std::string::npos) return "";
    // A root keeps its backslash: "C:\X" gives "C:\", while "C:\X\Y" gives "C:\X". The parent of a
    // root is the root itself, which callers must allow for.
    return at == 2 ? path.substr(0, 3) : path.substr(0, at);
}

// Sakamoto's rule: 0 = Sunday.
} // namespace

SimDesktop::SimDesktop() {
    // The 4 is the weekday, with Sunday as 0. dateTimeNow only moves it on by whole days, so it
    // must match the date.
    startTime = {1996, 3, 7, 4, 9, 5, 30, 0}; // Thursday 3/7/1996 9:05:30
    addDirectory("C:\\");
    addDirectory(windowsDirectory);
    addDirectory(systemDirectory);
    addDirectory(programDirectory);
    environment = {"PATH=C:\\WINDOWS;C:\\DOS", "TEMP=C:\\TEMP", "COMSPEC=C:\\COMMAND.COM"};
}

DateTime SimDesktop::dateTimeNow() const {
    DateTime t = startTime;
    // The time since the clock was set is added to the reading it was set to, then split again.
    // Set to 23:59:59.50, 700 ms later: ms is 1200, seconds 86400, so one day is carried and the
    // result is 0:00:00.20.
    std::uint64_t ms = nowMs - clockSetAtMs + static_cast<std::uint64_t>(t.hundredths) * 10;
    std::uint64_t seconds = ms / 1000 + t.second + 60ull * (t.minute + 60ull * t.hour);
    t.hundredths = static_cast<int>((ms % 1000) / 10);
    std::uint64_t days = seconds / 86400;
    seconds %= 86400;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    t.dayOfWeek = static_cast<int>((static_cast<std::uint64_t>(t.dayOfWeek) + days) % 7);
    for (; days > 0; --days) {
        if (++t.day > daysInMonth(t.year, t.month)) {
            t.day = 1;
            if (++t.month > 12) t.month = 1, ++t.year;
        }
    }
    return t;
}

// The values are valid dates and times (the caller's rule); the system may still refuse any change.
bool SimDesktop::setDate(int year, int month, int day) {
    if (refusesClockChanges) return false;
    DateTime t = dateTimeNow();
    t.year = year, t.month = month, t.day = day;
    t.dayOfWeek = dayOfWeekOf(year, month, day);
    startTime = t;
    // The reading and the moment it was taken change together; otherwise the time already
    // contained in startTime would be added a second time.
    clockSetAtMs = nowMs;
    return true;
}

bool SimDesktop::setTime(int hour, int minute, int second, int hundredths) {
    if (refusesClockChanges) return false;
    DateTime t = dateTimeNow();
    t.hour = hour, t.minute = minute, t.second = second, t.hundredths = hundredths;
    startTime = t;
    clockSetAtMs = nowMs;
    return true;
}

void SimDesktop::schedule(std::uint64_t atMs, std::function<void()> action) {
    scheduled_.emplace(atMs, std::move(action));
}

std::uint64_t SimDesktop::nextScheduledMs() const {
    return scheduled_.empty() ? UINT64_MAX : scheduled_.begin()->first;
}

void SimDesktop::advanceTo(std::uint64_t untilMs) {
    while (!scheduled_.empty() && scheduled_.begin()->first <= untilMs) {
        auto it = scheduled_.begin();
        // An action scheduled for a time already past runs now; the clock never goes back.
        if (it->first > nowMs) nowMs = it->first;
        auto action = std::move(it->second);
        // Taken out before it runs, because an action may schedule others or call advanceTo
        // itself, which would otherwise run it again.
        scheduled_.erase(it);
        action();
        if (afterScheduledAction) afterScheduledAction();
    }
    // A nested call may already have moved the clock beyond untilMs.
    if (untilMs > nowMs) nowMs = untilMs;
}

void SimDesktop::addFile(const std::string& path, const std::string& data) {
    std::string key = fold(path);
    // Makes the missing parents from the innermost outwards. For a new drive the loop ends at the
    // root, its own parent, because the root has just been added.
    for (std::string dir = parentOf(key); !dir.empty() && !isDirectory(dir); dir = parentOf(dir))
        addDirectory(dir);
    SimFile file;
    file.data = data;
    // A fresh serial marks a replacement as a different file even when its name and contents are
    // the same.
    file.serial = nextFileSerial_++;
    files_[key] = file;
    ++fileChanges_;
}

void SimDesktop::editFile(const std::string& path, const std::string& data) {
    SimFile* existing = file(path);
    if (!existing) return addFile(path, data);
    // Attributes, locks and serial stay; only the contents and the edit count change. The call to
    // file above has already counted the change.
    existing->data = data;
    ++existing->edits;
}

void SimDesktop::addDirectory(const std::string& path) { directories_[fold(path)] = true; }

SimFile* SimDesktop::file(const std::string& path) {
    ++fileChanges_;
    auto it = files_.find(fold(path));
    return it == files_.end() ? nullptr : &it->second;
}

const SimFile* SimDesktop::fileOfFullName(const std::string& upperPath) const {
    // No folding here: a path with lower-case letters finds nothing.
    auto it = files_.find(upperPath);
    return it == files_.end() ? nullptr : &it->second;
}

bool SimDesktop::isDirectory(const std::string& path) const { return directories_.count(fold(path)) > 0; }

std::vector<std::string> SimDesktop::entriesOf(const std::string& directory) const {
    std::string dir = fold(directory);
    std::vector<std::string> names;
    auto collect = [&](const std::string& path) {
        // The length test keeps a root, which is its own parent, from being listed as its own
        // entry.
        if (path.size() > 3 && parentOf(path) == dir) names.push_back(path.substr(path.rfind('\\') + 1));
    };
    for (const auto& entry : directories_)
        collect(entry.first);
    for (const auto& entry : files_)
        collect(entry.first);
    return names;
}

std::string SimDesktop::profilePath(const std::string& file) const { return profiles.pathOf(file); }

void SimDesktop::setProfile(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value) {
    profiles.set(file, section, key, value);
}

SimDesktop::FontMetrics SimDesktop::fontMetrics(int stockFont) const {
    auto it = stockFonts.find(stockFont);
    return it != stockFonts.end() ? it->second : stockFonts.at(13);
}

WindowHandle SimDesktop::addWindow(SimWindow window) {
    ++windowChanges_;
    // Controls take their handles from the same counter through newHandle, so the two never share
    // one.
    window.handle = nextHandle_++;
    windows.insert(windows.begin(), window);
    return window.handle;
}

void SimDesktop::addWindows(std::vector<SimWindow> added) {
    ++windowChanges_;
    for (SimWindow& window : added)
        window.handle = nextHandle_++;
    // Inserted in reverse, so A, B, C end up as C, B, A from the top, and the existing windows are
    // shifted only once.
    windows.insert(windows.begin(), std::make_move_iterator(added.rbegin()), std::make_move_iterator(added.rend()));
}

void SimDesktop::raiseWindow(WindowHandle handle) {
    auto it = std::find_if(windows.begin(), windows.end(), [&](const SimWindow& w) { return w.handle == handle; });
    if (it == windows.end()) return;
    ++windowChanges_;
    // Copied first, since erasing destroys the element. With T topmost, raising B in T, A, B gives
    // T, B, A.
    SimWindow raised = *it;
    windows.erase(it);
    auto place = windows.begin();
    if (!raised.topmost)
        while (place != windows.end() && place->topmost)
            ++place;
    windows.insert(place, raised);
}

void SimDesktop::removeWindow(WindowHandle handle) {
    ++windowChanges_;
    for (auto it = windows.begin(); it != windows.end(); ++it)
        if (it->handle == handle) {
            windows.erase(it);
            return;
        }
}

SimWindow* SimDesktop::window(WindowHandle handle) {
    // Counted when the window is handed out, even if none is found. The pointer leads into the
    // vector, so it must not be kept across adding, raising or removing a window.
    ++windowChanges_;
    for (SimWindow& w : windows)
        if (w.handle == handle) return &w;
    return nullptr;
}

const SimWindow* SimDesktop::window(WindowHandle handle) const {
    for (const SimWindow& w : windows)
        if (w.handle == handle) return &w;
    return nullptr;
}

} // namespace zemok::sim
