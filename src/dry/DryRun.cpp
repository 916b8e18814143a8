#include "dry/DryRun.h"

#include "app/MainWindow.h"
#include "dry/DesktopSetup.h"
#include "engine/LoggedLine.h"
#include "files/FileType.h"
#include "platform/WinApiValues.h"

namespace zemok::dry {

// Writes a block for every line that ran, and stops a run that passes its line limit as EXIT
// would: the line that passed it is the last.
class DryRun::LineWriter : public LineObserver {
  public:
    LineWriter(Recorder& recorder, DesktopWatch& watch, Interpreter& interpreter, std::uint64_t lineLimit)
        : recorder_(recorder), watch_(watch), interpreter_(interpreter), lineLimit_(lineLimit) {}

    // The line's text is handed to the transcript once, as the line begins; it is masked, and
    // written again, only when there is something to mask.
    void lineStarts(int number, const ParsedLine& line) override {
        recorder_.scriptRunning = true;
        recorder_.transcript.flushEffects();
        command_ = line.command;
        recorder_.transcript.lineStarts(recorder_.desktop.nowMs, number, line.line.view());
    }
    void lineRan(int, std::int16_t errorLevel) override {
        watch_.look();
        if (masker.leavesAsIs(interpreter_, command_))
            recorder_.transcript.lineRan(errorLevel);
        else
            lineRanMasked(errorLevel);
        endMs = recorder_.desktop.nowMs;
        lastErrorLevel = errorLevel;
        if (++linesRun >= lineLimit_ && !stopped) stop();
    }
    // A close during a line ends the run inside it: the end comes when the close did.
    void runEnds(std::string_view, int) override { endMs = recorder_.desktop.nowMs; }

    int lastErrorLevel = 0;
    std::uint64_t linesRun = 0;
    std::uint64_t endMs = 0; // when the last line ended
    bool stopped = false;
    LineMasker masker; // its secrets are masked in the whole transcript once the run is over

  private:
    // Out of the way of every line's own steps, which then need no room for its texts.
    [[gnu::noinline]] void stop() {
        stopped = true;
        recorder_.effect("line limit of " + std::to_string(lineLimit_) + " lines reached: the dry run ends the script");
        recorder_.transcript.flushEffects(); // it belongs to this line's block
        interpreter_.state.exitRequested = true;
    }
    [[gnu::noinline]] void lineRanMasked(std::int16_t errorLevel) {
        ParsedLine line;
        line.line = ShortString(recorder_.transcript.begunLine());
        line.command = command_;
        recorder_.transcript.lineRan(errorLevel, masker.mask(interpreter_, line, masked_));
    }

    Recorder& recorder_;
    DesktopWatch& watch_;
    Interpreter& interpreter_;
    std::uint64_t lineLimit_;
    CommandId command_ = CommandId::CommentLine; // of the line begun last
    std::string masked_;                         // the line's masked text, when it has a secret to mask
};

DryRun::DryRun(const Scenario& scenario) : scenario_(scenario), answers_(scenario.answers) {
    setUpDesktop(scenario, desktop_, drives_);
    drives_.snapshot(desktop_);
    process_ = std::make_unique<sim::SimProcess>(desktop_);
    recorder_ = std::make_unique<Recorder>(Recorder{desktop_, *process_, transcript_});
    observed_ = std::make_unique<ObservedPlatform>(*recorder_, answers_);
    scheduleEvents(scenario, *recorder_);
    scheduleTimeLimit();
    observed_->watch().settle();
    desktop_.afterScheduledAction = [this] {
        observed_->watch().lookEverywhere();
        if (hooks_.afterScheduledAction) hooks_.afterScheduledAction();
    };
}

DryRun::~DryRun() = default;

// At the time limit the program's icon is closed, as a user who has waited long enough would
// close it. Being scheduled, it also wakes a wait that nothing else would ever end (WAIT DROP
// with no drop to come).
void DryRun::scheduleTimeLimit() {
    std::uint64_t limit = scenario_.run.timeLimitMs;
    desktop_.schedule(limit, [this, limit] {
        if (process_->exitCode) return;
        timeLimitReached_ = true;
        recorder_->effect("time limit " + clockText(limit) + " reached: the dry run closes the program");
        process_->postToQueue({process_->mainWindow, winapi::WM_CLOSE, 0, 0});
    });
}

void DryRun::closeProgram() {
    if (!process_->exitCode) process_->postToQueue({process_->mainWindow, winapi::WM_CLOSE, 0, 0});
}

std::string DryRun::masked(const std::string& text) {
    if (!writer_ || !interpreter_) return text;
    return writer_->masker.maskText(*interpreter_, text);
}

bool DryRun::masksNothing() { return !writer_ || !interpreter_ || writer_->masker.masksNothing(*interpreter_); }

std::unique_ptr<InputFile> DryRun::openScript(const std::string& dosName) {
    return process_->platform().files.openRead(dosName);
}

std::string DryRun::scriptType(const std::string& dosName) {
    return detectFileType(process_->platform().files, dosName);
}

DryRunOutcome DryRun::run(const std::string& commandLine) {
    transcript_.block(desktop_.nowMs, "start " + quoted(commandLine));
    MainWindow window(observed_->platform(), commandLine);
    LineWriter writer(*recorder_, observed_->watch(), window.interpreter(), scenario_.run.lineLimit);
    window.interpreter().lineObservers.push_back(&writer);
    if (hooks_.lines) window.interpreter().lineObservers.push_back(hooks_.lines);
    writer_ = &writer;
    interpreter_ = &window.interpreter();
    // The writer and the interpreter live no longer than this call, also when it is left by an
    // exception: masked() must not reach them afterwards.
    struct Forget {
        DryRun& run;
        ~Forget() {
            run.writer_ = nullptr;
            run.interpreter_ = nullptr;
        }
    } forget{*this};
    if (hooks_.runStarts) hooks_.runStarts(window.interpreter());
    window.createAndSetUp();
    process_->runMessageLoop();
    observed_->watch().lookEverywhere();
    if (writer.linesRun == 0) transcript_.flushEffects(); // a script that never ran: all belongs to the start
    DryRunOutcome outcome;
    outcome.exitCode = process_->exitCode.value_or(0);
    outcome.errorLevel = writer.lastErrorLevel;
    outcome.linesRun = static_cast<int>(writer.linesRun);
    outcome.stoppedAtLimit = writer.stopped || timeLimitReached_;
    outcome.loadFailed = window.engine().loadFailed();
    outcome.loadFailure = window.engine().loadFailure();
    transcript_.block(writer.endMs, "end, exit code " + std::to_string(outcome.exitCode));
    if (writer.masker.knowsSecrets())
        transcript_.maskAll([&writer](const std::string& text) { return writer.masker.maskKnown(text); });
    for (const Answer& answer : answers_.remaining())
        transcript_.note("scenario problem: the answer on line " + std::to_string(answer.line) +
                         " was never asked for");
    return outcome;
}

} // namespace zemok::dry
