#include "check/Rules.h"

#include "engine/ControlCommands.h"

#include <map>

namespace zemok::check {

namespace {

bool isLabel(const Statement& statement) { return statement.parsed.command == CommandId::LabelLine; }

// A label search parses every line, the lines of MESSAGE blocks too, so any line can be a label.
struct Labels {
    std::map<std::string, std::size_t> first; // name (upper case) -> the line that defines it first
    bool unknowable = false;                  // a label made of a reference may be any name
};

Labels collectLabels(const CheckedScript& script, Findings& findings) {
    Labels labels;
    for (const CheckedLine& line : script.lines) {
        std::optional<ShortString> label = labelDefinedBy(ShortString(line.text));
        if (!label) continue;
        std::string name = label->str();
        if (holdsReference(name)) {
            labels.unknowable = true;
            continue;
        }
        auto [at, isNew] = labels.first.emplace(name, line.number);
        if (!isNew)
            report(findings, line.number, 1, Severity::warning,
                   "the label :" + name + " is defined at line " + std::to_string(at->second) +
                       " already; GOTO always lands after the first",
                   "duplicate-label");
    }
    return labels;
}

// The label the author most likely meant: the name without a colon written before it, or one
// a slip away; "" when none is near.
std::string nearestLabel(const Labels& labels, const std::string& target) {
    if (target.size() > 1 && target[0] == ':' && labels.first.count(target.substr(1))) return target.substr(1);
    for (const auto& [name, line] : labels.first)
        if (oneSlipApart(name, target)) return name;
    return "";
}

void reportMissing(const CheckedLine& line, const Statement& statement, const Labels& labels, Findings& findings) {
    std::string target = statement.parsed.argumentUpper.str();
    std::string text = "no line defines the label :" + target +
                       "; this GOTO passes over every line and ends the script with \"Label not found\"";
    std::string near = nearestLabel(labels, target);
    if (!near.empty() && target[0] == ':') near = statement.parsed.argument.str().substr(1); // as written
    if (!near.empty() && target[0] == ':')
        text += ". The colon is part of the name here: GOTO " + target + " looks for a line :" + target +
                "; write GOTO " + near;
    else if (!near.empty())
        text += ". Did you mean " + near + "?";
    Finding& finding = report(findings, line.number, statement.column, Severity::error, text, "missing-label");
    std::size_t argumentAt = statement.column + statement.parsed.line.size() - statement.parsed.argument.size();
    if (!near.empty()) finding.fix = Fix{argumentAt, target.size(), near};
}

// A script cut short at the lines the checker reads may define the label past them.
void checkGotoTargets(const CheckedScript& script, const Labels& labels, Findings& findings) {
    if (labels.unknowable || script.cutShort) return;
    for (const CheckedLine& line : script.lines)
        for (const Statement& statement : line.statements) {
            if (statement.parsed.command != CommandId::GOTO) continue;
            std::string target = labelTargetOf(statement.parsed).str();
            if (holdsReference(target) || labels.first.count(target)) continue;
            reportMissing(line, statement, labels, findings);
        }
}

bool endsTheWay(const CheckedLine& line) {
    if (!readAsCommandLine(line.role) || line.statements.empty()) return false;
    CommandId id = line.statements.front().parsed.command;
    return id == CommandId::EXIT || id == CommandId::GOTO;
}

bool doesNothing(CommandId id) {
    return id == CommandId::CommentLine || id == CommandId::REM || id == CommandId::TripleSlash;
}

// After EXIT or a GOTO of its own (not a then-part), only a label can be reached again.
void checkReachable(const CheckedScript& script, Findings& findings) {
    std::size_t endedAt = 0; // the line that left the script; 0 while lines can run
    bool reported = false;
    for (const CheckedLine& line : script.lines) {
        if (readAsCommandLine(line.role) && !line.statements.empty()) {
            const Statement& statement = line.statements.front();
            if (isLabel(statement)) endedAt = 0;
            if (endedAt && !reported && !doesNothing(statement.parsed.command)) {
                report(findings, line.number, statement.column, Severity::warning,
                       "this line can never run: line " + std::to_string(endedAt) +
                           " leaves the script, and no label comes between",
                       "unreachable");
                reported = true;
            }
        }
        if (endedAt == 0 && endsTheWay(line)) {
            endedAt = line.number;
            reported = false;
        }
    }
}

} // namespace

void checkFlow(const CheckedScript& script, Findings& findings) {
    Labels labels = collectLabels(script, findings);
    checkGotoTargets(script, labels, findings);
    checkReachable(script, findings);
}

} // namespace zemok::check
