/*
 * Turns the command line into output and an exit code. parseOptions fills one Options, and
 * runCheckProgram then picks a single mode from it: help, version, language server or check. In a
 * check, checkOne turns each script into findings and checkAll keeps the worst exit code. Finding
 * lines are written after each script, while JSON and SARIF are written once at the end from the
 * collected results. A bad command line ends in fail, which writes the reason and the usage to the
 * error stream, and the program returns 2.
 */
#include "check/CheckProgram.h"

#include "check/Checker.h"
#include "check/CodePage.h"
#include "check/FindingReport.h"
#include "check/HostFile.h"
#include "check/RuleCatalog.h"
#include "check/Suppressions.h"
#include "check/TextInput.h"
#include "check/lsp/LanguageServer.h"
#include "zemok_version.h"

#include <algorithm>
#include <optional>

namespace zemok::check {

namespace {

const char usage[] =
    "usage: zemok-check [--json | --sarif] [--disable RULE[,RULE...]] [--severity error|warning]\n"
    "                   [--codepage N] SCRIPT...      (- reads the script from standard input)\n"
    "       zemok-check --lsp [--codepage N]          (a language server on standard input and output)\n"
    "       zemok-check --version\n"
    "Finds a script's mistakes without running it: FILE:LINE:COLUMN: warning|error: text [rule].\n"
    "Exit code 0 clean, 1 warnings only, 2 errors or a script that cannot be read.\n";

enum class Form { lines, json, sarif };

struct Options {
    Form form = Form::lines;
    bool help = false, version = false, lsp = false;
    CheckOptions check;
    std::vector<std::string> scripts;
};

// The value of an option that takes one: "--codepage 850" or "--codepage=850".
struct OptionReader {
    const std::vector<std::string>& arguments;
    std::size_t at = 0;
    // None means that the argument is not this option. "--codepage=850" gives "850" and leaves at
    // where it is; "--codepage 850" moves at onto the value, so that the caller's loop steps past
    // it.
    std::optional<std::string> valueOf(const std::string& name) {
        const std::string& argument = arguments[at];
        if (argument.rfind(name + "=", 0) == 0) return argument.substr(name.size() + 1);
        if (argument != name) return std::nullopt;
        // An option that ends the command line gives an empty value rather than none, so takeValue
        // handles it; --severity and --codepage refuse it by name.
        if (at + 1 == arguments.size()) return std::string();
        return arguments[++at];
    }
};

// Returns false in every case, so a caller can report and give up in one return.
bool fail(std::ostream& err, const std::string& why) {
    err << "zemok-check: " << why << "\n" << usage;
    return false;
}

bool takeValue(const std::string& name, const std::string& value, Options& options, std::ostream& err) {
    if (name == "--disable") {
        // Names add up over several --disable options. An unknown one ends the run, so a misspelt
        // rule does not silently stay switched on.
        for (const std::string& rule : ruleNamesOf(value)) {
            if (!isKnownRule(rule)) return fail(err, "--disable: no rule is named \"" + rule + "\"");
            options.check.disabledRules.insert(rule);
        }
        return true;
    }
    if (name == "--severity") {
        if (value != "error" && value != "warning") return fail(err, "--severity takes error or warning");
        options.check.least = value == "error" ? Severity::error : Severity::warning;
        return true;
    }
    unsigned long number = 0;
    std::size_t used = 0;
    // stoul throws when there are no digits or the number overflows; used = 0 then marks the value
    // as bad. Trailing text shows in the count: "850x" uses 3 of 4 characters.
    try {
        number = std::stoul(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    CodePage page(static_cast<unsigned>(number));
    // The range is tested on the unsigned long, because the cast above may have cut it: with 64
    // bits, 4294968146 would become 850. Zero is refused since it means the system's own page in
    // CheckOptions. known() comes last, so the system is asked only about numbers from 1 to 65535.
    if (used == 0 || used != value.size() || number == 0 || number > 65535 || !page.known())
        return fail(err, "--codepage \"" + value + "\" is no code page this system can convert");
    options.check.codePage = static_cast<unsigned>(number);
    return true;
}

// False only says that this is no plain switch; parseOptions then tries the options that take a
// value. Of --json and --sarif the later one wins.
bool takeSwitch(const std::string& argument, Options& options) {
    if (argument == "--json")
        options.form = Form::json;
    else if (argument == "--sarif")
        options.form = Form::sarif;
    else if (argument == "--lsp")
        options.lsp = true;
    else if (argument == "--version")
        options.version = true;
    else if (argument == "--help" || argument == "-h")
        options.help = true;
    else
        return false;
    return true;
}

bool parseOptions(const std::vector<std::string>& arguments, Options& options, std::ostream& err) {
    bool onlyNames = false;
    for (OptionReader reader{arguments}; reader.at < arguments.size(); ++reader.at) {
        const std::string& argument = arguments[reader.at];
        // A lone "-" is a script name, not an option. After "--" each argument is a script, so "--
        // --json" checks a file called --json.
        if (onlyNames || argument.empty() || argument[0] != '-' || argument == "-") {
            options.scripts.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyNames = true;
            continue;
        }
        if (takeSwitch(argument, options)) continue;
        bool taken = false;
        for (const char* name : {"--disable", "--severity", "--codepage"})
            if (std::optional<std::string> value = reader.valueOf(name)) {
                if (!takeValue(name, *value, options, err)) return false;
                taken = true;
            }
        if (!taken) return fail(err, "unknown option " + argument);
    }
    // Only a check needs a script; the other three modes do without.
    if (options.scripts.empty() && !options.help && !options.version && !options.lsp) return fail(err, "no script");
    return true;
}

// The script's findings; a script that cannot be opened is one file-load error.
FileFindings checkOne(const std::string& script, std::istream& in, const CheckOptions& options) {
    if (script == "-") return {"<stdin>", checkScript(TextInput::readAll(in), options)};
    std::unique_ptr<HostFile> file = HostFile::open(script);
    // The failure becomes an ordinary error finding at 1:1, so it sets exit code 2 and appears in
    // each output form without a path of its own.
    if (!file)
        return {script, {Finding{1, 1, Severity::error, "the file cannot be opened", "file-load", std::nullopt}}};
    return {script, checkScript(std::move(file), options)};
}

int checkAll(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    int code = 0;
    std::vector<FileFindings> checked;
    for (const std::string& script : options.scripts) {
        FileFindings result = checkOne(script, in, options.check);
        code = std::max(code, exitCodeOf(result.findings));
        if (options.form == Form::lines) {
            // Recognised by its text, which must stay the same as in checkOne; if only one of them
            // changes, the message on the error stream is lost.
            if (!result.findings.empty() && result.findings[0].text == "the file cannot be opened")
                err << "zemok-check: " << script << ": cannot be opened\n";
            writeFindingLines(out, result);
        }
        // Moved last, since the code above still reads the result.
        checked.push_back(std::move(result));
    }
    if (options.form == Form::json) writeFindingsJson(out, checked);
    if (options.form == Form::sarif) writeFindingsSarif(out, checked, effectiveCodePage(options.check.codePage));
    return code;
}

} // namespace

int runCheckProgram(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    Options options;
    if (!parseOptions(arguments, options, err)) return 2;
    // The order decides when several are given: help before version, version before the language
    // server, and scripts named beside them are not checked.
    if (options.help) {
        out << usage;
        return 0;
    }
    if (options.version) {
        out << "zemok-check " << ZEMOK_VERSION_STRING << "\n";
        return 0;
    }
    // Only the code page is handed on; disabled rules and the severity have no effect in this
    // mode.
    if (options.lsp) return lsp::runLanguageServer(0, 1, options.check.codePage);
    return checkAll(options, in, out, err);
}

} // namespace zemok::check
