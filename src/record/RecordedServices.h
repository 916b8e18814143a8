// The recording services: each wraps one service of the real platform, passes every call on
// unchanged and notes what the run asked and what it got into the RunRecording. Only the calls
// the run itself makes are noted; the one addition is a look over the top-level windows each
// time a window lookup begins, so that a window's coming and going is known to the poll.
#pragma once

#include "platform/Platform.h"
#include "record/RunRecording.h"

#include <functional>

namespace zemok::record {

struct RecordingContext {
    RecordingContext(Platform& innerPlatform, RunRecording& into) : inner(innerPlatform), recording(into) {}
    Platform& inner;
    RunRecording& recording;
    std::uint32_t startTick = 0;
    std::uint64_t answeringMs = 0; // how long the user took over the boxes answered so far
    std::uint64_t lastLookMs = 0;  // when the windows were last looked over
    WindowHandle mainWindow = 0;
    bool ownClosePosted = false;            // the run closes its own icon: the close that follows is no user's
    bool windowsLooked = false;             // a look over the windows was made: later newcomers came late
    std::optional<std::string> globalsAtom; // the atom's number as WIN.INI's [ZEMOK] gave it
    bool globalsLocked = false;
    bool globalsAdded = false;       // the change under the lock added the globals' new atom
    std::function<void(int)> finish; // writes the recording once, with the program's exit code

    std::uint64_t nowMs() { return tickMs() - answeringMs; }
    std::uint64_t tickMs() { return static_cast<std::uint32_t>(inner.clock.tickCount() - startTick); }
    // A name made full with the current drive and directory, as the system would take it.
    std::string fullName(const std::string& name);
    // A file the run read or found: copied, once, as it is now.
    void noteFileRead(const std::string& name);
    std::optional<std::string> readForCopy(const std::string& name);
    // Every top-level window at the level of `from`: newcomers are noted, the missing have gone.
    void lookOverWindows(WindowHandle from);
    // The window has this caption now (`readByRun`: as the run itself read it): a known window
    // whose caption changed is a new entry.
    void noteWindow(WindowHandle window, const std::string& caption, const std::string& className,
                    std::uint64_t opensAtMs, bool readByRun);
    void windowGoes(SeenWindow& window);
};

class RecordedProfiles : public Profiles {
  public:
    explicit RecordedProfiles(RecordingContext& context) : context_(context) {}
    std::string readPrivate(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    std::string readProfile(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    bool writeProfile(const std::string& section, const std::optional<std::string>& key,
                      const std::optional<std::string>& value) override;
    bool writePrivate(const std::string& file, const std::string& section, const std::optional<std::string>& key,
                      const std::optional<std::string>& value) override;
    std::string winIniKeyList(const std::string& section, const std::string& defaultValue,
                              std::size_t bufferSize) override;
    void flushWinIni() override { context_.inner.profiles.flushWinIni(); }

  private:
    void noteRead(const IniKey& key, const std::string& value, const std::string& defaultValue);
    void noteWrite(const std::string& file, const std::string& section, const std::optional<std::string>& key,
                   const std::optional<std::string>& value);
    RecordingContext& context_;
};

class RecordedFiles : public FileSystem {
  public:
    explicit RecordedFiles(RecordingContext& context) : context_(context) {}
    void findEntries(const std::string& pattern, unsigned attributes,
                     const std::function<bool(const std::string&)>& visit) override;
    std::optional<std::string> existingFile(const std::string& path) override;
    bool canOpenShared(const std::string& name) override { return context_.inner.files.canOpenShared(name); }
    std::unique_ptr<InputFile> openRead(const std::string& name) override;
    std::optional<FileStamp> fileStamp(const std::string& name) override {
        return context_.inner.files.fileStamp(name);
    }

  private:
    RecordingContext& context_;
};

class RecordedAtoms : public Atoms {
  public:
    explicit RecordedAtoms(RecordingContext& context) : context_(context) {}
    Atom addAtom(const std::string& text) override;
    bool deleteAtom(Atom atom) override;
    std::string atomName(Atom atom) override;
    bool lockGlobals(unsigned timeoutMs) override;
    void unlockGlobals() override;

  private:
    bool isGlobalsAtom(Atom atom) const;
    RecordingContext& context_;
};

class RecordedWindows : public WindowSystem {
  public:
    explicit RecordedWindows(RecordingContext& context);
    ~RecordedWindows() override;
    WindowHandle createMainWindow(const MainWindowSpec& spec, MainWindowHandlers& handlers) override;
    void setWindowText(WindowHandle window, const std::string& text) override {
        context_.inner.windows.setWindowText(window, text);
    }
    std::string windowText(WindowHandle window) override;
    void showWindow(WindowHandle window, int showCommand) override {
        context_.inner.windows.showWindow(window, showCommand);
    }
    void setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override {
        context_.inner.windows.setWindowPos(window, insertAfter, x, y, cx, cy, flags);
    }
    Rect windowRect(WindowHandle window) override { return context_.inner.windows.windowRect(window); }
    bool isEnabled(WindowHandle window) override { return context_.inner.windows.isEnabled(window); }
    void redrawNow(WindowHandle window) override { context_.inner.windows.redrawNow(window); }
    bool postMessage(WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    int systemMetric(int index) override { return context_.inner.windows.systemMetric(index); }
    void dragAcceptFiles(WindowHandle window, bool accept) override {
        context_.inner.windows.dragAcceptFiles(window, accept);
    }
    MenuHandle systemMenu(WindowHandle window) override { return context_.inner.windows.systemMenu(window); }
    void deleteMenuCommand(MenuHandle menu, unsigned id) override {
        context_.inner.windows.deleteMenuCommand(menu, id);
    }
    void appendMenu(MenuHandle menu, unsigned flags, unsigned id, const std::string& text) override {
        context_.inner.windows.appendMenu(menu, flags, id, text);
    }
    void enableMenuItem(MenuHandle menu, unsigned id, unsigned flags) override {
        context_.inner.windows.enableMenuItem(menu, id, flags);
    }

  private:
    class Handlers;
    RecordingContext& context_;
    std::unique_ptr<Handlers> handlers_;
};

class RecordedDesktopWindows : public DesktopWindows {
  public:
    explicit RecordedDesktopWindows(RecordingContext& context) : context_(context) {}
    WindowHandle parentOf(WindowHandle window) override { return context_.inner.desktopWindows.parentOf(window); }
    WindowHandle firstAtLevel(WindowHandle window) override;
    WindowHandle lastAtLevel(WindowHandle window) override { return context_.inner.desktopWindows.lastAtLevel(window); }
    WindowHandle nextAtLevel(WindowHandle window) override { return context_.inner.desktopWindows.nextAtLevel(window); }
    std::string className(WindowHandle window) override;
    bool isVisible(WindowHandle window) override { return context_.inner.desktopWindows.isVisible(window); }
    void setActiveWindow(WindowHandle window) override { context_.inner.desktopWindows.setActiveWindow(window); }
    void arrangeDesktopIcons() override { context_.inner.desktopWindows.arrangeDesktopIcons(); }

  private:
    RecordingContext& context_;
};

class RecordedMessages : public MessageLoop {
  public:
    explicit RecordedMessages(RecordingContext& context) : context_(context) {}
    std::optional<int> pumpMessages() override;
    void waitMessage() override { context_.inner.messages.waitMessage(); }
    unsigned setWakeTimer(unsigned milliseconds) override { return context_.inner.messages.setWakeTimer(milliseconds); }
    void killTimer(unsigned id) override { context_.inner.messages.killTimer(id); }
    void exitProgram(int exitCode) override;

  private:
    RecordingContext& context_;
};

class RecordedPrograms : public Programs {
  public:
    explicit RecordedPrograms(RecordingContext& context) : context_(context) {}
    ProgramStart startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                              const std::string& directory, int showCommand) override;
    bool hasEnded(ProcessHandle process) override;
    void releaseProcess(ProcessHandle process) override { context_.inner.programs.releaseProcess(process); }
    int shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                     const std::string& parameters, const std::string& directory, int showCommand) override;
    bool restartWith(const std::string& program, const std::string& parameters) override {
        return context_.inner.programs.restartWith(program, parameters);
    }

  private:
    RecordingContext& context_;
    std::map<ProcessHandle, std::size_t> running_; // process -> index in the recording's programs
};

class RecordedDialogs : public Dialogs {
  public:
    explicit RecordedDialogs(RecordingContext& context) : context_(context) {}
    int messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) override;
    int runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) override;

