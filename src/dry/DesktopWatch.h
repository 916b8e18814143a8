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
    void look();
    // A started program, to be reported when it has ended.
    void programStarted(ProcessHandle process, const std::string& file) { running_[process] = file; }

    // The programs started and not yet seen to end, by the file each was started with.
    const std::map<ProcessHandle, std::string>& programsRunning() const { return running_; }
    // The globals as they are now: $$NAME -> value.
    std::map<std::string, std::string> globals() const;

  private:
    std::map<WindowHandle, std::string> windows() const;
    bool windowsUnchanged() const;
    void compareWindows();
    void compareGlobals();
    void lookForEndedPrograms();
    // What globals() reads: the text of WIN.INI, which names the atom, and the atom table (its
    // adds and deletes). True when neither changed since the last look, which then reads
    // neither again; a busy loop looks after every line.
    bool globalsSourceUnchanged();
    const std::string& winIniPath();

    Recorder& recorder_;
    struct GlobalsSource {
        bool seen = false;
        bool winIniExists = false;
        std::string winIni; // its text
        int atomAdds = 0, atomDeletes = 0;
        // The desktop's count of file changes and WIN.INI's full name at the last look: while
        // both stay, WIN.INI is not looked up again.
        std::uint64_t fileChanges = 0;
        std::string path;
    } source_;
    std::string winIniFor_, winIniPath_; // WIN.INI's full name, folded, for the Windows directory winIniFor_
    std::map<WindowHandle, std::string> windows_;
    std::map<std::string, std::string> globals_;
    std::map<ProcessHandle, std::string> running_;
};

} // namespace zemok::dry
