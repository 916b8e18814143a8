/*
 * Splits the command line in three stages that share one index: the program's own options, then
 * the one-letter switches, then the script and its parameters. Each stage stops at the first word
 * it does not take and leaves it to the next, so the order of the groups matters. An option placed
 * after the script is therefore passed on as a parameter.
 */
#include "dry/DryOptions.h"

#include <stdexcept>

namespace zemok::dry {

namespace {

// Exactly a slash and one character: "/M" is a switch, while "/" and "/MX" are taken as the
// script's name.
bool isSwitch(const std::string& word) { return word.size() == 2 && word[0] == '/'; }

std::string joined(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i)
        text += (text.empty() ? "" : " ") + words[i];
    return text;
}

} // namespace

const char* dryUsage() {
    return "usage: zemok-dry [--scenario FILE] [--expect FILE] [--transcript FILE] [--write-back] [--check]\n"
           "                 [--quiet]\n"
           "                 [/M | /E ...] [SCRIPT [PARAMETERS ...]]\n"
           "       zemok-dry [options] /C COMMAND ...\n"
           "       zemok-dry --dap   (a debugging session over the Debug Adapter Protocol)\n"
           "Runs a ZEMOK script on a simulated desktop and prints what it did, line by line; --check prints\n"
           "the findings of zemok-check first.\n"
           "Exit codes: 0 done (and every expectation holds), 1 an expectation failed,\n"
           "2 a bad command line, scenario, expectations file or script, 3 stopped at the time or line limit.\n";
}

DryOptions parseDryOptions(const std::vector<std::string>& arguments) {
    DryOptions options;
    std::size_t i = 0;
    // Moves the shared index onto the value, and the loop's own step then passes it. The next word
    // is taken whatever it looks like, even when it begins with a dash.
    auto valueOf = [&](const std::string& option) {
        if (++i >= arguments.size()) throw std::invalid_argument(option + " needs a file name");
        return arguments[i];
    };
    // A lone "-" is not an unknown option; it ends this stage and becomes the script.
    for (; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--scenario")
            options.scenarioFile = valueOf(word);
        else if (word == "--expect")
            options.expectFile = valueOf(word);
        else if (word == "--transcript")
            options.transcriptFile = valueOf(word);
        else if (word == "--write-back")
            options.writeBack = true;
        else if (word == "--check")
            options.check = true;
        else if (word == "--quiet")
            options.quiet = true;
        else if (word == "--help" || word == "-h")
            options.help = true;
        else if (word.size() > 1 && word[0] == '-')
            throw std::invalid_argument("unknown option " + word);
        else
            break;
    }
    for (; i < arguments.size() && isSwitch(arguments[i]); ++i) {
        // Takes all remaining words as the command, switches included. "/M /C BEEP 2" gives the
        // switches "/M" and the script "BEEP 2", and leaves the parameters empty.
        if (arguments[i] == "/C" || arguments[i] == "/c") {
            options.commandMode = true;
            options.script = joined(arguments, i + 1);
            if (options.script.empty()) throw std::invalid_argument("/C needs a command");
            return options;
        }
        options.switches += (options.switches.empty() ? "" : " ") + arguments[i];
    }
    // Steps past the script, so that the join below starts at the first parameter and gives ""
    // when there is none.
    if (i < arguments.size()) options.script = arguments[i++];
    options.parameters = joined(arguments, i);
    return options;
}

} // namespace zemok::dry
