// The simulated desktop: a deterministic stand-in for the system, shared by every simulated
// copy of the program attached to it. Time is virtual: waiting advances the clock to the next
// timer or scheduled event, so a long wait costs nothing.
#pragma once

#include "platform/AsciiCase.h"
#include "platform/Platform.h"
#include "platform/WinApiValues.h"
#include "platform/sim/SimAtomTable.h"
#include "platform/sim/SimFaults.h"
#include "platform/sim/SimNetwork.h"
#include "platform/sim/SimProfiles.h"
#include "platform/sim/SimPrograms.h"
#include "platform/sim/SimSpooler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zemok::sim {

struct SimFile {
    std::string data;
    bool lockedForWriting = false;                 // another program holds it open for writing
    bool unreadable = false;                       // opens, but every read fails
    std::size_t readableBytes = std::string::npos; // a read that would reach past this many bytes fails
    // DOS attributes: 0x01 read-only, 0x02 hidden, 0x04 system, 0x20 archive
    unsigned attributes = winapi::FILE_ATTRIBUTE_ARCHIVE;
    std::optional<std::string> expanded; // compressed: what the expanding copy writes
    int openHolders = 0;                 // readers and copy sources of this desktop's programs that hold it open
    // The stamp's parts besides the size: `edits` counts the writes since the file was made,
    // `serial` tells this file from one that replaced it. `opens` counts its openings for reading.
    std::uint64_t edits = 0;
    std::uint64_t serial = 0;
    unsigned opens = 0;
};

struct SimSoundPlayed {
    std::string file; // as the program named it
    std::uint64_t atMs = 0;
};

struct SimWindow {
    WindowHandle handle = 0;
    std::string className;
    std::string caption;
    bool visible = false;
    bool iconic = false;
    bool topmost = false;
    Rect rect;
    std::uintptr_t owner = 0; // the process that created it (0: another program)
    bool enabled = true;      // false while a modal box or dialog it owns is open
    // Another program's window that goes when it is asked to close (WM_CLOSE, WM_QUIT), this long
    // afterwards; none: it stays whatever it is sent.
    std::optional<std::uint64_t> closeTakesMs = std::nullopt;
};

class SimDesktop {
  public:
    SimDesktop();

    // Every failable call of every copy on this desktop asks this one injector.
    SimFaults faults;

    // --- clock (virtual milliseconds since the desktop started) ---
    std::uint64_t nowMs = 0;
    DateTime startTime; // the clock's reading at clockSetAtMs
    std::uint64_t clockSetAtMs = 0;
    DateTime dateTimeNow() const;
    // Sets the clock as the set-date and set-time services do; false when the system refuses
    // the value (an impossible date or time, or refusesClockChanges).
    bool setDate(int year, int month, int day);
    bool setTime(int hour, int minute, int second, int hundredths);
    bool refusesClockChanges = false; // as Wine, or a process without the right
    // Runs every scheduled action due up to `untilMs` in time order, moving the clock along.
    void advanceTo(std::uint64_t untilMs);
    void schedule(std::uint64_t atMs, std::function<void()> action);
    // Runs after every scheduled action, at its virtual time: an observer sees the change then.
    std::function<void()> afterScheduledAction;
    std::uint64_t nextScheduledMs() const; // UINT64_MAX when none

    // --- files (names compared without regard to ASCII case) ---
    // A new file (replacing any of that name); editFile writes new contents into the file there.
    void addFile(const std::string& path, const std::string& data);
    void editFile(const std::string& path, const std::string& data);
    void addDirectory(const std::string& path);
    SimFile* file(const std::string& path);
    // Counts the calls that made, removed, moved or may have written a file (file() above hands
    // out a file to write): while it stays, every file is as it was.
    std::uint64_t fileChanges() const { return fileChanges_; }
    // The same for a name already in upper case, as resolve gives it: no folded copy is made.
    const SimFile* fileOfFullName(const std::string& upperPath) const;
    bool isDirectory(const std::string& path) const;
    // The names (as stored, upper case) of the files and directories directly in `directory`.
    std::vector<std::string> entriesOf(const std::string& directory) const;
    std::string currentDirectory = "C:\\";
    std::string windowsDirectory = "C:\\WINDOWS";
    std::string systemDirectory = "C:\\WINDOWS\\SYSTEM";
    std::string programDirectory = "C:\\ZEMOK";

