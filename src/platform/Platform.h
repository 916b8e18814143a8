// The platform seam: the few services the interpreter asks of the system, one narrow interface
// each. The interpreter holds one Platform, handed to it at start; the Win32 backend and the
// simulated desktop each provide every interface. Texts are bytes, passed through unchanged.
#pragma once

#include "platform/DosFiles.h"
#include "platform/ExpandingCopy.h"
#include "platform/LogFiles.h"
#include "platform/Network.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Atoms.h"

namespace zemok {

class DesktopWindows;
class Programs;
class Icons;

using WindowHandle = std::uintptr_t; // 0: no window
using MenuHandle = std::uintptr_t;   // 0: no menu
using IconHandle = std::uintptr_t;   // 0: no icon

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct DateTime {
    int year = 1980, month = 1, day = 1;
    int dayOfWeek = 2; // 0 = Sunday
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
    // Both return false when the system refuses the value; callers report nothing.
    virtual bool setDate(int year, int month, int day) = 0;
    virtual bool setTime(int hour, int minute, int second, int hundredths) = 0;
    virtual std::uint32_t tickCount() = 0; // milliseconds since the system started
};

class Profiles {
  public:
    virtual ~Profiles() = default;
    // GetPrivateProfileString of a private INI file (a bare name lies in the Windows directory).
    virtual std::string readPrivate(const std::string& file, const std::string& section, const std::string& key,
                                    const std::string& defaultValue) = 0;
    // GetProfileString of WIN.INI.
    virtual std::string readProfile(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) = 0;
    // WriteProfileString and WritePrivateProfileString: no key deletes the whole section, a key
    // without a value deletes that key. False when the system refuses the write.
    virtual bool writeProfile(const std::string& section, const std::optional<std::string>& key,
                              const std::optional<std::string>& value) = 0;
    virtual bool writePrivate(const std::string& file, const std::string& section,
                              const std::optional<std::string>& key, const std::optional<std::string>& value) = 0;
    // GetProfileString of WIN.INI with no key name: the key names of `section`, each ended by a
    // zero byte, as many as fit into `bufferSize` bytes; `defaultValue` when the section is
    // missing or empty.
    virtual std::string winIniKeyList(const std::string& section, const std::string& defaultValue,
                                      std::size_t bufferSize) = 0;
};

// A file opened for reading as a stream of bytes.
class InputFile {
  public:
    virtual ~InputFile() = default;
    // Reads up to `size` bytes; returns the number read, 0 at the end, -1 when the read fails.
    virtual long read(char* buffer, std::size_t size) = 0;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Directory search: calls `visit` with each entry name matching `pattern` (attribute mask
    // `attributes`) in the order the system gives them, until `visit` returns false.
    virtual void findEntries(const std::string& pattern, unsigned attributes,
                             const std::function<bool(const std::string&)>& visit) = 0;
    // The system's search for a plain file name (current directory, Windows directory, system
    // directory, program directory, PATH); the full path of the file found.
    virtual std::optional<std::string> searchPath(const std::string& name) = 0;
    // Whether the file opens for reading while denying others the right to write.
    virtual bool canOpenShared(const std::string& name) = 0;
    virtual std::unique_ptr<InputFile> openRead(const std::string& name) = 0;
    virtual std::string currentDirectory() = 0;
};

class Environment {
  public:
    virtual ~Environment() = default;
    virtual std::vector<std::string> environmentStrings() = 0; // "NAME=value" each, in order
    virtual unsigned runningCopies() = 0;                      // copies of this program, this one included
};

// Handlers of the main window's messages, implemented above the seam (MainWindow).
class MainWindowHandlers {
  public:
    virtual ~MainWindowHandlers() = default;
    virtual bool onQueryOpen() = 0;
    virtual IconHandle onQueryDragIcon() = 0;
    virtual void onDropFile(const std::string& firstFile) = 0;
    virtual bool onSysCommand(unsigned id) = 0; // true when handled
    virtual void onCloseQuery() = 0;
    virtual void onDestroy() = 0;
};

struct MainWindowSpec {
    std::string className;
    std::string title;
    unsigned style = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;
    virtual WindowHandle createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) = 0;
    virtual void setWindowText(WindowHandle window, const std::string& text) = 0;
    virtual std::string windowText(WindowHandle window) = 0;
    virtual void showWindow(WindowHandle window, int showCommand) = 0;
    virtual void setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                              unsigned flags) = 0;
    virtual Rect windowRect(WindowHandle window) = 0;
    virtual void redrawNow(WindowHandle window) = 0; // invalidate whole with erasing, update at once
    virtual bool postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    virtual int systemMetric(int index) = 0;
    virtual void dragAcceptFiles(WindowHandle window, bool accept) = 0;
    virtual MenuHandle systemMenu(WindowHandle window) = 0;
    virtual void deleteMenuCommand(MenuHandle menu, unsigned id) = 0;
    virtual void appendMenu(MenuHandle menu, unsigned flags, unsigned id, const std::string& text) = 0;
    virtual void enableMenuItem(MenuHandle menu, unsigned id, unsigned flags) = 0;
    virtual IconHandle loadProgramIcon(const std::string& name) = 0;
    // Hands the icon to the window manager too: today's desktops draw a minimised window's icon
    // themselves instead of asking the window to paint it.
    virtual void setWindowIcon(WindowHandle window, IconHandle icon) = 0;
    virtual void destroyIcon(IconHandle icon) = 0;
};

class MessageLoop {
  public:
    virtual ~MessageLoop() = default;
    // Takes and dispatches every waiting message; a WM_QUIT is not dispatched: the result then
    // holds its wParam and the caller ends the program.
    virtual std::optional<int> pumpMessages() = 0;
    virtual void waitMessage() = 0;
    virtual unsigned setWakeTimer(unsigned milliseconds) = 0; // 0 when refused
    virtual void killTimer(unsigned id) = 0;
    virtual void exitProgram(int exitCode) = 0; // ends the program at once
};

// The controls of an open dialog, as its set-up and command handlers see them.
class DialogControls {
  public:
    virtual ~DialogControls() = default;
    virtual WindowHandle window() = 0;
    virtual void setItemText(int id, const std::string& text) = 0;
    virtual void enableItem(int id, bool enable) = 0;
    virtual void showItem(int id, bool show) = 0;
    virtual void endDialog(int result) = 0;
};

// Handlers of a modal dialog made from a dialog resource, implemented above the seam.
class DialogHandlers {
  public:
    virtual ~DialogHandlers() = default;
    virtual void onInit(DialogControls& controls) = 0;
    virtual bool onCommand(DialogControls& controls, int id) = 0; // false: default handling
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual int messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) = 0;
    virtual int runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) = 0;
};

class Shell {
  public:
    virtual ~Shell() = default;
    virtual int shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                             const std::string& parameters, const std::string& directory, int showCommand) = 0;
};

// Everything the interpreter reaches of the system.
struct Platform {
    Clock& clock;
    Profiles& profiles;
    Atoms& atoms;
    FileSystem& files;
    Environment& environment;
    WindowSystem& windows;
    MessageLoop& messages;
    Dialogs& dialogs;
    Shell& shell;
    DesktopWindows& desktopWindows;
    Programs& programs;
    Icons& icons;
    DosFiles& dos;
    ExpandingCopy& copier;
    Network& network;
    LogFiles& logs;
};

} // namespace zemok
