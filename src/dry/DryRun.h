// One dry run: the scenario's desktop is set up, the program is started on it with the script's
// command line, and the transcript is written while it runs. Afterwards the desktop can be
// looked at (expectations) and its drives' changes written back.
#pragma once

#include "dry/AnswerQueue.h"
#include "dry/HostDrives.h"
#include "dry/ObservedPlatform.h"
#include "dry/Scenario.h"
#include "dry/Transcript.h"

#include <memory>

namespace zemok::dry {

struct DryRunOutcome {
    int exitCode = 0;   // the program's own exit code
    int errorLevel = 0; // after the last line that ran
    int linesRun = 0;
    bool stoppedAtLimit = false; // the time or line limit ended the run
    bool loadFailed = false;     // the program could not load the script ("Error loading script file.")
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

    const std::vector<std::string>& transcript() { return transcript_.lines(); }
    sim::SimDesktop& desktop() { return desktop_; }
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
};

} // namespace zemok::dry