    // --- DOS file system: a drive exists when its root ("D:\\") is a directory ---
    std::map<char, std::string> driveDirectories; // current directory of each drive but the current one, as entered
    bool hasDrive(char letter) const;
    char currentDrive() const;
    std::string directoryOfDrive(char letter) const;
    // The full, upper-case name of `name` seen from the current directories ("." and ".." resolved).
    std::string resolve(const std::string& name) const;
    // The same full name in the case it was written in: the name a directory is entered under.
    std::string fullNameAsWritten(const std::string& name) const;
    static std::string parentDirectory(const std::string& path); // "" for a root
    bool enterDirectory(const std::string& fullPath);            // its drive becomes current too
    bool selectDrive(char letter);
    bool removeFile(const std::string& fullPath);
    bool removeDirectory(const std::string& fullPath); // refuses one with entries or that is current
    void moveFile(const std::string& from, const std::string& to);
    std::optional<std::size_t> failNextCopyAfter; // the next copy writes this many bytes, then fails
    int scratchFiles = 0;

    SimNetwork network;
    SimSpooler spooler;
    std::vector<SimSoundPlayed> sounds; // every sound a program started, in order

    // --- INI files (WIN.INI and private ones) and the global atom table ---
    SimProfiles profiles{*this, faults};
    SimAtomTable atoms{faults, *this};
    void setProfile(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value);
    std::string profilePath(const std::string& file) const;

    // --- environment and windows ---
    std::vector<std::string> environment;
    std::vector<SimWindow> windows; // Z order, topmost first
    // Counts the calls that added, removed or raised a window or handed one out to write (window()
    // below): while it stays, every window and its caption is as it was. Code that writes
    // `windows` itself is not counted.
    std::uint64_t windowChanges() const { return windowChanges_; }
    WindowHandle addWindow(SimWindow window);
    // As addWindow for each in turn (the last on top), in one step however many there are.
    void addWindows(std::vector<SimWindow> added);
    SimWindow* window(WindowHandle handle);
    const SimWindow* window(WindowHandle handle) const;
    void removeWindow(WindowHandle handle); // the window is destroyed: it leaves the Z order
    // The window goes to the top of the Z order: above every other window, or, unless it is
    // topmost itself, just below the topmost ones.
    void raiseWindow(WindowHandle handle);
    unsigned runningCopies = 0;
    SimPrograms programs;
    // Icon, executable and library files (full path, upper case) with the number of icons each
    // holds; for any other file ExtractIcon answers 1.
    std::map<std::string, int> fileIcons;

    // --- screen and text metrics ---
    int screenWidth = 640, screenHeight = 480;
    int fullScreenWidth = 640, fullScreenHeight = 461; // the client area of a maximised window
    struct FontMetrics {
        int charWidth, lineHeight;
    };
    std::map<int, FontMetrics> stockFonts = {{13, {8, 16}}, {11, {8, 12}}}; // SYSTEM_FONT, ANSI_FIXED_FONT
    FontMetrics fontMetrics(int stockFont) const; // an unknown font measures as the system font
    std::size_t listBoxCapacity = SIZE_MAX;       // lines a list box takes before it refuses more

    WindowHandle newHandle() { return nextHandle_++; } // for a window the desktop does not list (a control)

    static std::string fold(const std::string& text) { return asciiUpper(text); }

  private:
    std::map<std::string, SimFile> files_;
    std::uint64_t fileChanges_ = 0;
    std::uint64_t nextFileSerial_ = 1;
    std::map<std::string, bool> directories_;
    std::multimap<std::uint64_t, std::function<void()>> scheduled_;
    WindowHandle nextHandle_ = 0x100;
    std::uint64_t windowChanges_ = 0;
};

} // namespace zemok::sim
