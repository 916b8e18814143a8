/*
 * Checks the named scripts one after another and turns the results into text or JSON and an exit
 * code. The whole command line is parsed before a script is opened, so an unknown option ends the
 * run with 2 and no findings. Text findings are written script by script, while the JSON is
 * written once, after the last script.
 */
#include "check/CheckProgram.h"

#include "check/Checker.h"
#include "check/FindingReport.h"
#include "check/HostFile.h"

#include <algorithm>

namespace zemok::check {

namespace {

const char usage[] = "usage: zemok-check [--json] SCRIPT...\n"
                     "Finds a script's mistakes without running it: FILE:LINE:COLUMN: warning|error: text [rule].\n"
                     "Exit code 0 clean, 1 warnings only, 2 errors or a script that cannot be read.\n";

struct Options {
    bool json = false;
    bool help = false;
    std::vector<std::string> scripts;
};

bool parseOptions(const std::vector<std::string>& arguments, Options& options, std::ostream& err) {
    bool onlyNames = false;
    for (const std::string& argument : arguments) {
        // After "--" every argument is a name, so a script called "--json" can be given. An empty
        // argument and a single "-" count as names anywhere.
        if (onlyNames || argument.empty() || argument[0] != '-' || argument == "-")
            options.scripts.push_back(argument);
        else if (argument == "--")
            onlyNames = true;
        else if (argument == "--json")
            options.json = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else {
            err << "zemok-check: unknown option " << argument << "\n" << usage;
            return false;
        }
    }
    if (options.scripts.empty() && !options.help) {
        err << usage;
        return false;
    }
    return true;
}

} // namespace

int runCheckProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Options options;
    if (!parseOptions(arguments, options, err)) return 2;
    // Help wins over scripts named beside it: none is checked and the code is 0.
    if (options.help) {
        out << usage;
        return 0;
    }
    int code = 0;
    std::vector<FileFindings> checked;
    for (const std::string& script : options.scripts) {
        std::unique_ptr<HostFile> file = HostFile::open(script);
        if (!file) {
            err << "zemok-check: " << script << ": cannot be opened\n";
            // The remaining scripts are still checked, and since std::max below never lowers the
            // code, this 2 lasts to the end.
            code = 2;
            continue;
        }
        FileFindings result{script, checkScript(std::move(file))};
        code = std::max(code, exitCodeOf(result.findings));
        if (!options.json) writeFindingLines(out, result);
        checked.push_back(std::move(result));
    }
    if (options.json) writeFindingsJson(out, checked);
    return code;
}

} // namespace zemok::check
