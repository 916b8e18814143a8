// The command line of zemok-dry:
//   zemok-dry [--scenario FILE] [--expect FILE] [--transcript FILE] [--write-back] [--check] [--quiet]
//             [/M | /E ...] [SCRIPT [PARAMETERS ...]]
//   zemok-dry [options] /C COMMAND ...
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zemok::dry {

struct DryOptions {
    std::optional<std::string> scenarioFile;
    std::optional<std::string> expectFile;
    std::optional<std::string> transcriptFile; // the transcript goes here instead of the standard output
    bool writeBack = false;
    bool check = false; // zemok-check's findings are printed before the run
    bool quiet = false; // no transcript on the standard output
    bool help = false;
    std::string switches;     // "/M /E": passed on before the script's name
    bool commandMode = false; // /C: the words after it are the one line to run
    std::string script;       // a host file, or a name on the simulated drives; "" for the scenario's
    std::string parameters;   // the words after the script, joined by blanks
};

// Throws std::invalid_argument with the text to show for a malformed command line.
DryOptions parseDryOptions(const std::vector<std::string>& arguments);
const char* dryUsage();

} // namespace zemok::dry
