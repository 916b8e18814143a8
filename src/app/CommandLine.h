// Reading the command line and zemok.ini at start-up.
#pragma once

#include "base/InterpreterState.h"
#include "platform/Platform.h"

#include <string>
#include <vector>

namespace zemok {

// Sets scriptName (the script's name, or /C's command text), commandMode, memoryMode,
// ignoreCase, unattended (/Q), logFile (/L file) and, for an empty command line,
// emptyCommandLine. /L's file is the word after it, quoted when it holds blanks. A script name that begins with a
// double quote runs up to the closing quote, so a path with blanks can be given as Windows
// passes it ("C:\My Scripts\backup.scr"); the quotes are no part of the name. A /C command text
// that begins and ends with a double quote loses that pair, and only that pair.
void readCommandLine(InterpreterState& state, Profiles& profiles, std::string_view commandLine);

// The command line's words, split at every character of code 32 or less. The exceptions are a
// quoted script name and a quoted /L file: each is one word, without its quotes. /R and its file
// are no words: a recorded run sees the parameters it would see without the recording.
std::vector<std::string> commandLineWords(std::string_view commandLine);

// /R's file: the scenario a recording of the run is written to; empty without /R. Like /L's, it
// is the word after the switch, quoted when it holds blanks.
std::string recordingFileOf(std::string_view commandLine);

// The command line in the three parts a replay of the run is started with: the switches as
// written but /R (/L with its file among them, so the parameters' numbers stay), the script's
// name as written, the parameters. In command mode the script part is the whole command text.
struct ReplayCommand {
    std::string switches, script, parameters;
};
ReplayCommand replayCommandOf(std::string_view commandLine);

// The command line as the trace log shows it: the switches and the script name as given, each
// parameter as "***" (a parameter may be a password); in command mode the switches alone (the
// command is logged, masked, as the run's line 1).
std::string commandLineForLog(std::string_view commandLine);

} // namespace zemok
