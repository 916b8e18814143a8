#include "dry/dap/DapSession.h"

#include "dialogs/MessageDialog.h"
#include "dry/DryProgram.h"
#include "dry/dap/ScratchLine.h"
#include "dry/dap/ScriptBytes.h"
#include "platform/WinApiValues.h"
#include "variables/Expansion.h"

namespace zemok::dry::dap {

namespace {

// The transcript goes out in output events of this many lines at least (a run that nothing is set
// to stop looks at its batch only with the input), which a busy script fills in a third of a
// millisecond: fewer and larger events cost the adapter and the editor less, and one still fits
// a pipe's buffer (64 KiB on Linux). Lines that wait longer than `outputPause` go out at the next
// look for requests, so that an editor sees the lines of a slow run as they come.
constexpr std::size_t outputBatch = 1024;
constexpr std::chrono::milliseconds outputPause{20};
// Requests that come while the script runs (a pause) are looked for every few milliseconds: a
// look asks the system, and a busy script passes a checkpoint every microsecond or less.
constexpr std::uint64_t inputLookEvery = 64; // checkpoints between two looks at the clock
constexpr std::chrono::milliseconds inputLookPause{2};

// The program's main window or one of its own dialogs.
bool isOwnWindow(const sim::SimProcess& process, WindowHandle window) {
    bool own = window == process.mainWindow;
    for (const sim::RecordedDialog& dialog : process.dialogs)
        own = own || dialog.window == window;
    return own;
}

} // namespace

// Every line the run loop executes is a checkpoint where the script may stop before it runs.
// The then-part of an IF runs under the IF's number but is part of that line: no stop of its own.
class DapSession::LineHook : public LineObserver {
  public:
    explicit LineHook(DapSession& session) : session_(session) {}
    void lineStarts(int number, const ParsedLine& line) override {
        bool thenPart = lastWasIf_ && number == lastNumber_;
        lastWasIf_ = line.command == CommandId::IF; // a then-part may be an IF with a then-part
        lastNumber_ = number;
        if (thenPart) return;
        session_.lineNumber_ = number;
        session_.lineText_ = line.line;
        session_.checkpoint(Checkpoint::lineStarts, {});
    }
    void lineRan(int, std::int16_t) override {}

