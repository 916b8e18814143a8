#include "check/ScriptReader.h"

#include "base/ScriptFile.h"
#include "check/ConditionProbe.h"
#include "files/FileType.h"

namespace zemok::check {

namespace {

// The type the interpreter's load check gives the file's first bytes; "" when they cannot be read.
std::string typeOfHead(InputFile& file) {
    std::string head(fileTypeWindow, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        long n = file.read(&head[got], head.size() - got);
        if (n < 0) return "";
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got < 3) return "OTHER";
    head.resize(got);
    return classifyFileHead(head);
}

std::size_t indentOf(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    return at;
}

// The line as a statement, and each then-part of its IFs after it.
void parseStatements(CheckedLine& line, ConditionProbe& probe) {
    Statement statement;
    statement.column = indentOf(line.text) + 1;
    statement.parsed.line = ShortString(line.text);
    statement.parsed.parseLine(false);
    for (;;) {
        line.statements.push_back(statement);
        if (statement.parsed.command != CommandId::IF) return;
        IfShape shape = probe.shapeOf(statement);
        line.ifs.push_back(shape);
        if (!shape.thenPart) return;
        statement = *shape.thenPart;
    }
}

bool opensBlock(const CheckedLine& line) {
    for (const Statement& statement : line.statements)
        if (statement.parsed.command == CommandId::MESSAGE) return true;
    return false;
}

// A block's lines are told by their first character, before any trimming, as MESSAGE reads them.
LineRole blockRole(const std::string& text) {
    if (!text.empty() && text[0] == '.') return LineRole::blockEnd;
    if (!text.empty() && text[0] == '@') return LineRole::blockFile;
    return LineRole::blockText;
}

} // namespace

std::string commandWordOf(const Statement& statement) {
    CommandId id = statement.parsed.command;
    if (id == CommandId::ProgramLine || id == CommandId::CommentLine || id == CommandId::LabelLine) return "";
    std::string line = statement.parsed.line.str();
    return line.substr(0, line.find_first_of(" ="));
}

CheckedScript readCheckedScript(std::unique_ptr<InputFile> file, Environment& ansi) {
    CheckedScript script;
    script.fileType = typeOfHead(*file);
    if (script.fileType.empty() || !file->rewind()) {
        script.readFailed = true;
        return script;
    }
    if (script.fileType != "TXT") return script;
    ScriptFile reader(std::move(file));
    ConditionProbe probe;
    // A script saved as UTF-8 is read as the interpreter reads it: its byte-order mark skipped,
    // its lines in the ANSI code page.
    ScriptEncodingScan scan;
    if (!reader.scanEncoding(scan)) {
        script.readFailed = true;
        return script;
    }
    const bool utf8 = scan.isUtf8();
    if (utf8) reader.readAsUtf8(ansi);
    std::optional<std::size_t> block;
    ShortString text;
    while (!reader.atEnd()) {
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
        if (block) {
            line.role = blockRole(line.text);
            if (line.role == LineRole::blockEnd) block.reset();
        } else {
            parseStatements(line, probe);
            if (opensBlock(line)) block = line.number;
        }
        script.lines.push_back(std::move(line));
    }
    script.openBlock = block;
    return script;
}

} // namespace zemok::check
