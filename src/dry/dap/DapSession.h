// One debugging session of zemok-dry over the Debug Adapter Protocol. The script runs on the
// simulated desktop exactly as a dry run would; the session sits on the run's line hook and
// on the desktop's scheduled actions and message boxes (its checkpoints), and at a checkpoint
// where the script is to stop it answers the editor's requests until it is told to go on. So
// while the script is stopped its virtual time stands still, and stepping over any wait costs no
// wall time. A run is deterministic: stepping back replays it to the checkpoint before, from the
// latest copy of the run made before it (or from the start), applying the values the user set
// and the answers given at the checkpoints where they were set.
#pragma once

#include "base/ShortString.h"
#include "dry/DryRun.h"
#include "dry/dap/Breakpoints.h"
#include "dry/dap/DapChannel.h"
#include "dry/dap/DataBreakpoints.h"
#include "dry/dap/LaunchSettings.h"
#include "dry/dap/Snapshots.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zemok::dry::dap {

class DapSession {
  public:
    DapSession(DapChannel& channel, std::ostream& err);
    ~DapSession();
    // Serves the editor until it disconnects or its input ends; the exit code of zemok-dry.
    int serve();
    // A step back may take the run up from copies of this process made on the way.
    void copyRuns() { snapshots_.enable(); }

  private:
    enum class Checkpoint { lineStarts, scheduledAction, boxOpen };
    // What the run does until its next stop.
    enum class Mode { running, stepping, replaying, scouting, abandoning };
    struct SetValue {
        std::uint64_t at; // the checkpoint where the user set it
        std::string name, value;
    };
    struct GivenAnswer {
        std::uint64_t at; // the checkpoint where the user gave it
        Answer answer;
    };
    struct StopWhy {
        std::string reason, description;
        std::vector<int> breakpointIds;
    };
    class LineHook;

    // --- requests (DapSession.cpp) ---
    bool configure();
    std::optional<Json> nextRequest();
    void handle(const Json& request);
    void handleStopped(const std::string& command, const Json& request);
    void answer(const Json& request, Json body = Json::object());
    void refuse(const Json& request, const std::string& message);
    void event(const std::string& name, Json body = Json::object());
    void output(const std::string& text, const std::string& category = "stdout");
    void outputBytes(std::string_view bytes);
    void startOutput(const std::string& category);
    void sendOutput();
    void launch(const Json& request);
    void terminate(const Json& request);
    void setBreakpoints(const Json& request);
    void setExceptionBreakpoints(const Json& request);
    void setDataBreakpoints(const Json& request);
    void answerOpenBox(const Json& request);
    Json stackTrace();
    void evaluate(const Json& request);
    std::optional<std::string> commandLine(const std::string& text);
    void setVariable(const Json& request);
    std::string mask(const std::string& text);
    bool masksNothing(); // mask() gives every text as it is, made UTF-8
    void filtersChanged();

    // --- the runs and their checkpoints (DapRuns.cpp) ---
    DryRunOutcome runOnce();
    void finish(const DryRunOutcome& outcome);
    void attachTo(DryRun& run);
    void checkpoint(Checkpoint kind, const std::string& what);
    bool stopsArmed() const;
    void passArmed(Checkpoint kind, const std::string& what);
    void lookThenStop(Checkpoint kind, const std::string& what, const std::string& change, const StopWhy* breakpoint);
    std::optional<StopWhy> stopHere(Checkpoint kind, const std::string& what, const std::string& change,
                                    const StopWhy* breakpoint);
    std::optional<StopWhy> breakpointsHit(Checkpoint kind);
    bool breakpointsStop(StopWhy& why, bool quiet);
    bool dataBreakpointsStop(StopWhy& why);
    void giveAnswersAt(std::uint64_t position);
    bool windowsAsSeen();
    std::string desktopChange();
    void waitWhileStopped(const StopWhy& why);
    bool watchesDesktop() const { return stopOnAnyBox_ || stopOnWindowChange_; }
    bool inputLookDue();
    void lookAtInput();
    void abandonRun();
    void sendTranscript(bool all);
    void stepBack(const Json& request);
    void reverseContinue(const Json& request);
    void replayTo(std::uint64_t target, const std::string& reason);
    std::string handOverMessage();
    void takeOver(const std::string& message);

    DapChannel& channel_;
    std::ostream& err_;
    int seq_ = 1;
    bool launched_ = false, configured_ = false;
    bool ended_ = false;      // disconnected, or the input ended: no run goes on
    bool garbage_ = false;    // the input could not be read as messages
    bool terminated_ = false; // the editor asked the run to end
    std::optional<LaunchSettings> launch_;
    ScriptLines scriptLines_;
    Breakpoints breakpoints_;
    std::set<std::string> exceptionFilters_;
    // The filters as the checkpoints ask for them (filtersChanged() sets them from the list).
    bool stopOnErrorBox_ = false, stopOnAnyBox_ = false, stopOnWindowChange_ = false;
    DataBreakpoints dataBreakpoints_;

    // The run under way and where it is.
    std::unique_ptr<Scenario> scenario_; // each run's own copy: a run keeps a reference to it
    std::unique_ptr<DryRun> run_;
    std::unique_ptr<LineHook> hook_;
    Interpreter* interpreter_ = nullptr;
    Mode mode_ = Mode::running;
    bool stopped_ = false, resume_ = false;
    bool pauseAsked_ = false, runUntilDone_ = false;
    std::uint64_t position_ = 0; // checkpoints passed in this run
    // The checkpoints at which a line began: the first, the latest and the one before it, and
    // how many there were. A step back goes to the latest before the checkpoint of the stop.
    std::uint64_t firstLineStart_ = 0, lastLineStart_ = 0, lineStartBefore_ = 0;
    std::uint64_t lineStartCount_ = 0;
    int lineNumber_ = 0;        // of the line that runs now; 0 before the first
    ShortString lineText_;      // that line as expanded (IF replaces the parsed line with its then-part)
    std::size_t sentLines_ = 0; // transcript lines sent as output already (a replay's, up to its stop)
    std::string outputText_;    // transcript lines made UTF-8 or masked for an output event, kept for its room
    std::string message_;       // the output event being written, kept for its room
    std::chrono::steady_clock::time_point lastInputLook_{};
    std::chrono::steady_clock::time_point lastOutput_{}; // when transcript lines last went out
    // The windows of other programs and the dialogs, as the last look at the desktop found them;
    // looked at only while a filter asks what opens or closes.
    std::map<WindowHandle, std::string> windowsSeen_;
    std::size_t dialogsSeen_ = 0;
    std::string dialogOpened_;             // a dialog opened since the last checkpoint, described
    bool errorBox_ = false;                // the box open now shows a stop sign
    std::optional<unsigned> openBoxStyle_; // the style of the message box open now
    std::optional<Mode> pending_;          // the mode of the next run, when another one is to come

    // Replays: a stop to reach, or a scout for the last breakpoint before a checkpoint.
    std::uint64_t replayTarget_ = 0;
    std::string replayReason_;
    std::uint64_t scoutLimit_ = 0;
    std::uint64_t scoutFound_ = 0;
    std::vector<SetValue> setValues_;
    std::vector<GivenAnswer> givenAnswers_; // answers to open boxes, given again in a replay
    Snapshots snapshots_;
};

} // namespace zemok::dry::dap