  private:
    DapSession& session_;
    bool lastWasIf_ = false;
    int lastNumber_ = 0;
};

DapSession::DapSession(DapChannel& channel, std::ostream& err) : channel_(channel), err_(err) {}
DapSession::~DapSession() = default;

int DapSession::serve() {
    if (configure()) {
        while (!ended_) {
            pending_.reset();
            DryRunOutcome outcome;
            try {
                outcome = runOnce();
            } catch (const std::exception& error) { // a replay whose drives can no longer be read
                output(std::string("zemok-dry: ") + error.what() + "\n", "stderr");
                event("terminated");
                break;
            }
            if (ended_) break;
            if (terminated_) {
                event("terminated");
                break;
            }
            if (!pending_) {
                finish(outcome);
                break;
            }
            mode_ = *pending_;
        }
    }
    // The run is over: the editor may still ask (threads) until it disconnects.
    while (!ended_) {
        std::optional<Json> request = nextRequest();
        if (request) handle(*request);
    }
    int code = garbage_ ? exitBadInput : exitDone;
    if (snapshots_.handedOver()) snapshots_.sessionEnds(code);
    return code;
}

DryRunOutcome DapSession::runOnce() {
    scenario_ = std::make_unique<Scenario>(launch_->scenario);
    run_ = std::make_unique<DryRun>(*scenario_);
    position_ = 0;
    firstLineStart_ = lastLineStart_ = lineStartBefore_ = lineStartCount_ = 0;
    lineNumber_ = 0;
    lineText_ = ShortString();
    breakpoints_.resetHits();
    lastOutput_ = std::chrono::steady_clock::now();
    dialogsSeen_ = 0;
    windowsSeen_.clear();
    if (watchesDesktop()) desktopChange();
    attachTo(*run_);
    // A checkpoint of its own at the time asked, so that a wait stops there and not at its end.
    if (launch_->runUntilMs) run_->desktop().schedule(*launch_->runUntilMs, [] {});
    // Once the run is over, also when an exception ended it, its interpreter is gone and the
    // script is stopped nowhere: no request may reach them.
    struct Forget {
        DapSession& session;
        ~Forget() {
            session.interpreter_ = nullptr;
            session.stopped_ = false;
        }
    } forget{*this};
    return run_->run(launch_->placed.commandLine);
}

void DapSession::attachTo(DryRun& run) {
    hook_ = std::make_unique<LineHook>(*this);
    RunHooks hooks;
    hooks.runStarts = [this](Interpreter& interpreter) { interpreter_ = &interpreter; };
    hooks.lines = hook_.get();
    hooks.afterScheduledAction = [this] { checkpoint(Checkpoint::scheduledAction, ""); };
    run.attach(std::move(hooks));
    run.process().whileBoxOpen = [this](const sim::RecordedBox& box) {
        errorBox_ = (box.style & 0xF0u) == winapi::MB_ICONSTOP;
        openBoxStyle_ = box.style;
        checkpoint(Checkpoint::boxOpen, "box " + quoted(box.caption) + ": " + quoted(box.text) + " is open");
        openBoxStyle_.reset();
    };
}

void DapSession::finish(const DryRunOutcome& outcome) {
    sendTranscript(true);
    if (outcome.loadFailed)
        output("zemok-dry: " + launch_->placed.dosName + ": ZEMOK cannot load it: " + outcome.loadFailure + "\n",
               "stderr");
    if (outcome.stoppedAtLimit) output("zemok-dry: the run was stopped at its limit\n", "stderr");
    if (scenario_->run.writeBack) {
        HostDrives::WriteBack report = run_->writeBack();
        for (const std::string& change : report.changes)
            output("zemok-dry: written back: " + change + "\n", "console");
        for (const std::string& failure : report.failures)
            output("zemok-dry: not written back: " + failure + "\n", "stderr");
    }
    event("exited", {{"exitCode", outcome.exitCode}});
    event("terminated");
}

// The windows of other programs are those seen at the last look, with the same captions: a look
// at every checkpoint finds that without making the map of them.
bool DapSession::windowsAsSeen() {
    sim::SimProcess& process = run_->process();
    std::size_t seen = 0;
    for (const sim::SimWindow& window : run_->desktop().windows) {
        if (isOwnWindow(process, window.handle)) continue;
        auto before = windowsSeen_.find(window.handle);
        if (before == windowsSeen_.end() || before->second != window.caption) return false;
        ++seen;
    }
    return seen == windowsSeen_.size();
}

// The windows of other programs as they are now, against the last look: what opened or closed.
std::string DapSession::desktopChange() {
    sim::SimProcess& process = run_->process();
    std::string change;
    if (!windowsAsSeen()) {
        std::map<WindowHandle, std::string> now;
        for (const sim::SimWindow& window : run_->desktop().windows)
            if (!isOwnWindow(process, window.handle)) now[window.handle] = window.caption;
        for (const auto& [handle, caption] : windowsSeen_)
            if (!now.count(handle) && change.empty()) change = "window closed " + quoted(caption);
        for (const auto& [handle, caption] : now)
            if (!windowsSeen_.count(handle) && change.empty()) change = "window opened " + quoted(caption);
        windowsSeen_ = std::move(now);
    }
    dialogOpened_.clear();
    if (process.dialogs.size() > dialogsSeen_)
        dialogOpened_ =
            sim::SimDesktop::fold(process.dialogs.back().resource) == sim::SimDesktop::fold(MessageDialog::resource)
                ? "the message dialog is open"
                : "dialog " + process.dialogs.back().resource + " is open";
    dialogsSeen_ = process.dialogs.size();
    return change;
}

// The filters as the checkpoints ask for them. One that watches the desktop starts from the
// desktop as it is now: what opened or closed is told from the next checkpoint on.
void DapSession::filtersChanged() {
    bool watched = watchesDesktop();
    stopOnErrorBox_ = exceptionFilters_.count("errorBox") > 0;
    stopOnAnyBox_ = exceptionFilters_.count("anyBox") > 0;
    stopOnWindowChange_ = exceptionFilters_.count("windowChange") > 0;
    if (watchesDesktop() && !watched && run_ && interpreter_) {
        desktopChange();
        dialogOpened_.clear();
    }
}

void DapSession::checkpoint(Checkpoint kind, const std::string& what) {
    if (!interpreter_ || mode_ == Mode::abandoning) return;
    ++position_;
    if (kind == Checkpoint::lineStarts) {
        if (++lineStartCount_ == 1) firstLineStart_ = position_;
        lineStartBefore_ = lastLineStart_;
        lastLineStart_ = position_;
        // A copy of the run is made before anything of this checkpoint is done: woken, it does it all.
        if (mode_ == Mode::running || mode_ == Mode::stepping || mode_ == Mode::replaying)
            if (std::optional<std::string> message = snapshots_.keep(position_)) takeOver(*message);
    }
    // A line of a run that nothing is set to stop (most lines of a long run) only adds to the
    // transcript; now and then the batch is looked at, and the input.
    if (kind == Checkpoint::lineStarts && mode_ == Mode::running && !stopsArmed()) {
        if (position_ % inputLookEvery == 0) {
            sendTranscript(false);
            lookThenStop(kind, what, {}, nullptr);
        }
        return;
    }
    passArmed(kind, what);
}

// A checkpoint where the script may stop, or where a replay is under way.
void DapSession::passArmed(Checkpoint kind, const std::string& what) {
    std::string change = watchesDesktop() ? desktopChange() : std::string();
    std::optional<StopWhy> hit = breakpointsHit(kind);
    for (const SetValue& set : setValues_)
        if (set.at == position_) setAsSetWould(*interpreter_, set.name, set.value);
    giveAnswersAt(position_);
    if (mode_ == Mode::scouting) {
        if (position_ >= scoutLimit_) {
            replayTo(replayTarget_, replayReason_);
            resume_ = false;
        } else if (hit) {
            replayTarget_ = position_;
            replayReason_ = "breakpoint";
        }
        return;
    }
    if (mode_ == Mode::replaying) {
        if (position_ < replayTarget_) return;
        mode_ = Mode::running;
        sentLines_ = run_->transcript().size();
        waitWhileStopped({replayReason_, "", {}});
        return;
    }
    if (kind == Checkpoint::lineStarts) sendTranscript(false);
    lookThenStop(kind, what, change, hit ? &*hit : nullptr);
}

// Something may stop the script at a line's start, or has to be done there, beside a request
// that comes while it runs: the entry, a breakpoint, a filter, a pause asked for, the virtual
// time to run until, a value set or an answer given to be given again.
bool DapSession::stopsArmed() const {
    return (lineStartCount_ == 1 && launch_->stopOnEntry) || !breakpoints_.empty() || !dataBreakpoints_.empty() ||
           watchesDesktop() || pauseAsked_ || (launch_->runUntilMs && !runUntilDone_) || !setValues_.empty() ||
           !givenAnswers_.empty();
}

// The requests that came while the script runs are looked at every few milliseconds; then the
// script stops here if anything asks it to.
void DapSession::lookThenStop(Checkpoint kind, const std::string& what, const std::string& change,
                              const StopWhy* breakpoint) {
    if (position_ % inputLookEvery == 0 && inputLookDue()) {
        if (kind == Checkpoint::lineStarts && lastInputLook_ - lastOutput_ >= outputPause) sendTranscript(true);
        lookAtInput();
    }
    if (ended_) return;
    if (std::optional<StopWhy> stop = stopHere(kind, what, change, breakpoint)) {
        // Only at a line's start is the transcript whole; within a line its effects are pending.
        if (kind == Checkpoint::lineStarts) sendTranscript(true);
        waitWhileStopped(*stop);
    }
}

// Why the script stops at this checkpoint, if it does.
std::optional<DapSession::StopWhy> DapSession::stopHere(Checkpoint kind, const std::string& what,
                                                        const std::string& change, const StopWhy* breakpoint) {
    if (kind == Checkpoint::lineStarts && lineStartCount_ == 1 && launch_->stopOnEntry) return StopWhy{"entry", "", {}};
    if (kind == Checkpoint::lineStarts && mode_ == Mode::stepping) return StopWhy{"step", "", {}};
    if (breakpoint) return *breakpoint;
    if (pauseAsked_) {
        pauseAsked_ = false;
        return StopWhy{"pause", "", {}};
    }
    if (kind == Checkpoint::boxOpen && (stopOnAnyBox_ || (errorBox_ && stopOnErrorBox_)))
        return StopWhy{"exception", what, {}};
    if (stopOnAnyBox_ && !dialogOpened_.empty()) return StopWhy{"exception", dialogOpened_, {}};
    if (!change.empty() && stopOnWindowChange_) return StopWhy{"exception", change, {}};
    std::uint64_t now = run_->desktop().nowMs;
    if (launch_->runUntilMs && !runUntilDone_ && now >= *launch_->runUntilMs) {
        runUntilDone_ = true;
        return StopWhy{"pause", "virtual time " + clockText(now) + " reached", {}};
    }
    return std::nullopt;
}

// The breakpoints and data breakpoints that stop the script at this checkpoint, their hits
// counted; none while there are none.
std::optional<DapSession::StopWhy> DapSession::breakpointsHit(Checkpoint kind) {
    if (breakpoints_.empty() && dataBreakpoints_.empty()) return std::nullopt;
    StopWhy why;
    bool stops = kind == Checkpoint::lineStarts && !breakpoints_.empty() &&
                 breakpointsStop(why, mode_ != Mode::running && mode_ != Mode::stepping);
    stops = dataBreakpointsStop(why) || stops;
    if (!stops) return std::nullopt;
    return why;
}

// Counts the hits of the breakpoints on the line about to run; true when one stops it there. A
// log point writes its message, expanded, and lets the line run; `quiet` (a replay) writes none.
bool DapSession::breakpointsStop(StopWhy& why, bool quiet) {
    bool stops = false;
    for (Breakpoint* breakpoint : breakpoints_.at(lineNumber_)) {
        if (!breakpoint->condition.empty() && !conditionHolds(*interpreter_, breakpoint->condition).value_or(false))
            continue;
        ++breakpoint->hits;
        if (breakpoint->hitCondition && !breakpoint->hitCondition->met(breakpoint->hits)) continue;
        if (!breakpoint->logMessage.empty()) {
            if (!quiet)
                output(mask(expandLine(*interpreter_, ShortString(breakpoint->logMessage)).str()) + "\n", "console");
            continue;
        }
        stops = true;
        why.reason = "breakpoint";
        why.breakpointIds.push_back(breakpoint->id);
    }
    return stops;
}

// The watched names that changed since the checkpoint before stop the script here; a line's
// breakpoint stopping it too keeps its reason.
bool DapSession::dataBreakpointsStop(StopWhy& why) {
    if (dataBreakpoints_.empty()) return false;
    std::vector<DataChange> changes = dataBreakpoints_.look(*interpreter_, position_ == 1);
    if (changes.empty()) return false;
    if (why.breakpointIds.empty()) why.reason = "data breakpoint";
    for (const DataChange& change : changes) {
        why.breakpointIds.push_back(change.id);
        if (why.description.empty())
            why.description = change.name + " changed from " + quoted(change.from) + " to " + quoted(change.to);
    }
    return true;
}

// A replay gives the open boxes the answers the user gave them where they were given.
void DapSession::giveAnswersAt(std::uint64_t position) {
    for (const GivenAnswer& given : givenAnswers_)
        if (given.at == position) run_->answerNext(given.answer);
}

bool DapSession::inputLookDue() {
    auto now = std::chrono::steady_clock::now();
    if (now - lastInputLook_ < inputLookPause) return false;
    lastInputLook_ = now;
    return true;
}

// Requests that come while the script runs: a pause, new breakpoints, a disconnect.
void DapSession::lookAtInput() {
    while (!ended_ && channel_.inputWaiting()) {
        std::optional<Json> request = nextRequest();
        if (request) handle(*request);
    }
}

void DapSession::waitWhileStopped(const StopWhy& why) {
    Json body = {{"reason", why.reason}, {"threadId", 1}, {"allThreadsStopped", true}};
    if (!why.description.empty()) body["description"] = mask(why.description);
    if (!why.breakpointIds.empty()) body["hitBreakpointIds"] = why.breakpointIds;
    event("stopped", body);
    stopped_ = true;
    resume_ = false;
    while (!resume_ && !ended_) {
        std::optional<Json> request = nextRequest();
        if (request) handle(*request);
    }
    stopped_ = false;
}

// The run is left to end as at the time limit, without another stop or message.
void DapSession::abandonRun() {
    if (!run_ || !interpreter_) return;
    mode_ = Mode::abandoning;
    interpreter_->state.exitRequested = true;
    interpreter_->state.waitAborted = true;
    run_->closeProgram();
}

// The transcript goes out in batches, so that a long run is not slowed by a message per line;
// `all` sends what is left now (before a stop, at the end). Nothing reads a line of a debugged
// run again once it is sent (a session checks no expectations and writes no transcript file, and
// a replay writes a transcript of its own), so the transcript then forgets them: a long run holds
// no more of it than a batch, and the copies made for stepping back are copies of less.
void DapSession::sendTranscript(bool all) {
    Transcript& lines = run_->transcript();
    std::size_t count = lines.size();
    if (count == sentLines_ || (!all && count - sentLines_ < outputBatch)) return;
    if (masksNothing()) { // the same for every line: nothing runs while they go
        outputBytes(lines.text(sentLines_, count));
    } else {
        outputText_.clear();
        for (std::size_t at = sentLines_; at < count; ++at) {
            outputText_ += mask(std::string(lines.line(at)));
            outputText_ += '\n';
        }
        output(outputText_);
    }
    lines.forgetRead();
    sentLines_ = 0;
    lastOutput_ = std::chrono::steady_clock::now();
}

// Back to the line before: the start of this line when the script stopped within it.
void DapSession::stepBack(const Json& request) {
    std::uint64_t target = lastLineStart_ < position_ ? lastLineStart_ : lineStartBefore_;
    if (target == 0) {
        refuse(request, "the script is at its first line: there is no line before");
        return;
    }
    answer(request);
    replayTo(target, "step");
}

// Back to the last checkpoint before this one where a breakpoint stops the script, or to the
// first line when there is none: a first replay finds it, a second stops there.
void DapSession::reverseContinue(const Json& request) {
    if (lineStartCount_ == 0) {
        refuse(request, "the script has run no line yet");
        return;
    }
    answer(request);
    scoutLimit_ = position_;
    replayTarget_ = firstLineStart_;
    replayReason_ = "entry";
    abandonRun();
    pending_ = Mode::scouting;
    resume_ = true;
}

void DapSession::replayTo(std::uint64_t target, const std::string& reason) {
    replayTarget_ = target;
    replayReason_ = reason;
    std::vector<SetValue> kept;
    for (const SetValue& set : setValues_)
        if (set.at <= target) kept.push_back(set);
    setValues_ = std::move(kept);
    std::vector<GivenAnswer> answers;
    for (const GivenAnswer& given : givenAnswers_)
        if (given.at < target) answers.push_back(given);
    givenAnswers_ = std::move(answers);
    if (std::optional<Snapshots::Copy> copy = snapshots_.before(target)) snapshots_.handOver(*copy, handOverMessage());
    abandonRun();
    pending_ = Mode::replaying;
    resume_ = true;
}

namespace {

// Texts of the script's bytes travel as hex: the message is JSON, which takes UTF-8 only.
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string unhex(const std::string& text) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < text.size(); at += 2)
        bytes += static_cast<char>(std::stoi(text.substr(at, 2), nullptr, 16));
    return bytes;
}

} // namespace

