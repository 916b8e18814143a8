#include "app/CommandLine.h"

#include "base/TextOps.h"

namespace zemok {

namespace {

// "/x" counts as a switch only when a blank or another "/" follows it (or nothing does).
bool startsWithSwitch(const ShortString& text) {
    return text.size() >= 2 && text[0] == '/' && (text.size() == 2 || text[2] == ' ' || text[2] == '/');
}

void readSettingsFile(InterpreterState& state, Profiles& profiles) {
    std::string value = profiles.readPrivate("zemok.ini", "default", "parameter", " ");
    if (value.empty()) return;
    if (value.find('M') != std::string::npos) state.memoryMode = true;
    if (value.find('E') != std::string::npos) state.ignoreCase = false;
}

} // namespace

void readCommandLine(InterpreterState& state, Profiles& profiles, std::string_view commandLine) {
    ShortString text = trimRightChar(trimLeftChar(ShortString(commandLine), ' '), ' ');
    if (text.empty()) {
        state.emptyCommandLine = true;
        return;
    }
    while (startsWithSwitch(text)) {
        switch (upperChar(text[1])) {
        case 'C': state.commandMode = true; break;
        case 'E': state.ignoreCase = false; break;
        case 'M': state.memoryMode = true; break;
        default: break; // other letters are consumed silently
        }
        text = trimLeftChar(text.substr(2), ' ');
    }
    if (!state.commandMode) readSettingsFile(state, profiles);
    if (state.ignoreCase) text = upperCase(text);
    state.scriptName = text;
}

std::vector<std::string> commandLineWords(std::string_view commandLine) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : commandLine) {
        if (static_cast<unsigned char>(ch) <= 32) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word.push_back(ch);
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

} // namespace zemok
