#include "engine/LineRoles.h"

#include "base/TextOps.h"
#include "dialogs/MessageBlock.h"
#include "engine/IfCommand.h"

namespace zemok {

namespace {

// The parser trims blanks and tabs: the command begins after them.
std::size_t indentOf(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    return at;
}

LineRole roleInBlock(std::string_view text) {
    switch (blockLineKind(text)) {
    case BlockLine::end: return LineRole::blockEnd;
    case BlockLine::include: return LineRole::messageInclude;
    case BlockLine::text: break;
    }
    return LineRole::messageText;
}

LineRole roleOfCommandLine(CommandId id) {
    if (id == CommandId::CommentLine) return LineRole::comment;
    if (id == CommandId::LabelLine) return LineRole::label;
    return LineRole::command;
}

} // namespace

std::vector<LineStatement> readStatements(const ShortString& text) {
    std::vector<LineStatement> statements;
    LineStatement statement;
    statement.column = indentOf(text) + 1;
    statement.parsed.line = text;
    statement.parsed.parseLine(false);
    for (;;) {
        if (statement.parsed.command == CommandId::IF) {
            ParsedLine condition = statement.parsed;
            statement.notFlag = takeNotFlag(condition);
            statement.condition = readCondition(condition.argument);
        }
        statements.push_back(statement);
        const ConditionShape& shape = statement.condition;
        if (statement.parsed.command != CommandId::IF || !shape.wellFormed || shape.thenPart.empty()) return statements;
        LineStatement then;
        then.column = statement.column + statement.parsed.line.size() - shape.thenPart.size();
        then.parsed.line = shape.thenPart;
        then.parsed.parseLine(false);
        statement = then;
    }
}

LineRole LineRoles::next(const ShortString& text, std::vector<LineStatement>& statements) {
    ++lines_;
    statements.clear();
    if (openBlock_) {
        LineRole role = roleInBlock(text);
        if (role == LineRole::blockEnd) openBlock_ = 0;
        return role;
    }
    statements = readStatements(text);
    for (const LineStatement& statement : statements)
        if (statement.parsed.command == CommandId::MESSAGE) openBlock_ = lines_;
    return roleOfCommandLine(statements.front().parsed.command);
}

LineRole LineRoles::next(const ShortString& text) {
    std::vector<LineStatement> statements;
    return next(text, statements);
}

} // namespace zemok
