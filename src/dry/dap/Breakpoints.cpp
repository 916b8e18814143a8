/*
 * Turns the breakpoint entries of a request into records and counts-based stop rules that a run
 * can query line by line. Each entry is checked in turn for its line, condition and hit count, and
 * the first problem found becomes its message and leaves it without a line. Entries with a line
 * replace the stored list in one move, while those without are only reported back. A run then asks
 * for the breakpoints on its current line and raises their hit counters itself.
 */
#include "dry/dap/Breakpoints.h"

#include "dry/dap/Arguments.h"
#include "dry/dap/ScratchLine.h"
#include "dry/dap/ScriptBytes.h"

#include <climits>
#include <cmath>

namespace zemok::dry::dap {

// Expects the hit being judged to be counted already, so the first hit is 1. The test for a
// positive count keeps "% 0" from dividing by zero: it parses, but is never met.
bool HitCondition::met(int hits) const {
    switch (kind) {
    case Kind::atLeast: return hits >= count;
    case Kind::exactly: return hits == count;
    case Kind::above: return hits > count;
    case Kind::below: return hits < count;
    case Kind::atMost: return hits <= count;
    default: return count > 0 && hits % count == 0;
    }
}

std::optional<HitCondition> parseHitCondition(const std::string& text) {
    // Order matters, as the first symbol that fits wins: ">=" must precede ">", or ">= 5" would
    // leave "= 5" and be rejected. The empty symbol fits any text, so it comes last and makes a
    // bare "5" mean at least 5.
    static const std::pair<const char*, HitCondition::Kind> operators[] = {
        {">=", HitCondition::Kind::atLeast}, {"==", HitCondition::Kind::exactly}, {"<=", HitCondition::Kind::atMost},
        {">", HitCondition::Kind::above},    {"<", HitCondition::Kind::below},    {"%", HitCondition::Kind::every},
        {"=", HitCondition::Kind::exactly},  {"", HitCondition::Kind::atLeast}};
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    std::string rest = text.substr(start);
    for (const auto& [symbol, kind] : operators) {
        std::string op(symbol);
        if (rest.compare(0, op.size(), op) != 0) continue;
        std::string number = rest.substr(op.size());
        number.erase(0, number.find_first_not_of(' ') == std::string::npos ? number.size()
                                                                           : number.find_first_not_of(' '));
        while (!number.empty() && number.back() == ' ')
            number.pop_back();
        // Nine digits at most keep the value within an int, so std::stoi cannot overflow; signs
        // and inner spaces are refused too.
        if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return HitCondition{kind, std::stoi(number)};
    }
    return std::nullopt;
}

Breakpoint Breakpoints::make(const Json& request, const ScriptLines& lines) {
    Breakpoint breakpoint;
    // The number is taken before any check, so a rejected breakpoint has an id of its own as well.
    breakpoint.id = nextId_++;
    // A line is a whole number that fits the line counter (1e20 would not); one below 1 is
    // answered below as no line of the script.
    auto line = request.find("line");
    if (line != request.end() && !(line->is_number() && std::fabs(line->get<double>()) <= INT_MAX &&
                                   line->get<double>() == std::floor(line->get<double>()))) {
        breakpoint.message = "a breakpoint's line is a whole number from 1 on";
        return breakpoint;
    }
    breakpoint.requestedLine = request.value("line", 0);
    breakpoint.condition = bytesFromUtf8(textArgument(request, "condition"));
    breakpoint.logMessage = bytesFromUtf8(textArgument(request, "logMessage"));
    std::string hits = textArgument(request, "hitCondition");
    std::string problem = conditionProblem(breakpoint.condition);
    if (!breakpoint.condition.empty() && !problem.empty()) {
        breakpoint.message = problem;
        return breakpoint;
    }
    // The assignment inside the test keeps the parsed condition; text of spaces alone is not
    // empty, yet parses to none and is refused.
    if (!hits.empty() && !(breakpoint.hitCondition = parseHitCondition(hits))) {
        breakpoint.message = "a hit count is a number, or one after >=, ==, >, <, <= or %";
        return breakpoint;
    }
    const int requested = breakpoint.requestedLine;
    if (requested < 1) {
        breakpoint.message = "line " + std::to_string(requested) + " is no line of the script: lines count from 1";
        return breakpoint;
    }
    breakpoint.line = lines.runnableFrom(requested);
    if (!breakpoint.line)
        breakpoint.message = "no line runs from line " + std::to_string(requested) + " on";
    else if (*breakpoint.line != requested)
        breakpoint.message = "moved from line " + std::to_string(requested) + " (" +
                             describeRole(*lines.roleOf(requested)) + ") to line " + std::to_string(*breakpoint.line) +
                             ", the next line that runs";
    return breakpoint;
}

Json Breakpoints::set(const Json& arguments, const ScriptLines& lines, const std::string& refusal) {
    std::vector<Breakpoint> list; // the old ones stay when an argument is malformed
    Json answer = Json::array();
    const Json& requested = listArgument(arguments, "breakpoints");
    for (const Json& request : requested) {
        if (!request.is_object()) continue;
        Breakpoint breakpoint = make(request, lines);
        // A refusal overrides whatever make found; without a line the entry is answered as
        // unverified and not stored.
        if (!refusal.empty()) {
            breakpoint.line.reset();
            breakpoint.message = refusal;
        }
        answer.push_back(breakpointJson(breakpoint));
        if (breakpoint.line) list.push_back(breakpoint);
    }
    list_ = std::move(list);
    return answer;
}

// The pointers lead into list_, so they hold only until set replaces it. Several can share a line,
// for instance after moving to the same one.
std::vector<Breakpoint*> Breakpoints::at(int line) {
    std::vector<Breakpoint*> found;
    for (Breakpoint& breakpoint : list_)
        if (breakpoint.line == line) found.push_back(&breakpoint);
    return found;
}

void Breakpoints::resetHits() {
    for (Breakpoint& breakpoint : list_)
        breakpoint.hits = 0;
}

// An unverified breakpoint shows the line asked for, which is 0 when that was missing or no whole
// number.
Json breakpointJson(const Breakpoint& breakpoint) {
    Json json = {{"id", breakpoint.id},
                 {"verified", breakpoint.line.has_value()},
                 {"line", breakpoint.line.value_or(breakpoint.requestedLine)}};
    if (!breakpoint.message.empty()) json["message"] = breakpoint.message;
    return json;
}

} // namespace zemok::dry::dap
