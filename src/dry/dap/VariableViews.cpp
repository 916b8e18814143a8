/*
 * Builds the JSON for the editor's variables view. scopesJson names the four scopes with fixed
 * references, and variablesJson turns a reference back into a list built from the run's present
 * state. The desktop scope nests once more: three of its rows carry the references of the window,
 * program and print queue lists, which come back through the same switch. Nothing is cached here,
 * so each request reads the state afresh.
 */
#include "dry/dap/VariableViews.h"

#include "variables/BuiltinNames.h"
#include "variables/Expansion.h"

#include <cstdio>

namespace zemok::dry::dap {

namespace {

// A children value of 0 tells the editor that the row cannot be expanded; any other is the
// reference it sends back to fetch the rows beneath.
Json variable(const std::string& name, const std::string& value, int children = 0) {
    return {{"name", name}, {"value", value}, {"variablesReference", children}};
}

Json scriptVariables(Interpreter& interpreter, const Mask& mask) {
    Json list = Json::array();
    // The store may be absent, which the loop condition turns into an empty list.
    const VariableStore* store = interpreter.state.variables.get();
    for (std::size_t i = 0; store && i < store->count(); ++i) {
        const VariableEntry& entry = store->at(static_cast<int>(i));
        list.push_back(variable(mask(entry.name.str()), mask(entry.value.str())));
    }
    return list;
}

Json globals(DryRun& run, const Mask& mask) {
    Json list = Json::array();
    for (const auto& [name, value] : run.globals())
        list.push_back(variable(mask(name), mask(value)));
    return list;
}

// The names are fixed words and go out as they are; each value is evaluated anew, so it shows the
// state at the time of the request.
Json builtins(Interpreter& interpreter, const Mask& mask) {
    Json list = Json::array();
    for (std::string_view word : builtinNames) {
        std::string name(word);
        list.push_back(variable(name, mask(evaluateName(interpreter, name).str())));
    }
    return list;
}

std::string windowText(DryRun& run, const sim::SimWindow& window, const Mask& mask) {
    std::string text = quoted(window.caption) + " class " + window.className;
    if (window.handle == run.process().mainWindow) text += ", the script's own icon";
    text += window.visible ? (window.iconic ? ", iconic" : ", shown") : ", hidden";
    if (window.topmost) text += ", topmost";
    // The rectangle holds edges, so left 10 and right 110 are shown as a width of 100.
    text += " at " + std::to_string(window.rect.left) + "," + std::to_string(window.rect.top) + " sized " +
            std::to_string(window.rect.right - window.rect.left) + "x" +
            std::to_string(window.rect.bottom - window.rect.top);
    // Masking the finished text covers the caption and the class name in one pass.
    return mask(text);
}

Json windows(DryRun& run, const Mask& mask) {
    Json list = Json::array();
    int place = 1;
    for (const sim::SimWindow& window : run.desktop().windows)
        list.push_back(variable(std::to_string(place++), windowText(run, window, mask)));
    return list;
}

Json programs(DryRun& run, const Mask& mask) {
    Json list = Json::array();
    int place = 1;
    for (const auto& entry : run.watch().programsRunning())
        list.push_back(variable(std::to_string(place++), mask(quoted(entry.second))));
    return list;
}

// The jobs handed over and not yet gone from their printer's queue.
Json printQueue(DryRun& run, const Mask& mask) {
    Json list = Json::array();
    sim::SimDesktop& desktop = run.desktop();
    int place = 1;
    // A job that leaves exactly now counts as gone. The place grows only for jobs that are listed,
    // so the numbers run 1, 2, 3 without gaps.
    for (const sim::SimPrintJob& job : desktop.spooler.jobs)
        if (job.leavesAtMs > desktop.nowMs)
            list.push_back(
                variable(std::to_string(place++),
                         mask(quoted(job.title) + " to printer " + quoted(job.printer) + " (" +
                              std::to_string(job.data.size()) + " bytes), leaves at " + clockText(job.leavesAtMs))));
    return list;
}

std::string dateTimeText(const DateTime& t) {
    char text[32];
    // snprintf cuts the text at the buffer's size; a usual result such as 2024-03-05 09:07:02
    // takes 19 characters.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

Json desktop(DryRun& run, const Mask& mask) {
    sim::SimDesktop& desktop = run.desktop();
    // Counts by building the list itself, so the number shown follows the same rule as the rows
    // seen on expanding it.
    std::size_t queued = printQueue(run, mask).size();
    return Json::array(
        {variable("virtual clock",
                  clockText(desktop.nowMs) + " since the start, " + dateTimeText(desktop.dateTimeNow())),
         variable("windows", std::to_string(desktop.windows.size()) + " in Z order, topmost first", windowsList),
         variable("programs running", std::to_string(run.watch().programsRunning().size()), programsList),
         variable("print queue", std::to_string(queued) + " job(s)", printQueueList)});
}

} // namespace

Json scopesJson() {
    auto scope = [](const char* name, int reference, bool expensive) {
        return Json{{"name", name}, {"variablesReference", reference}, {"expensive", expensive}};
    };
    return Json::array({scope("Script variables", scriptScope, false), scope("Globals", globalsScope, false),
                        scope("Built-in names", builtinScope, false), scope("Desktop", desktopScope, false)});
}

Json variablesJson(DryRun& run, Interpreter& interpreter, int reference, const Mask& mask) {
    switch (reference) {
    case scriptScope: return scriptVariables(interpreter, mask);
    case globalsScope: return globals(run, mask);
    case builtinScope: return builtins(interpreter, mask);
    case desktopScope: return desktop(run, mask);
    case windowsList: return windows(run, mask);
    case programsList: return programs(run, mask);
    case printQueueList: return printQueue(run, mask);
    default: return Json::array();
    }
}

// The desktop and its lists are refused: their rows describe simulated state and are no names that
// SET could assign.
bool scopeTakesValues(int reference) {
    return reference == scriptScope || reference == globalsScope || reference == builtinScope;
}

} // namespace zemok::dry::dap