  private:
    void noteAnswer(const GivenAnswer& answer, std::uint64_t openedAtTick);
    RecordingContext& context_;
};

class RecordedDosFiles : public DosFiles {
  public:
    explicit RecordedDosFiles(RecordingContext& context) : context_(context) {}
    char currentDrive() override { return context_.inner.dos.currentDrive(); }
    std::string currentDirectory() override { return context_.inner.dos.currentDirectory(); }
    void selectDrive(char letter) override { context_.inner.dos.selectDrive(letter); }
    bool changeDirectory(const std::string& path) override;
    bool makeDirectory(const std::string& path) override;
    bool removeDirectory(const std::string& path) override;
    int deleteFile(const std::string& name) override;
    bool setAttributes(const std::string& name, unsigned attributes) override {
        return context_.inner.dos.setAttributes(name, attributes);
    }
    std::optional<unsigned> fileAttributes(const std::string& name) override;
    bool renameFile(const std::string& from, const std::string& to) override;
    bool drivePresent(char letter) override { return context_.inner.dos.drivePresent(letter); }
    std::string windowsDirectory() override { return context_.inner.dos.windowsDirectory(); }
    std::string systemDirectory() override { return context_.inner.dos.systemDirectory(); }
    std::string programDirectory() override { return context_.inner.dos.programDirectory(); }

  private:
    RecordingContext& context_;
};

class RecordedCopier : public ExpandingCopy {
  public:
    explicit RecordedCopier(RecordingContext& context) : context_(context) {}
    std::unique_ptr<CopySource> openSource(const std::string& name) override;
    std::optional<std::string> createScratchFile(const std::string& directory) override {
        return context_.inner.copier.createScratchFile(directory);
    }
    long copyTo(CopySource& source, const std::string& target) override;
    bool replaceFile(const std::string& from, const std::string& to) override;

  private:
    RecordingContext& context_;
};

class RecordedNetwork : public Network {
  public:
    explicit RecordedNetwork(RecordingContext& context) : context_(context) {}
    unsigned addConnection(const std::string& remote, const std::string& password, const std::string& local) override;
    unsigned cancelConnection(const std::string& local, bool force) override;
    unsigned getConnection(const std::string& local, std::string& remote) override;

  private:
    RecordingContext& context_;
};

class RecordedSpooler : public Spooler {
  public:
    explicit RecordedSpooler(RecordingContext& context) : context_(context) {}
    void startSpooler() override { context_.inner.spooler.startSpooler(); }
    void refreshPrinters() override { context_.inner.spooler.refreshPrinters(); }
    SpoolJob spoolFile(const std::string& printer, const std::string& title, const std::string& file) override;
    SpoolJobState jobState(SpoolJob job) override;
    void releaseJob(SpoolJob job) override { context_.inner.spooler.releaseJob(job); }

  private:
    RecordingContext& context_;
    std::map<SpoolJob, std::uint64_t> handedOverAt_;
};

} // namespace zemok::record
