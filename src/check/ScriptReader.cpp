/*
 * Turns an open file into a CheckedScript. The head of the file decides whether it is a script at
 * all, a scan of the encoding decides how lines are decoded, and then each line gets its number,
 * role, statements and IF shapes. Failures are not thrown but set as flags on the result, which
 * keeps the lines read before them.
 */
#include "check/ScriptReader.h"

#include "base/ScriptFile.h"
#include "files/FileType.h"

namespace zemok::check {

namespace {

// The keyword comes from the matched table row if there is one, otherwise from a comparison
// operator found in the text. With neither, it stays as IfShape starts it, which leaves the
// malformed condition to be judged by wellFormed.
IfShape shapeOf(const Statement& statement, const std::optional<Statement>& thenPart) {
    const ConditionShape& condition = statement.condition;
    IfShape shape;
    shape.notFlag = statement.notFlag;
    shape.row = condition.keyword;
    if (condition.keyword)
        shape.keyword = std::string(condition.keyword->keyword);
    else if (comparisonAt(condition.text) != std::string_view::npos)
        shape.keyword = std::string(comparisonOperator);
    shape.condition = condition.text.str();
    shape.wellFormed = condition.wellFormed;
    shape.thenPart = thenPart;
    return shape;
}

// Each IF among the statements, with the statement after it as its then-part.
void readIfs(CheckedLine& line) {
    // Nested IFs each get an entry: for an IF, a second IF and a command, the first has the second
    // IF as its then-part and the second has the command. An IF that ends the line has none.
    for (std::size_t i = 0; i < line.statements.size(); ++i) {
        if (line.statements[i].parsed.command != CommandId::IF) continue;
        std::optional<Statement> then;
        if (i + 1 < line.statements.size()) then = line.statements[i + 1];
        line.ifs.push_back(shapeOf(line.statements[i], then));
    }
}

} // namespace

// The word as written in the script, not in upper case; empty for lines that hold no command.
std::string commandWordOf(const Statement& statement) {
    CommandId id = statement.parsed.command;
    if (id == CommandId::ProgramLine || id == CommandId::CommentLine || id == CommandId::LabelLine) return "";
    std::string line = statement.parsed.line.str();
    return line.substr(0, commandWordEnd(line));
}

CheckedScript readCheckedScript(std::unique_ptr<InputFile> file, Environment& ansi) {
    CheckedScript script;
    std::optional<std::string> type = readFileHeadType(*file);
    // The type check consumed the first bytes, so the file must go back to its start before the
    // lines are read.
    if (!type || !file->rewind()) {
        script.readFailed = true;
        return script;
    }
    script.fileType = *type;
    // Another type returns with no lines and without readFailed, so a caller tells this case by
    // fileType.
    if (script.fileType != "TXT") return script;
    ScriptFile reader(std::move(file));
    // A script saved as UTF-8 is read as the interpreter reads it: its byte-order mark skipped,
    // its lines in the ANSI code page.
    ScriptEncodingScan scan;
    if (!reader.scanEncoding(scan)) {
        script.readFailed = true;
        return script;
    }
    const bool utf8 = scan.isUtf8();
    if (utf8) reader.readAsUtf8(ansi);
    LineRoles roles;
    ShortString text;
    while (!reader.atEnd()) {
        // Tested only while input is left, so a script of exactly maxCheckedLines lines is not
        // marked as cut short.
        if (script.lines.size() == maxCheckedLines) {
            script.cutShort = true;
            break;
        }
        if (!reader.readLine(text)) {
            (utf8 ? script.notInCodePage : script.readFailed) = true;
            break;
        }
        CheckedLine line;
        line.number = script.lines.size() + 1;
        line.text = text.str();
        line.length = reader.lastLineLength();
        // The roles depend on the lines before, as in an open MESSAGE block, so every line must
        // pass here once and in order. The call also fills the statements that readIfs needs next.
        line.role = roles.next(text, line.statements);
        readIfs(line);
        script.lines.push_back(std::move(line));
    }
    if (roles.openBlock()) script.openBlock = roles.openBlock();
    return script;
}

} // namespace zemok::check
