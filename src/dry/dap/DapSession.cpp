#include "dry/dap/DapSession.h"

#include "base/TextOps.h"
#include "dry/IniText.h"
#include "dry/dap/Arguments.h"
#include "dry/dap/ScratchLine.h"
#include "dry/dap/ScriptBytes.h"
#include "dry/dap/VariableViews.h"
#include "engine/LoggedLine.h"
#include "protocol/JsonString.h"
#include "variables/BuiltinNames.h"
#include "variables/ClockVariables.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

#include <filesystem>

namespace zemok::dry::dap {

namespace {

Json capabilities() {
    auto filter = [](const char* id, const char* label, const char* description) {
        return Json{{"filter", id}, {"label", label}, {"description", description}, {"default", false}};
    };
    return {{"supportsConfigurationDoneRequest", true},
            {"supportsConditionalBreakpoints", true},
            {"supportsHitConditionalBreakpoints", true},
            {"supportsLogPoints", true},
            {"supportsEvaluateForHovers", true},
            {"supportsSetVariable", true},
            {"supportsStepBack", true},
            {"supportsDataBreakpoints", true},
            {"supportsTerminateRequest", true},
            {"exceptionBreakpointFilters",
             Json::array({filter("errorBox", "Error boxes", "Stop while a box with a stop sign is open"),
                          filter("anyBox", "Any box or dialog", "Stop while any box is open, or once a dialog opened"),
                          filter("windowChange", "A window opens or closes",
                                 "Stop when a window of another program opens or closes")})}};
}

const char* const stoppedOnly[] = {"stackTrace", "scopes", "variables", "evaluate", "setVariable",     "continue",
                                   "next",       "stepIn", "stepOut",   "stepBack", "reverseContinue", "answerBox"};

bool needsStop(const std::string& command) {
    for (const char* name : stoppedOnly)
        if (command == name) return true;
    return false;
}

std::string arguments(const Json& request, const char* key) { return textArgument(argumentsOf(request), key); }

int number(const Json& request, const char* key) { return numberArgument(argumentsOf(request), key); }

// A member that is a text, or "" (a malformed message may have anything in its place).
std::string textMember(const Json& message, const char* key) {
    if (!message.is_object()) return "";
    auto found = message.find(key);
    return found != message.end() && found->is_string() ? found->get<std::string>() : "";
}

// A member's value without a copy of it: the editor's arguments may nest deeper than a copy,
// which recurses, can go. Null when it is missing.
const Json& memberOf(const Json& message, const char* key) {
    static const Json none;
    if (!message.is_object()) return none;
    auto found = message.find(key);
    return found != message.end() ? *found : none;
}

// The request's number and command, as far as it has them (a malformed one may have neither).
int requestSeq(const Json& request) {
    return request.is_object() && request.contains("seq") && request["seq"].is_number_integer()
               ? request["seq"].get<int>()
               : 0;
}

std::string requestCommand(const Json& request) { return textMember(request, "command"); }

} // namespace

// Responses and events draw on the one counter seq_, so outgoing messages are numbered in the
// order they are written; request_seq is what ties a response to its request.
void DapSession::answer(const Json& request, Json body) {
    channel_.write({{"seq", seq_++},
                    {"type", "response"},
                    {"request_seq", requestSeq(request)},
                    {"success", true},
                    {"command", requestCommand(request)},
                    {"body", std::move(body)}});
}

void DapSession::refuse(const Json& request, const std::string& message) {
    channel_.write({{"seq", seq_++},
                    {"type", "response"},
                    {"request_seq", requestSeq(request)},
                    {"success", false},
                    {"command", requestCommand(request)},
                    {"message", message},
                    {"body", {{"error", {{"id", 1}, {"format", message}, {"showUser", true}}}}}});
}

void DapSession::event(const std::string& name, Json body) {
    channel_.write({{"seq", seq_++}, {"type", "event"}, {"event", name}, {"body", std::move(body)}});
}

// The event as event() writes it (the serializer puts the keys in order), with the text, which
// may be hundreds of transcript lines, escaped in one pass straight into the message.
void DapSession::output(const std::string& text, const std::string& category) {
    startOutput(category);
    protocol::appendJsonString(message_, text);
    sendOutput();
}

// Transcript lines as the transcript holds them, bytes: text of ASCII only (which is UTF-8 as it
// is) is escaped straight from the transcript, any other made UTF-8 first.
void DapSession::outputBytes(std::string_view bytes) {
    startOutput("stdout");
    if (!protocol::appendAsciiJsonString(message_, bytes)) {
        outputText_.clear();
        appendUtf8FromBytes(outputText_, bytes);
        protocol::appendJsonString(message_, outputText_);
    }
    sendOutput();
}

void DapSession::startOutput(const std::string& category) {
    message_ = "{\"body\":{\"category\":";
    protocol::appendJsonString(message_, category);
    message_ += ",\"output\":";
}

void DapSession::sendOutput() {
    message_ += "},\"event\":\"output\",\"seq\":";
    message_ += std::to_string(seq_++);
    message_ += ",\"type\":\"event\"}";
    channel_.writeText(message_);
}

// A script's text as the editor is to see it: the secrets the run has met, and the passwords of
// the scenario's shares (which the run may not have met yet), masked; its bytes made UTF-8.
std::string DapSession::mask(const std::string& text) {
    // Before the first run there is no run_ to ask for the secrets it has met, so the text is
    // taken as it is.
    std::string masked = run_ ? run_->masked(text) : text;
    if (!launch_) return utf8FromBytes(masked);
    for (const auto& share : launch_->scenario.shares) {
        const std::string& password = share.second;
        // An empty password would be found at every position, and the mask would be inserted into
        // text that holds no secret.
        if (password.empty()) continue;
        for (std::size_t at = masked.find(password); at != std::string::npos; at = masked.find(password, at + 3))
            masked.replace(at, password.size(), maskedSecret);
    }
    return utf8FromBytes(masked);
}

// Nothing to mask: no secret met, no share with a password. A transcript line then goes out
// without the copies masking makes.
bool DapSession::masksNothing() {
    if (launch_)
        for (const auto& share : launch_->scenario.shares)
            if (!share.second.empty()) return false;
    return !run_ || run_->masksNothing();
}

// The next request; none once the input has ended or holds no more messages to read.
std::optional<Json> DapSession::nextRequest() {
    try {
        std::optional<Json> message = channel_.read();
        if (message) return message;
    } catch (const FramingError& error) {
        err_ << "zemok-dry: the debug adapter's input is no Debug Adapter Protocol: " << error.what()
             << "; the session ends\n";
        // Makes serve return exitBadInput; an input that simply ends leaves it unset and gives
        // exitDone.
        garbage_ = true;
    }
    // Set before returning none, because the loops in serve, lookAtInput and waitWhileStopped
    // ignore an empty result and leave only when they see this flag. The run is then abandoned so
    // that it does not go on without an editor.
    ended_ = true;
    abandonRun();
    return std::nullopt;
}

// Until the editor has launched a script and said its configuration is done.
bool DapSession::configure() {
    // The two flags may come in either order. An event of the script cannot occur here, since no
    // run exists until this returns true.
    while (!(launched_ && configured_)) {
        std::optional<Json> request = nextRequest();
        if (!request) return false;
        handle(*request);
        // A terminate before the first run ends the configuration too; serve then starts no run
        // and only answers requests until the editor disconnects.
        if (ended_ || terminated_) return false;
    }
    return true;
}

void DapSession::handle(const Json& request) {
    if (textMember(request, "type") != "request" || !memberOf(request, "command").is_string()) {
        refuse(request, "a message that is no request: it needs \"type\": \"request\" and a \"command\"");
        return;
    }
    std::string command = request["command"].get<std::string>();
    try {
        if (command == "initialize")
            answer(request, capabilities());
        else if (command == "launch")
            launch(request);
        else if (command == "setBreakpoints")
            setBreakpoints(request);
        else if (command == "setExceptionBreakpoints")
            setExceptionBreakpoints(request);
        else if (command == "dataBreakpointInfo")
            answer(request, DataBreakpoints::info(argumentsOf(request)));
        else if (command == "setDataBreakpoints")
            setDataBreakpoints(request);
        else if (command == "configurationDone") {
            configured_ = true;
            answer(request);
        } else if (command == "threads")
            answer(request, {{"threads", Json::array({{{"id", 1}, {"name", "script"}}})}});
        else if (command == "pause") {
            pauseAsked_ = !stopped_ && run_ != nullptr;
            answer(request);
        } else if (command == "terminate") {
            terminate(request);
        } else if (command == "disconnect") {
            answer(request);
            ended_ = true;
            abandonRun();
        } else if (needsStop(command)) {
            if (!stopped_)
                refuse(request, run_ ? "the script is not stopped" : "the script is not running");
            else
                handleStopped(command, request);
        } else
            refuse(request, "unknown request \"" + command + "\"");
    } catch (const ArgumentError& error) {
        refuse(request, "the arguments of \"" + command + "\" are malformed: " + error.what());
    } catch (const Json::exception&) { // never the library's words: they name no argument
        refuse(request, "the arguments of \"" + command + "\" are malformed");
    } catch (const std::exception& error) {
        refuse(request, std::string("zemok-dry: ") + error.what());
    }
}

void DapSession::handleStopped(const std::string& command, const Json& request) {
    if (command == "stackTrace")
        answer(request, stackTrace());
    else if (command == "scopes")
        answer(request, {{"scopes", scopesJson()}});
    else if (command == "variables")
        answer(request, {{"variables", variablesJson(*run_, *interpreter_, number(request, "variablesReference"),
                                                     [this](const std::string& text) { return mask(text); })}});
    else if (command == "evaluate")
        evaluate(request);
    else if (command == "setVariable")
        setVariable(request);
    else if (command == "stepBack")
        stepBack(request);
    else if (command == "reverseContinue")
        reverseContinue(request);
    else if (command == "answerBox")
        answerOpenBox(request);
    else if (command == "stepOut")
        refuse(request, "a script has no routine to step out of");
    else {
        answer(request, command == "continue" ? Json{{"allThreadsContinued", true}} : Json::object());
        mode_ = command == "continue" ? Mode::running : Mode::stepping;
        resume_ = true;
    }
}

// The run ends at once, as at its time limit, with nothing written back; the editor is told, and
// disconnects when it will.
void DapSession::terminate(const Json& request) {
    answer(request);
    // A repeated terminate is answered and changes nothing more.
    if (terminated_) return;
    terminated_ = true;
    pending_.reset();
    resume_ = true;
    // With a run under way, serve sends the event after the run has unwound, and leaves its loop
    // before finish, which is where writing back happens. Without one, the event has to be sent
    // here.
    if (interpreter_)
        abandonRun();
    else
        event("terminated");
}

void DapSession::launch(const Json& request) {
    if (launched_) {
        refuse(request, "a script is launched already");
        return;
    }
    try {
        LaunchSettings settings = readLaunchSettings(argumentsOf(request));
        Scenario probeScenario = settings.scenario;
        DryRun probe(probeScenario);
        const sim::SimFile* script = probe.desktop().file(settings.placed.dosName);
        if (!script) throw InputError(settings.placed.dosName, 0, "no such script on the simulated drives");
        scriptLines_ = ScriptLines(probe.openScript(settings.placed.dosName), probe.process().platform().environment);
        launch_ = std::move(settings);
    } catch (const Json::exception&) {
        refuse(request, "zemok-dry: the launch arguments are malformed");
        return;
    } catch (const std::exception& error) {
        std::string message = error.what();
        refuse(request, message.rfind("zemok-dry:", 0) == 0 ? message : "zemok-dry: " + message);
        return;
    }
    launched_ = true;
    answer(request);
    event("initialized");
}

void DapSession::setBreakpoints(const Json& request) {
    std::string refusal;
    if (!launch_) {
        refusal = "launch the script first";
    } else {
        std::string path = textArgument(objectArgument(argumentsOf(request), "source"), "path");
        std::error_code error;
        std::string canonical = path.empty() ? "" : std::filesystem::weakly_canonical(path, error).string();
        if (canonical != launch_->hostPath || launch_->hostPath.empty())
            refusal = "this session debugs " +
                      (launch_->hostPath.empty() ? launch_->placed.dosName : launch_->hostPath) + " only";
    }
    Json states = breakpoints_.set(argumentsOf(request), scriptLines_, refusal);
    snapshots_.forgetAll(); // their hits were counted for the old breakpoints
    answer(request, {{"breakpoints", states}});
}

void DapSession::setExceptionBreakpoints(const Json& request) {
    exceptionFilters_.clear();
    Json states = Json::array();
    const Json& args = argumentsOf(request);
    for (const Json& filter : listArgument(args, "filters")) {
        std::string name = filter.is_string() ? filter.get<std::string>() : "";
        bool known = name == "errorBox" || name == "anyBox" || name == "windowChange";
        if (known) exceptionFilters_.insert(name);
        Json state = {{"verified", known}};
        if (!known) state["message"] = "no such filter: errorBox, anyBox or windowChange";
        states.push_back(state);
    }
    filtersChanged();
    answer(request, {{"breakpoints", states}});
}

void DapSession::setDataBreakpoints(const Json& request) {
    snapshots_.forgetAll(); // their hits were counted for the old ones
    Json states = dataBreakpoints_.set(argumentsOf(request), interpreter_, breakpoints_.nextId());
    answer(request, {{"breakpoints", states}});
}

// The answer to the box or message dialog open now, given in place of the scenario's next one:
// {"button": "Retry"}, {"text": "C:\\NOTES"} (typed, then Enter), {"key": "Y"}.
void DapSession::answerOpenBox(const Json& request) {
    const Json& args = argumentsOf(request);
    bool dialogOpen = !run_->process().openDialogs.empty();
    if (!openBoxStyle_ && !dialogOpen) {
        refuse(request, "no box is open: answerBox answers the box or message the script shows now");
        return;
    }
    Answer reply;
    int kinds = 0;
    const std::pair<const char*, AnswerKind> keys[] = {
        {"button", AnswerKind::button}, {"text", AnswerKind::text}, {"key", AnswerKind::key}};
    for (const auto& [key, kind] : keys)
        if (given(args, key)) {
            reply.kind = kind;
            reply.value = bytesFromUtf8(textArgument(args, key));
            ++kinds;
        }
    if (kinds != 1) {
        refuse(request, "answerBox takes one of \"button\", \"text\" and \"key\"");
        return;
    }
    if (openBoxStyle_) {
        std::vector<std::string> buttons = boxButtons(*openBoxStyle_);
        std::string list;
        bool fits = false;
        for (const std::string& button : buttons) {
            list += (list.empty() ? "" : ", ") + button;
            fits = fits || (reply.kind == AnswerKind::button && lowerCase(button) == lowerCase(reply.value));
        }
        if (!fits) {
            refuse(request,
                   "this box has the buttons " + list + ": answer with {\"button\": \"" + buttons.front() + "\"}");
            return;
        }
    }
    run_->answerNext(reply);
    givenAnswers_.push_back({position_, reply});
    snapshots_.forgetAfter(position_);
    answer(request);
}

Json DapSession::stackTrace() {
    Json frame = {{"id", 1},
                  {"name", lineNumber_ ? mask(lineText_.str()) : "before the first line"},
                  {"line", lineNumber_},
                  {"column", 1}};
    Json source = {{"name", launch_->placed.dosName}};
    if (!launch_->hostPath.empty()) source["path"] = launch_->hostPath;
    frame["source"] = source;
    return {{"stackFrames", Json::array({frame})}, {"totalFrames", 1}};
}

// A command line (a command word with its argument) is shown expanded and not run (a program's
// line cannot be told from a text, and is expanded as one);
// any other text with "%" is expanded as a script line would be; any other is a name's value. A
// hover asks only for values. Nothing is changed either way.
void DapSession::evaluate(const Json& request) {
    std::string expression = bytesFromUtf8(arguments(request, "expression"));
    std::size_t first = expression.find_first_not_of(' '), last = expression.find_last_not_of(' ');
    std::string trimmed = first == std::string::npos ? "" : expression.substr(first, last - first + 1);
    std::string value;
    if (std::optional<std::string> line = commandLine(trimmed); line && arguments(request, "context") != "hover")
        value = *line + "  (a command line: evaluate shows it expanded and runs nothing)";
    else if (expression.find('%') != std::string::npos)
        value = expandLine(*interpreter_, ShortString(expression)).str();
    else
        value = evaluateName(*interpreter_, trimmed).str();
    answer(request, {{"result", mask(value)}, {"variablesReference", 0}});
}

// The text expanded, when it is a command's line that would do something if it ran.
std::optional<std::string> DapSession::commandLine(const std::string& text) {
    ParsedLine parsed;
    parsed.line = expandLine(*interpreter_, ShortString(text));
    parsed.parseLine(false);
    if (parsed.firstBlank == 0 || parsed.command == CommandId::ProgramLine ||
        parsed.command == CommandId::CommentLine || parsed.command == CommandId::LabelLine)
        return std::nullopt;
    return parsed.line.str();
}

// SET's own rules give the value; a built-in name that SET cannot change, or a time or date the
// clock refuses, is refused here instead of being dropped without a word.
void DapSession::setVariable(const Json& request) {
    if (!scopeTakesValues(number(request, "variablesReference"))) {
        refuse(request, "the desktop is read only here: change it in the scenario");
        return;
    }
    std::string name = bytesFromUtf8(arguments(request, "name")), value = bytesFromUtf8(arguments(request, "value"));
    if (name.empty() || name.find('=') != std::string::npos) {
        refuse(request, "no such name: \"" + name + "\"");
        return;
    }
    NameKind kind = kindOfName(name);
    if (kind == NameKind::stored && builtinValue(*interpreter_, upperCase(name))) {
        refuse(request, mask(name) + " is a built-in name: a script cannot set it");
        return;
    }
    if (kind == NameKind::clock) {
        std::string text = trimRightChar(trimLeftChar(ShortString(value), ' '), ' ').str();
        bool time = equalsIgnoringCase(name, "$TIME");
        if (!(time ? setClockTime(interpreter_->platform, text) : setClockDate(interpreter_->platform, text))) {
            refuse(request, std::string(time ? "$TIME takes a time h:m:s" : "$DATE takes a date month/day/year") +
                                ", which the clock accepts: not \"" + mask(text) + "\"");
            return;
        }
    } else {
        setAsSetWould(*interpreter_, name, value);
    }
    setValues_.push_back({position_, name, value});
    snapshots_.forgetAfter(position_);
    answer(request, {{"value", mask(evaluateName(*interpreter_, name).str())}, {"variablesReference", 0}});
}

} // namespace zemok::dry::dap
