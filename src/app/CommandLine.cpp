#include "app/CommandLine.h"

#include "base/TextOps.h"

namespace zemok {

namespace {

// "/x" counts as a switch only when a blank or another "/" follows it (or nothing does).
bool startsWithSwitch(std::string_view text) {
    return text.size() >= 2 && text[0] == '/' && (text.size() == 2 || text[2] == ' ' || text[2] == '/');
}

std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

// A text that begins with a double quote: what lies up to the closing quote (or to the end),
// and where the text after the closing quote begins.
struct Quoted {
    std::string_view inside;
    std::size_t end;
};

Quoted readQuoted(std::string_view text) {
    std::size_t close = text.find('"', 1);
    if (close == std::string_view::npos) return {text.substr(1), text.size()};
    return {text.substr(1, close - 1), close + 1};
}

// The word at the start of `text`: quoted, up to its closing quote (without the quotes), else up
// to the first blank.
Quoted readWord(std::string_view text) {
    if (!text.empty() && text[0] == '"') return readQuoted(text);
    std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) blank = text.size();
    return {text.substr(0, blank), blank};
}

// A switch's file in quotes: where it lies in the command line and what it holds.
struct QuotedFile {
    std::size_t start = 0, end = 0;
    std::string_view inside;
};

struct Switches {
    bool command = false, exact = false, memory = false, unattended = false;
    std::string_view logFile;                                        // /L's file; empty without
    std::string_view recordFile;                                     // /R's file; empty without
    std::vector<QuotedFile> quotedFiles;                             // /L's and /R's files in quotes, in order
    std::size_t recordStart = std::string_view::npos, recordEnd = 0; // /R and its file
    std::size_t end = 0; // where the text after the switches (and the blanks after them) begins
};

// /L and /R take the next word as their file (a switch's own, it never names the script).
std::size_t readSwitchFile(std::string_view text, std::size_t at, Switches& switches, std::string_view& file) {
    if (at >= text.size()) return at;
    Quoted word = readWord(text.substr(at));
    file = word.inside;
    if (text[at] == '"') switches.quotedFiles.push_back({at, at + word.end, word.inside});
    return skipBlanks(text, at + word.end);
}

Switches readSwitches(std::string_view text) {
    Switches switches;
    std::size_t at = skipBlanks(text, 0);
    while (startsWithSwitch(text.substr(at))) {
        std::size_t switchStart = at;
        char letter = upperChar(text[at + 1]);
        bool blankAfter = at + 2 < text.size() && text[at + 2] == ' '; // "/L/Q" names no file
        at = skipBlanks(text, at + 2);
        switch (letter) {
        case 'C': switches.command = true; break;
        case 'E': switches.exact = true; break;
        case 'M': switches.memory = true; break;
        case 'Q': switches.unattended = true; break;
        case 'L':
            if (blankAfter) at = readSwitchFile(text, at, switches, switches.logFile);
            break;
        case 'R':
            if (blankAfter) {
                switches.recordStart = switchStart;
                at = readSwitchFile(text, at, switches, switches.recordFile);
                switches.recordEnd = at;
            }
            break;
        default: break; // other letters are consumed silently
        }
    }
    switches.end = at;
    return switches;
}

// The script's name: a quoted name whole, otherwise the text up to the first blank.
std::string_view scriptNameOf(std::string_view text) {
    if (!text.empty() && text[0] == '"') return readQuoted(text).inside;
    return text.substr(0, text.find(' '));
}

// A command text that begins and ends with a double quote loses that pair; the quotes inside it
// stay as written.
std::string_view unquotedCommand(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

void readSettingsFile(InterpreterState& state, Profiles& profiles) {
    std::string value = profiles.readPrivate("zemok.ini", "default", "parameter", " ");
    if (value.empty()) return;
    if (value.find('M') != std::string::npos) state.memoryMode = true;
    if (value.find('E') != std::string::npos) state.ignoreCase = false;
}

} // namespace

void readCommandLine(InterpreterState& state, Profiles& profiles, std::string_view commandLine) {
    std::string_view text = commandLine;
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (skipBlanks(text, 0) == text.size()) {
        state.emptyCommandLine = true;
        return;
    }
    Switches switches = readSwitches(text);
    state.commandMode = switches.command;
    if (switches.exact) state.ignoreCase = false;
    if (switches.memory) state.memoryMode = true;
    state.unattended = switches.unattended;
    state.logFile = std::string(switches.logFile);
    if (!state.commandMode) readSettingsFile(state, profiles);
    std::string_view rest = text.substr(switches.end);
    ShortString name(state.commandMode ? unquotedCommand(rest) : scriptNameOf(rest));
    state.scriptName = state.ignoreCase ? upperCase(name) : name;
}

// The command line without /R and its file: the recording is no part of the run it records.
std::string withoutRecording(std::string_view commandLine) {
    Switches switches = readSwitches(commandLine);
    if (switches.recordStart == std::string_view::npos) return std::string(commandLine);
    return std::string(commandLine.substr(0, switches.recordStart)) +
           std::string(commandLine.substr(switches.recordEnd));
}

std::vector<std::string> commandLineWords(std::string_view givenLine) {
    std::string line = withoutRecording(givenLine);
    std::string_view commandLine = line;
    std::vector<std::string> words;
    std::string word;
    auto split = [&](std::string_view text) {
        for (char ch : text) {
            if (static_cast<unsigned char>(ch) <= 32) {
                if (!word.empty()) words.push_back(word);
                word.clear();
            } else {
                word.push_back(ch);
            }
        }
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    Switches switches = readSwitches(commandLine);
    std::string_view head = commandLine.substr(0, switches.end);
    std::size_t from = 0;
    for (const QuotedFile& file : switches.quotedFiles) {
        split(head.substr(from, file.start - from));
        words.emplace_back(file.inside);
        from = file.end;
    }
    split(head.substr(from));
    std::string_view rest = commandLine.substr(switches.end);
    if (switches.command || rest.empty() || rest[0] != '"') {
        split(rest);
        return words;
    }
    Quoted name = readQuoted(rest);
    words.emplace_back(name.inside);
    split(rest.substr(name.end));
    return words;
}

std::string recordingFileOf(std::string_view commandLine) { return std::string(readSwitches(commandLine).recordFile); }

ReplayCommand replayCommandOf(std::string_view givenLine) {
    std::string line = withoutRecording(givenLine);
    std::string_view commandLine = line;
    Switches switches = readSwitches(commandLine);
    ReplayCommand replay;
    replay.switches = std::string(trimmedBlanks(commandLine.substr(0, switches.end)));
    std::string_view rest = commandLine.substr(switches.end);
    std::size_t nameEnd = !rest.empty() && rest[0] == '"' ? readQuoted(rest).end : rest.find(' ');
    if (switches.command || nameEnd == std::string_view::npos) nameEnd = rest.size();
    replay.script = std::string(rest.substr(0, nameEnd));
    replay.parameters = std::string(trimmedBlanks(rest.substr(nameEnd)));
    return replay;
}

std::string commandLineForLog(std::string_view commandLine) {
    Switches switches = readSwitches(commandLine);
    std::string_view rest = commandLine.substr(switches.end);
    std::string_view before = commandLine.substr(0, switches.end);
    while (!before.empty() && before.front() == ' ')
        before.remove_prefix(1);
    while (!before.empty() && before.back() == ' ')
        before.remove_suffix(1);
    std::string shown(before);
    if (switches.command || rest.empty()) return shown;
    std::size_t nameEnd = rest[0] == '"' ? readQuoted(rest).end : rest.find(' ');
    if (nameEnd == std::string_view::npos) nameEnd = rest.size();
    shown += (shown.empty() ? "" : " ") + std::string(rest.substr(0, nameEnd));
    for (std::size_t i = 0, n = commandLineWords(rest.substr(nameEnd)).size(); i < n; ++i)
        shown += " ***";
    return shown;
}

} // namespace zemok
