// One dry run: the scenario's desktop is set up, the program is started on it with the script's
// command line, and the transcript is written while it runs. Afterwards the desktop can be
// looked at (expectations) and its drives' changes written back.
#pragma once

#include "base/Interpreter.h"
#include "dry/AnswerQueue.h"
#include "dry/HostDrives.h"
#include "dry/ObservedPlatform.h"
#include "dry/Scenario.h"
#include "dry/Transcript.h"

#include <functional>
#include <memory>

namespace zemok::dry {

// What a debugger attaches to a run: told of the interpreter as the run starts, of every line
// after the transcript is (so a stop sees the block of the line before), and of every scheduled
// action of the desktop after the watch has looked at it (a window that opened during a wait).
struct RunHooks {
    std::function<void(Interpreter&)> runStarts;
    LineObserver* lines = nullptr;
    std::function<void()> afterScheduledAction;
};

struct DryRunOutcome {
    int exitCode = 0;   // the program's own exit code
    int errorLevel = 0; // after the last line that ran
    int linesRun = 0;
    bool stoppedAtLimit = false; // the time or line limit ended the run
    bool loadFailed = false;     // the program could not load the script ("Error loading script file.")
    std::string loadFailure;     // why, as the program says it ("a line the ANSI code page cannot hold")
};

class DryRun {
  public:
    // Sets the stage; throws InputError when the scenario cannot be staged.
    explicit DryRun(const Scenario& scenario);
    ~DryRun();
    DryRunOutcome run(const std::string& commandLine);
    // The kind of file the script on the desktop is, as the program classifies it before it
    // runs one ("TXT" for a script it can run; "BIN", "UNIX" ... for one it refuses).
    std::string scriptType(const std::string& dosName);

    void attach(RunHooks hooks) { hooks_ = std::move(hooks); }
    // Ends a run that is under way as the time limit does: the program's icon is closed.
    void closeProgram();
    // The answer the box or dialog open now gets, in place of the scenario's next one.
    void answerNext(const Answer& answer) { answers_.replaceNext(answer); }
    // The text with every secret the run has met so far masked, as the transcript will show it.
    std::string masked(const std::string& text);
    // masked() would give every text as it is now.
    bool masksNothing();

    Transcript& transcript() { return transcript_; }
    sim::SimProcess& process() { return *process_; }
    DesktopWatch& watch() { return observed_->watch(); }
    sim::SimDesktop& desktop() { return desktop_; }
    // The script on the simulated drives, read as the checker reads it: nothing runs.
    std::unique_ptr<InputFile> openScript(const std::string& dosName);
    // The globals as the run left them.
    std::map<std::string, std::string> globals() { return observed_->watch().globals(); }
    HostDrives::WriteBack writeBack() { return drives_.writeBack(desktop_); }

  private:
    class LineWriter;
    void scheduleTimeLimit();
    const Scenario& scenario_;
    sim::SimDesktop desktop_;
    std::unique_ptr<sim::SimProcess> process_;
    HostDrives drives_;
    Transcript transcript_;
    AnswerQueue answers_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<ObservedPlatform> observed_;
    bool timeLimitReached_ = false;
    RunHooks hooks_;
    LineWriter* writer_ = nullptr; // while the run is under way
    Interpreter* interpreter_ = nullptr;
};

} // namespace zemok::dry
