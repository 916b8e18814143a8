// One simulated running copy of the program on a SimDesktop: its environment, main window,
// message queue, timers, boxes and dialogs. It provides every platform interface, so a test can
// run the interpreter against it and look at what a user would have seen.
#pragma once

#include "platform/Keyboard.h"
#include "platform/Platform.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimDialog.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace zemok::sim {

struct RecordedBox {
    std::string text, caption;
    unsigned style = 0;
    WindowHandle owner = 0;
    std::uint64_t atMs = 0; // virtual time when it was shown
};

struct PostedMessage {
    WindowHandle window;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

struct ShellCall {
    std::string operation, file, parameters, directory;
    int showCommand;
    std::uint64_t atMs; // virtual time of the start
};

class SimProcess : public Clock,
                   public FileSystem,
                   public Environment,
                   public WindowSystem,
                   public MessageLoop,
                   public Dialogs,
                   public DesktopWindows,
                   public Programs,
                   public Icons,
                   public DosFiles,
                   public ExpandingCopy,
                   public Network,
                   public Spooler,
                   public Sound,
                   public Keyboard,
                   public LogFiles {
  public:
    explicit SimProcess(SimDesktop& desktop);
    Platform& platform() { return platform_; }
    SimDesktop& desktop() { return desktop_; }

    // What the user saw and what the program did.
    std::vector<RecordedBox> boxes;
    std::deque<RecordedDialog> dialogs; // in the order they opened; each stays where it is
    std::vector<PostedMessage> posted;
    std::vector<ShellCall> shellCalls;
    std::optional<int> exitCode; // set when the program has ended
    WindowHandle mainWindow = 0;
    MenuHandle mainSystemMenu = 0;
    std::vector<std::pair<unsigned, std::string>> systemMenuItems; // (id, text) in menu order
    std::map<unsigned, unsigned> menuItemFlags; // EnableMenuItem per id, while the item is in the menu
    bool acceptsDrops = false;
    // How the program waits: every wake-up timer it started (its period) and every pass it made
    // over its queue. A pass costs passCostMs of virtual time; 0 makes a program infinitely
    // fast, as a real one nearly is between a timer's firing and its next look at the clock.
    std::vector<unsigned> wakeTimerPeriods;
    std::uint64_t queuePasses = 0;
    std::uint64_t passCostMs = 1;
    // A program that works without waiting: each read of the tick count finds this much more
    // time passed (0: time moves only while the program waits).
    std::uint64_t busyMsPerTickRead = 0;
    std::uint64_t busyLimitMs = 600000;

    // Runs while a message box is open (before it is answered), as other programs run while
    // this one waits for the user; a test starts another copy here.
    std::function<void(const RecordedBox&)> whileBoxOpen;
    // Scripted answers: the button pressed in each dialog. Without them a dialog runs its
    // modal loop, taking the user's scheduled actions (below), and the button with id 1 is
    // pressed once nothing more can happen.
    std::deque<int> dialogButtons;
    // A message posted to the program's own queue, as a user or another program would.
    void postToQueue(PostedMessage message) { queue_.push_back(message); }
    // Runs the program's message loop after set-up, until its window is destroyed.
    void runMessageLoop();

    // Clock
    DateTime now() override;
    bool setDate(int year, int month, int day) override;
    bool setTime(int hour, int minute, int second, int hundredths) override;
    std::uint32_t tickCount() override;
    // FileSystem
    void findEntries(const std::string& pattern, unsigned attributes,
                     const std::function<bool(const std::string&)>& visit) override;
    std::optional<std::string> existingFile(const std::string& path) override;
    bool canOpenShared(const std::string& name) override;
    std::unique_ptr<InputFile> openRead(const std::string& name) override;
    std::optional<FileStamp> fileStamp(const std::string& name) override;
    // Environment
    std::vector<std::string> environmentStrings() override;
    unsigned runningCopies() override;
    std::optional<std::string> utf8ToAnsi(std::string_view text) override; // code page 1252 (SimCodePage.cpp)
    // WindowSystem
    WindowHandle createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) override;
    void setWindowText(WindowHandle window, const std::string& text) override;
    std::string windowText(WindowHandle window) override;
    void showWindow(WindowHandle window, int showCommand) override;
    void setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;
    Rect windowRect(WindowHandle window) override;
    void redrawNow(WindowHandle window) override;
    bool postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    int systemMetric(int index) override;
    void dragAcceptFiles(WindowHandle window, bool accept) override;
    MenuHandle systemMenu(WindowHandle window) override;
    void deleteMenuCommand(MenuHandle menu, unsigned id) override;
    void appendMenu(MenuHandle menu, unsigned flags, unsigned id, const std::string& text) override;
    void enableMenuItem(MenuHandle menu, unsigned id, unsigned flags) override;
    // MessageLoop
    std::optional<int> pumpMessages() override;
    void waitMessage() override;
    unsigned setWakeTimer(unsigned milliseconds) override;
    void killTimer(unsigned id) override;
    void exitProgram(int exitCode) override;
    // Dialogs
    int messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) override;
    int runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) override;

    // DosFiles
    char currentDrive() override;
    std::string currentDirectory() override;
    void selectDrive(char letter) override;
    bool changeDirectory(const std::string& path) override;
    bool makeDirectory(const std::string& path) override;
    bool removeDirectory(const std::string& path) override;
    int deleteFile(const std::string& name) override;
    bool setAttributes(const std::string& name, unsigned attributes) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool drivePresent(char letter) override;
    std::string windowsDirectory() override;
    std::string systemDirectory() override;
    std::string programDirectory() override;
    // ExpandingCopy
    std::unique_ptr<CopySource> openSource(const std::string& name) override;
    std::optional<std::string> createScratchFile(const std::string& directory) override;
    long copyTo(CopySource& source, const std::string& target) override;
    bool replaceFile(const std::string& from, const std::string& to) override;
    // Network
    unsigned addConnection(const std::string& remote, const std::string& password, const std::string& local) override;
    unsigned cancelConnection(const std::string& local, bool force) override;
    unsigned getConnection(const std::string& local, std::string& remote) override;
    // LogFiles (SimProcessLogs.cpp): appends to the desktop's files
    std::unique_ptr<AppendFile> openForAppend(const std::string& name) override;
    // Spooler and Sound (SimProcessPrinting.cpp), on the desktop's spooler and sound log
    void startSpooler() override {}
    void refreshPrinters() override;
    SpoolJob spoolFile(const std::string& printer, const std::string& title, const std::string& file) override;
    SpoolJobState jobState(SpoolJob job) override;
    void releaseJob(SpoolJob job) override;
    void playAsync(const std::string& file) override;
    std::vector<SpoolJob> releasedJobs;
    // DesktopWindows
    WindowHandle parentOf(WindowHandle window) override;
    WindowHandle firstAtLevel(WindowHandle window) override;
    WindowHandle lastAtLevel(WindowHandle window) override;
    WindowHandle nextAtLevel(WindowHandle window) override;
    std::string className(WindowHandle window) override;
    bool isVisible(WindowHandle window) override;
    void setActiveWindow(WindowHandle window) override;
    void arrangeDesktopIcons() override;
    std::vector<std::pair<WindowHandle, int>> showCalls; // every ShowWindow, in order
    std::vector<WindowHandle> activations;               // every SetActiveWindow, in order
    int iconArrangements = 0;

    // Programs
    ProgramStart startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                              const std::string& directory, int showCommand) override;
    bool hasEnded(ProcessHandle process) override;
    void releaseProcess(ProcessHandle process) override;
    int shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                     const std::string& parameters, const std::string& directory, int showCommand) override;
    bool restartWith(const std::string& program, const std::string& parameters) override;
    std::vector<ProcessHandle> releasedProcesses;
    bool acceptRestart = false; // false: the system refuses to restart

    // What a user or another program does at a virtual time (see SimActions.cpp).
    void dropFileAt(std::uint64_t atMs, const std::string& file); // ignored unless drops are accepted
    void quitAt(std::uint64_t atMs, int exitCode);                // a WM_QUIT reaches the queue
    void systemCommandAt(std::uint64_t atMs, unsigned command);   // a system-menu entry is chosen
    // The user at the open dialog: a key pressed (to the control with the focus), characters
    // typed, a control clicked, and the entry of a combo box that begins with `entryStart`
    // picked from its list. Nothing happens when no dialog is open.
    void keyAt(std::uint64_t atMs, unsigned virtualKey);
    void typeAt(std::uint64_t atMs, const std::string& text);
    void clickAt(std::uint64_t atMs, int controlId);
    void pickAt(std::uint64_t atMs, int controlId, const std::string& entryStart);

    // Keyboard
    std::string keyName(std::intptr_t keyData) override;

    // Icons (see SimIcons.cpp): the program's own and the stock icons are shared, with fixed
    // handles; a file's icons come from `fileIcons`, each a new icon of this program.
    IconHandle loadProgramIcon(const std::string& name) override;
    IconHandle loadStockIcon(int id) override;
    IconHandle extractIcon(const std::string& file, int index) override;
    void destroyIcon(IconHandle icon) override;
    void setWindowIcon(WindowHandle window, IconHandle icon) override;
    static IconHandle stockIconHandle(int id) { return 0x4000u + static_cast<IconHandle>(id); }
    static constexpr IconHandle programIconHandle = 0x4800; // the icon resource MAIN
    std::vector<IconHandle> extractedIcons;                 // every icon taken from a file, in order
    std::vector<IconHandle> liveIcons;                      // the icons taken from files and not yet destroyed
    IconHandle shownIcon = 0;                               // the icon the main window was last given

    // Calls a real system would refuse or be harmed by (destroying a shared icon ...), each
    // described in one line, in order. A test expects none.
    std::vector<std::string> contractViolations;

  private:
    void dispatch(const PostedMessage& message);

    // The dialogs open now, innermost last (SimDialogRun.cpp).
    struct OpenDialog {
        RecordedDialog* record;
        DialogHandlers* handlers;
        bool managerActive; // the modal loop runs: Enter and Esc press OK and Cancel
    };
    std::vector<OpenDialog> openDialogs_;
    void runDialogLoop(OpenDialog& open);
    void pressScriptedButtons(OpenDialog& open);
    void dispatchToDialog(const PostedMessage& message);
    void dispatchToControl(OpenDialog& open, int id, const PostedMessage& message);
    void controlDefault(OpenDialog& open, int id, const PostedMessage& message);
    void dialogCommand(OpenDialog& open, int id, unsigned notification);
    bool canWake() const; // a message, a timer or a scheduled action can still come
    OpenDialog* topDialog() { return openDialogs_.empty() ? nullptr : &openDialogs_.back(); }
    // Notes which controls an open dialog shows as it first appears.
    void noteDialogShown(WindowHandle window);

    SimDesktop& desktop_;
    Platform platform_;
    MainWindowHandlers* handlers_ = nullptr;
    std::deque<PostedMessage> queue_;
    struct Timer {
        unsigned period;
        std::uint64_t due;
    };
    std::map<unsigned, Timer> timers_;
    unsigned nextTimer_ = 1;
    IconHandle nextIcon_ = 0x5000;
    std::set<IconHandle> sharedIcons_; // every shared icon handed out
    int stalls_ = 0;
    std::uint64_t spinningPasses_ = 0; // passes in a row at one virtual time
    std::uint64_t lastPassMs_ = UINT64_MAX;
    std::deque<std::string> drops_; // files of the WM_DROPFILES in the queue
};

} // namespace zemok::sim
