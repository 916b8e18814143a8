// Changes on the desktop that no call of the script announces: windows of other programs that
// open and close, programs that end, and the globals shared by every copy. The watch compares
// the desktop with what it saw last time and writes the differences as effects; it looks after
// everything the desktop does at a scheduled time, after every wait and after every line.
#pragma once

#include "dry/Recorder.h"
#include "platform/Programs.h"

#include <cstdint>
#include <map>
#include <string>

namespace zemok::dry {

class DesktopWatch {
  public:
    explicit DesktopWatch(Recorder& recorder) : recorder_(recorder) {}
    // Takes the desktop as it is as the starting point, writing nothing.
    void settle();
    // Looks after a line or a call of the script: what the desktop's change counters say has
    // stayed is not compared again, so a look after a line that changed nothing costs a few
    // compares.
    void look() {
        if (!windowsCountedUnchanged()) compareWindows();
        if (!running_.empty()) lookForEndedPrograms();
        if (!globalsCountedUnchanged()) compareGlobals();
    }
    // Compares everything, counted or not: after a scheduled action, which may have written the
    // desktop directly (a window's caption).
    void lookEverywhere();
    // A started program, to be reported when it has ended.
    void programStarted(ProcessHandle process, const std::string& file) {
        running_[process] = file;
        programsSeen_.started = true;
    }

    // The programs started and not yet seen to end, by the file each was started with.
    const std::map<ProcessHandle, std::string>& programsRunning() const { return running_; }
    // The globals as they are now: $$NAME -> value.
    std::map<std::string, std::string> globals() const;

  private:
    std::map<WindowHandle, std::string> windows() const;
    bool windowsUnchanged() const;
    // True when no window was added, removed or handed out to write since the last compare. The
    // program's own windows (its icon, its dialogs), which are not watched, become its own as the
    // desktop adds them.
    bool windowsCountedUnchanged() const {
        return windowsSeen_.seen && recorder_.desktop.windowChanges() == windowsSeen_.changes;
    }
    // True when the globals' sources were read at the last look and neither the atoms nor the
    // files changed since, while WIN.INI's full name was made from the Windows directory alone.
    // The program's own calls never change that directory; what a scheduled action might do to
    // it, lookEverywhere() compares.
    bool globalsCountedUnchanged() const {
        const sim::SimDesktop& desktop = recorder_.desktop;
        return source_.seen && desktop.atoms.adds == source_.atomAdds &&
               desktop.atoms.deleteCalls == source_.atomDeletes && desktop.fileChanges() == source_.fileChanges &&
               !winIniFor_.empty();
    }
    void compareWindows();
    void compareGlobals();
    void lookForEndedPrograms();
    // What globals() reads: the text of WIN.INI, which names the atom, and the atom table (its
    // adds and deletes). True when neither changed since the last look, which then reads
    // neither again; a busy loop looks after every line.
    bool globalsSourceUnchanged();
    // WIN.INI's full name, folded; `moved` tells whether it differs from the one given last.
    const std::string& winIniPath(bool& moved);

    Recorder& recorder_;
    struct GlobalsSource {
        bool seen = false;
        bool winIniExists = false;
        std::string winIni; // its text
        int atomAdds = 0, atomDeletes = 0;
        // The desktop's count of file changes at the last look: while it and WIN.INI's full name
        // stay, WIN.INI is not looked up again.
        std::uint64_t fileChanges = 0;
    } source_;
    std::string winIniFor_, winIniPath_; // WIN.INI's full name, folded, for the Windows directory winIniFor_
    // The desktop's window counter at the last compare of windows.
    struct WindowsSeen {
        bool seen = false;
        std::uint64_t changes = 0;
    } windowsSeen_;
    // The desktop's count of ended programs at the last look, and whether one was started since.
    struct ProgramsSeen {
        std::uint64_t endings = 0;
        bool started = false;
    } programsSeen_;
    std::map<WindowHandle, std::string> windows_;
    std::map<std::string, std::string> globals_;
    std::map<ProcessHandle, std::string> running_;
};

} // namespace zemok::dry
