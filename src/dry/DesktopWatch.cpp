#include "dry/DesktopWatch.h"

#include "base/NumberSyntax.h"

namespace zemok::dry {

void DesktopWatch::settle() {
    windows_ = windows();
    globals_ = globals();
    source_.seen = false;
    windowsSeen_.seen = false;
}

void DesktopWatch::lookEverywhere() {
    compareWindows();
    lookForEndedPrograms();
    compareGlobals();
}

// A program ends only as the desktop counts it; one started since the last look is looked at
// once in any case (a start the desktop does not know has ended at once).
void DesktopWatch::lookForEndedPrograms() {
    std::uint64_t endings = recorder_.desktop.programs.endings();
    if (!programsSeen_.started && endings == programsSeen_.endings) return;
    programsSeen_.started = false;
    programsSeen_.endings = endings;
    for (auto it = running_.begin(); it != running_.end();) {
        if (!recorder_.desktop.programs.hasEnded(it->first)) {
            ++it;
            continue;
        }
        recorder_.effect("program ended " + quoted(it->second));
        it = running_.erase(it);
    }
}

// Every top-level window but the program's own icon and dialogs.
std::map<WindowHandle, std::string> DesktopWatch::windows() const {
    std::map<WindowHandle, std::string> seen;
    for (const sim::SimWindow& window : recorder_.desktop.windows)
        if (!recorder_.isMainWindow(window.handle) && !recorder_.isOwnDialog(window.handle))
            seen[window.handle] = window.caption;
    return seen;
}

// The windows seen at the last look are the ones there now, with the same captions: a look after
// every line finds that without making the map of them.
bool DesktopWatch::windowsUnchanged() const {
    std::size_t seen = 0;
    for (const sim::SimWindow& window : recorder_.desktop.windows) {
        if (recorder_.isMainWindow(window.handle) || recorder_.isOwnDialog(window.handle)) continue;
        auto before = windows_.find(window.handle);
        if (before == windows_.end() || before->second != window.caption) return false;
        ++seen;
    }
    return seen == windows_.size();
}

void DesktopWatch::compareWindows() {
    windowsSeen_.seen = true;
    windowsSeen_.changes = recorder_.desktop.windowChanges();
    if (windowsUnchanged()) return;
    std::map<WindowHandle, std::string> now = windows();
    for (const auto& window : windows_)
        if (!now.count(window.first)) recorder_.effect("window closed " + quoted(window.second));
    for (const auto& window : now)
        if (!windows_.count(window.first)) recorder_.effect("window opened " + quoted(window.second));
    windows_ = now;
}

// The globals' text: "$$NAME=value" entries, each followed by a TAB, in the atom WIN.INI names.
std::map<std::string, std::string> DesktopWatch::globals() const {
    std::map<std::string, std::string> values;
    sim::SimDesktop& desktop = recorder_.desktop;
    std::optional<std::int32_t> atom = parseNumber(desktop.profiles.readProfile("ZEMOK", "global.20", "0"));
    // A missing entry reads as "0", which like an unreadable number means there are no globals.
    if (!atom || *atom == 0) return values;
    std::string text = desktop.atoms.atomName(static_cast<Atom>(*atom));
    // With "$$A=1", TAB, "$$B=2", TAB the first entry ends at 5, the second starts at 6, and the
    // loop stops at 12, the size. The first "=" splits an entry, so a value may contain more of
    // them.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t tab = text.find('\t', at);
        std::string entry = text.substr(at, tab == std::string::npos ? std::string::npos : tab - at);
        std::size_t equals = entry.find('=');
        if (equals != std::string::npos) values[entry.substr(0, equals)] = entry.substr(equals + 1);
        if (tab == std::string::npos) break;
        at = tab + 1;
    }
    return values;
}

// The full name depends on the current directories only when the Windows directory is no full
// name itself.
const std::string& DesktopWatch::winIniPath(bool& moved) {
    const std::string& windows = recorder_.desktop.windowsDirectory;
    bool full = windows.size() >= 3 && windows[1] == ':' && windows[2] == '\\';
    moved = false;
    if (full && windows == winIniFor_ && !winIniPath_.empty()) return winIniPath_;
    std::string path = sim::SimDesktop::fold(recorder_.desktop.profiles.winIniPath());
    moved = path != winIniPath_;
    winIniFor_ = full ? windows : std::string();
    winIniPath_ = std::move(path);
    return winIniPath_;
}

bool DesktopWatch::globalsSourceUnchanged() {
    sim::SimDesktop& desktop = recorder_.desktop;
    bool moved = false;
    const std::string& path = winIniPath(moved);
    bool atomsSame = desktop.atoms.adds == source_.atomAdds && desktop.atoms.deleteCalls == source_.atomDeletes;
    if (source_.seen && atomsSame && desktop.fileChanges() == source_.fileChanges && !moved) return true;
    source_.fileChanges = desktop.fileChanges();
    const sim::SimFile* file = desktop.fileOfFullName(path);
    bool same = source_.seen && (file != nullptr) == source_.winIniExists && (!file || file->data == source_.winIni) &&
                atomsSame;
    if (same) return true;
    source_.seen = true;
    source_.winIniExists = file != nullptr;
    source_.winIni = file ? file->data : std::string();
    source_.atomAdds = desktop.atoms.adds;
    source_.atomDeletes = desktop.atoms.deleteCalls;
    return false;
}

void DesktopWatch::compareGlobals() {
    if (globalsSourceUnchanged()) return;
    std::map<std::string, std::string> now = globals();
    for (const auto& global : globals_)
        if (!now.count(global.first)) recorder_.effect("global " + global.first + " removed");
    for (const auto& global : now) {
        auto before = globals_.find(global.first);
        if (before == globals_.end() || before->second != global.second)
            recorder_.effect("global " + global.first + " = " + quoted(global.second));
    }
    globals_ = now;
}

} // namespace zemok::dry
