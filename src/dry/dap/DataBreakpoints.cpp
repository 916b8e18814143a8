/*
 * Decides which script variables can be watched, keeps the list of those that are, and compares
 * their values from one look to the next. info() offers the upper-cased name as the dataId; set()
 * takes such ids back, checks them again and replaces the whole list; look() then returns the
 * changes worth a stop. Each entry carries its last value and hit count between looks, so
 * replacing the list drops the old counts.
 */
#include "dry/dap/DataBreakpoints.h"

#include "base/TextOps.h"
#include "dry/dap/Arguments.h"
#include "dry/dap/ScratchLine.h"
#include "dry/dap/ScriptBytes.h"
#include "dry/dap/VariableViews.h"
#include "variables/BuiltinNames.h"
#include "variables/Expansion.h"
#include "variables/SetVariable.h"

namespace zemok::dry::dap {

namespace {

// Why `name` cannot be watched; "" when it can.
std::string unwatchable(const std::string& name) {
    if (name.empty() || name.find('=') != std::string::npos || name.find(' ') != std::string::npos)
        return "no such name: \"" + name + "\"";
    NameKind kind = kindOfName(name);
    if (kind == NameKind::iniReference) return "an INI value is a file's: watch it in the scenario's expectations";
    if (kind == NameKind::clock) return "the clock changes all the time: use runUntil";
    for (std::string_view builtin : builtinNames)
        if (equalsIgnoringCase(name, builtin)) return name + " is a built-in name: only variables can be watched";
    return "";
}

} // namespace

Json DataBreakpoints::info(const Json& arguments) {
    std::string name = bytesFromUtf8(textArgument(arguments, "name"));
    int reference = numberArgument(arguments, "variablesReference", scriptScope);
    std::string problem = reference == scriptScope || reference == globalsScope
                              ? unwatchable(name)
                              : "only script variables and globals can be watched";
    // A refusal is still a successful answer: the null dataId says the name cannot be watched, the
    // description why.
    if (!problem.empty()) return {{"dataId", nullptr}, {"description", problem}};
    std::string upper = upperCase(name).str();
    return {{"dataId", utf8FromBytes(upper)},
            {"description", "stop when " + utf8FromBytes(upper) + " changes"},
            {"accessTypes", Json::array({"write"})},
            {"canPersist", true}};
}

Json DataBreakpoints::set(const Json& arguments, Interpreter* interpreter, int& nextId) {
    std::vector<DataBreakpoint> list;
    Json answer = Json::array();
    for (const Json& request : listArgument(arguments, "breakpoints")) {
        if (!request.is_object()) continue;
        DataBreakpoint breakpoint;
        // The counter is the caller's, and a refused entry uses up a number too, so its state has
        // an id of its own.
        breakpoint.id = nextId++;
        breakpoint.name = upperCase(bytesFromUtf8(textArgument(request, "dataId"))).str();
        breakpoint.condition = bytesFromUtf8(textArgument(request, "condition"));
        std::string access = textArgument(request, "accessType", "write");
        std::string hits = textArgument(request, "hitCondition");
        std::string problem = unwatchable(breakpoint.name);
        if (problem.empty() && access != "write") problem = "a script's variables can be watched for a change only";
        if (problem.empty() && !breakpoint.condition.empty()) problem = conditionProblem(breakpoint.condition);
        // The assignment is meant: the parsed condition is kept, and an empty result refuses the
        // entry.
        if (problem.empty() && !hits.empty() && !(breakpoint.hitCondition = parseHitCondition(hits)))
            problem = "a hit count is a number, or one after >=, ==, >, <, <= or %";
        Json state = {{"id", breakpoint.id}, {"verified", problem.empty()}};
        if (!problem.empty()) state["message"] = problem;
        answer.push_back(state);
        if (!problem.empty()) continue;
        // Today's value is the baseline, so only later changes count; without an interpreter, the
        // first look takes it.
        if (interpreter) breakpoint.lastValue = evaluateName(*interpreter, breakpoint.name).str();
        list.push_back(breakpoint);
    }
    // Replaced only once every entry is read: an exception on the way leaves the old list in
    // force.
    list_ = std::move(list);
    return answer;
}

std::vector<DataChange> DataBreakpoints::look(Interpreter& interpreter, bool firstLook) {
    std::vector<DataChange> changes;
    for (DataBreakpoint& breakpoint : list_) {
        std::string now = evaluateName(interpreter, breakpoint.name).str();
        // The first look only zeroes the counts and takes baselines; it reports nothing.
        if (firstLook) breakpoint.hits = 0;
        if (firstLook || now == breakpoint.lastValue) {
            breakpoint.lastValue = now;
            continue;
        }
        std::string before = breakpoint.lastValue;
        // Moved on before the condition is tested: a change from 1 to 2 that fails it is used up,
        // and is not reported later if the condition comes true while the value stays 2.
        breakpoint.lastValue = now;
        if (!breakpoint.condition.empty() && !conditionHolds(interpreter, breakpoint.condition).value_or(false))
            continue;
        // Only changes whose condition held are counted: with ">=3", two such changes pass
        // silently and the third is reported.
        ++breakpoint.hits;
        if (breakpoint.hitCondition && !breakpoint.hitCondition->met(breakpoint.hits)) continue;
        changes.push_back({breakpoint.id, breakpoint.name, before, now});
    }
    return changes;
}

} // namespace zemok::dry::dap