// What a woken copy needs that changed since it was made: the replay's goal, the values and
// answers the user gave, the filters, the copies there are, the protocol's numbering and the
// input read but not yet taken. The breakpoints are the copy's own: a change forgets the copies.
std::string DapSession::handOverMessage() {
    Json values = Json::array(), answers = Json::array(), filters = Json::array();
    for (const SetValue& set : setValues_)
        values.push_back({{"at", set.at}, {"name", hex(set.name)}, {"value", hex(set.value)}});
    for (const GivenAnswer& given : givenAnswers_)
        answers.push_back(
            {{"at", given.at}, {"kind", static_cast<int>(given.answer.kind)}, {"value", hex(given.answer.value)}});
    for (const std::string& filter : exceptionFilters_)
        filters.push_back(filter);
    Json message = {{"target", replayTarget_},
                    {"reason", replayReason_},
                    {"seq", seq_},
                    {"values", values},
                    {"answers", answers},
                    {"filters", filters},
                    {"copies", snapshots_.list()},
                    {"unread", hex(channel_.unread())},
                    {"runUntilDone", runUntilDone_}};
    return message.dump();
}

void DapSession::takeOver(const std::string& text) {
    Json message = Json::parse(text);
    replayTarget_ = message["target"].get<std::uint64_t>();
    replayReason_ = message["reason"].get<std::string>();
    seq_ = message["seq"].get<int>();
    setValues_.clear();
    for (const Json& set : message["values"])
        setValues_.push_back({set["at"].get<std::uint64_t>(), unhex(set["name"]), unhex(set["value"])});
    givenAnswers_.clear();
    for (const Json& given : message["answers"])
        givenAnswers_.push_back({given["at"].get<std::uint64_t>(),
                                 {static_cast<AnswerKind>(given["kind"].get<int>()), unhex(given["value"]), 0}});
    exceptionFilters_.clear();
    for (const Json& filter : message["filters"])
        exceptionFilters_.insert(filter.get<std::string>());
    // A copy made while no filter watched the desktop looks at it again at the checkpoint it
    // was made at, which its replay passes without asking what changed.
    filtersChanged();
    snapshots_.adopt(message["copies"]);
    channel_.setUnread(unhex(message["unread"]));
    runUntilDone_ = message["runUntilDone"].get<bool>();
    mode_ = Mode::replaying;
    pending_.reset();
    pauseAsked_ = stopped_ = resume_ = false;
}

} // namespace zemok::dry::dap
