// The sections of what else acts on the stage: programs, other programs' windows, the network,
// the user's answers and the things the user does at given times.
#include "dry/ScenarioSections.h"

namespace zemok::dry {

namespace {

// Turns the scenario's sections about other actors into entries of the Scenario. Each reader gets
// one parsed section. Those with a fixed set of keys hand readSettings a table of lambdas that
// write into a local record or straight into the scenario, while the network, answers and events
// readers walk the entries themselves, since their keys are names or may repeat. Checks that need
// the whole section run after its entries are read, and only then is the record appended.
ValueSource sourceOf(const SectionInput& input, const IniEntry& entry) { return {input.file, entry}; }

// "5s C:\IN.TXT": the time, then the rest after one blank.
std::pair<std::uint64_t, std::string> timeAndRest(const ValueSource& source) {
    const std::string& value = source.entry.value;
    // A value with no blank, such as "10m" for close, is all time: substr takes up to npos and the
    // rest comes back empty.
    std::size_t blank = value.find_first_of(" \t");
    std::uint64_t at = durationValue(source, value.substr(0, blank));
    return {at, blank == std::string::npos ? std::string() : trimBlanks(value.substr(blank))};
}

} // namespace

// [program NOTEPAD.EXE]: a program the desktop can start, found by the name it is started with.
void readProgramSection(SectionInput& input, Scenario& scenario) {
    ProgramSetting setting;
    setting.file = input.section.argument;
    // The lambdas below write through this reference into setting, so setting must not be copied
    // into the scenario before readSettings has returned.
    sim::SimProgram& program = setting.program;
    readSettings(
        input,
        {
            {"runs",
             [&](const ValueSource& s) {
                 // In runsForMs 0 stands for "until closed", so a duration that comes out as 0 is
                 // reported as a bad value instead of silently meaning a program that never ends
                 // by itself.
                 program.runsForMs = lowerCase(s.entry.value) == "until closed" ? 0 : durationValue(s, s.entry.value);
                 if (program.runsForMs == 0 && lowerCase(s.entry.value) != "until closed")
                     badValue(s, "a program runs for a time above 0, or \"until closed\"");
             }},
            {"window", [&](const ValueSource& s) { program.windowCaption = s.entry.value; }},
            {"class", [&](const ValueSource& s) { program.windowClass = s.entry.value; }},
            {"window after", [&](const ValueSource& s) { program.windowAfterMs = durationValue(s, s.entry.value); }},
            {"close takes", [&](const ValueSource& s) { program.closeTakesMs = durationValue(s, s.entry.value); }},
            {"fails with",
             [&](const ValueSource& s) {
                 // The upper bound fits ShellExecute, which reports success by a value above 32; a
                 // larger number here could not be told from a program that started.
                 program.failWith = static_cast<int>(wholeNumberValue(s, s.entry.value, 0, 32));
             }},
            {"no process", [&](const ValueSource& s) { program.yieldsNoProcess = yesNoValue(s); }},
        });
    scenario.programs.push_back(setting);
}

// [window Caption]: a window of another program that opens (and perhaps closes) at given times,
// and perhaps goes when the run closes it.
void readWindowSection(SectionInput& input, Scenario& scenario) {
    WindowSetting window;
    window.caption = input.section.argument;
    readSettings(
        input,
        {
            {"class", [&](const ValueSource& s) { window.className = s.entry.value; }},
            {"opens", [&](const ValueSource& s) { window.opensAtMs = durationValue(s, s.entry.value); }},
            {"closes", [&](const ValueSource& s) { window.closesAtMs = durationValue(s, s.entry.value); }},
            {"close takes", [&](const ValueSource& s) { window.closeTakesMs = durationValue(s, s.entry.value); }},
        });
    // The keys may come in either order, so the two times can be compared only once all are read.
    // With opens = 10s, closes = 5s is refused, while equal times pass. Without "opens" the window
    // opens at 0, and without "closes" there is nothing to compare. The error names the section's
    // line because the fault lies between two entries.
    if (window.closesAtMs && *window.closesAtMs < window.opensAtMs)
        throw InputError(input.file, input.section.line,
                         "the window \"" + window.caption + "\" closes before it opens");
    scenario.windows.push_back(window);
}

// [network]: "available = no" for a machine without one; "F: = \\SERVER\SHARE" is connected at the start.
void readNetworkSection(SectionInput& input, Scenario& scenario) {
    // Local names are open-ended, so readSettings with its fixed table does not fit. A name given
    // again replaces the earlier connection.
    for (const IniEntry& entry : input.section.entries) {
        if (lowerCase(entry.key) == "available") {
            scenario.networkAvailable = yesNoValue(sourceOf(input, entry));
            continue;
        }
        // The map is keyed by the upper-case name, so "f:" and "F:" are one connection.
        std::string local = entry.key;
        for (char& ch : local)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (local.size() == 2 && local[1] == ':' && local[0] >= 'A' && local[0] <= 'Z')
            scenario.connections[local] = entry.value;
        else if (local.size() == 4 && (local.compare(0, 3, "LPT") == 0 || local.compare(0, 3, "COM") == 0))
            scenario.connections[local] = entry.value;
        else
            throw InputError(input.file, entry.line,
                             "[network] takes \"available\" or a local name such as F: or LPT1, not \"" + entry.key +
                                 "\"");
    }
}

// [share \\SERVER\DATA]: a network resource that can be connected, with its password.
void readShareSection(SectionInput& input, Scenario& scenario) {
    std::string password;
    readSettings(input, {{"password", [&](const ValueSource& s) { password = s.entry.value; }}});
    // A share without a "password" key is still entered, with an empty password.
    scenario.shares[input.section.argument] = password;
}

// [printer HP LaserJet]: a printer the spooler knows, listed in [devices] once it is asked.
void readPrinterSection(SectionInput& input, Scenario& scenario) {
    PrinterSetting printer{input.section.argument, ""};
    readSettings(input, {{"devices", [&](const ValueSource& s) { printer.devicesValue = s.entry.value; }}});
    // A missing key calls no handler, so only this check after reading catches it; "devices ="
    // with nothing behind it is refused too. The value is kept whole, driver and port together.
    if (printer.devicesValue.empty())
        throw InputError(input.file, input.section.line,
                         "[printer] needs \"devices = DRIVER,PORT\", for example HPPCL,LPT1:");
    scenario.printers.push_back(printer);
}

void readSpoolerSection(SectionInput& input, Scenario& scenario) {
    // Settings go straight into the scenario's own record, so a key left out keeps its default:
    // running, jobs staying 0 ms, none refused.
    SpoolerSetting& spooler = scenario.spooler;
    readSettings(input,
                 {
                     {"running", [&](const ValueSource& s) { spooler.running = yesNoValue(s); }},
                     {"jobs stay", [&](const ValueSource& s) { spooler.jobsStayMs = durationValue(s, s.entry.value); }},
                     {"refuses jobs", [&](const ValueSource& s) { spooler.refusesJobs = yesNoValue(s); }},
                 });
}

// The answers, in the order the boxes and dialogs will ask for them.
void readAnswersSection(SectionInput& input, Scenario& scenario) {
    for (const IniEntry& entry : input.section.entries) {
        std::string kind = lowerCase(entry.key);
        // Starts as a button and the chain below changes only the other kinds. The line is kept
        // with the answer so that it can be traced back to the scenario.
        Answer answer{AnswerKind::button, entry.value, entry.line};
        if (kind == "type")
            answer.kind = AnswerKind::text;
        else if (kind == "key")
            answer.kind = AnswerKind::key;
        else if (kind == "wait")
            answer.kind = AnswerKind::wait;
        else if (kind != "button")
            throw InputError(input.file, entry.line,
                             "an answer is \"button\", \"type\", \"key\" or \"wait\", not \"" + entry.key + "\"");
        // Only a button or key must be named. An empty "type" is allowed and means Enter alone.
        if ((answer.kind == AnswerKind::button || answer.kind == AnswerKind::key) && answer.value.empty())
            throw InputError(input.file, entry.line, "\"" + entry.key + "\" needs a name");
        scenario.answers.push_back(answer);
    }
}

// "drop = 5s C:\IN\ORDER.TXT", "menu = 1m 138", "close = 10m", "quit = 2h 3",
// "file = 30s C:\IN\ORDER.TXT one line", "delete = 1m C:\IN\ORDER.TXT".
void readEventsSection(SectionInput& input, Scenario& scenario) {
    static const std::map<std::string, EventKind> kinds = {
        {"drop", EventKind::drop},   {"menu", EventKind::menu},        {"quit", EventKind::quit},
        {"close", EventKind::close}, {"file", EventKind::fileWritten}, {"delete", EventKind::fileDeleted}};
    for (const IniEntry& entry : input.section.entries) {
        auto kind = kinds.find(lowerCase(entry.key));
        if (kind == kinds.end())
            throw InputError(input.file, entry.line,
                             "an event is drop, menu, close, quit, file or delete, not \"" + entry.key + "\"");
        ValueSource source = sourceOf(input, entry);
        auto [at, rest] = timeAndRest(source);
        // The argument starts as the unparsed rest; the cases below replace it with the checked
        // form for their kind.
        TimedEvent event{kind->second, at, rest, ""};
        // The whole rest is the file name here, blanks included, unlike file and delete, where the
        // name ends at the first blank.
        if (event.kind == EventKind::drop) event.argument = dosPathValue(source, rest);
        if (event.kind == EventKind::menu) event.argument = std::to_string(wholeNumberValue(source, rest, 1, 65535));
        // The exit code may be left out: "quit = 2h" gives "0", "quit = 2h 3" gives "3".
        if (event.kind == EventKind::quit)
            event.argument = std::to_string(wholeNumberValue(source, rest.empty() ? "0" : rest, -32768, 32767));
        if (event.kind == EventKind::close && !rest.empty()) badValue(source, "close takes only a time");
        if (event.kind == EventKind::fileWritten || event.kind == EventKind::fileDeleted) {
            // From "30s C:\IN\ORDER.TXT one line" the rest splits into the path C:\IN\ORDER.TXT
            // and the text "one line". Without text the file is written empty. For delete,
            // anything after the name is an error.
            std::size_t blank = rest.find_first_of(" \t");
            event.argument = dosPathValue(source, rest.substr(0, blank));
            if (blank != std::string::npos) event.text = trimBlanks(rest.substr(blank));
            if (event.kind == EventKind::fileDeleted && !event.text.empty())
                badValue(source, "delete takes a time and a file name");
        }
        // Events stay in the order written and are not sorted by time here.
        scenario.events.push_back(event);
    }
}

} // namespace zemok::dry
