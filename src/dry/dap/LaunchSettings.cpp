#include "dry/dap/LaunchSettings.h"

#include "dry/ScenarioReader.h"
#include "dry/ScenarioValues.h"
#include "dry/dap/Arguments.h"
#include "dry/dap/ScriptBytes.h"

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace zemok::dry::dap {

namespace {

std::string text(const Json& arguments, const char* key) { return textArgument(arguments, key); }

bool flag(const Json& arguments, const char* key) { return flagArgument(arguments, key); }

// An array is joined with single blanks and no quoting: ["A", "B"] gives "A B", and so does ["A
// B"]. Anything else goes to text(), which takes one string, gives "" for a missing or null value
// and throws for other types.
std::string parameters(const Json& arguments) {
    if (!arguments.contains("args") || !arguments["args"].is_array()) return text(arguments, "args");
    std::string joined;
    for (const Json& word : arguments["args"]) {
        if (!word.is_string()) throw std::invalid_argument("\"args\" holds something other than texts");
        joined += (joined.empty() ? "" : " ") + word.get<std::string>();
    }
    return joined;
}

// A relative name is taken from "cwd", as a program started there would take it.
std::string hostName(const Json& arguments, const std::string& name) {
    std::string cwd = text(arguments, "cwd");
    if (name.empty() || cwd.empty() || fs::path(name).is_absolute()) return name;
    return (fs::path(cwd) / name).string();
}

DryOptions dryOptions(const Json& arguments) {
    DryOptions options;
    options.script = hostName(arguments, text(arguments, "script"));
    options.parameters = bytesFromUtf8(parameters(arguments)); // the script's bytes; names stay the host's
    options.switches = text(arguments, "switches");
    // The flags are appended to whatever "switches" holds, with a blank only where something
    // precedes: both flags on an empty string give "/M /E".
    if (flag(arguments, "memory")) options.switches += options.switches.empty() ? "/M" : " /M";
    if (flag(arguments, "exact")) options.switches += options.switches.empty() ? "/E" : " /E";
    std::string scenario = hostName(arguments, text(arguments, "scenario"));
    if (!scenario.empty()) options.scenarioFile = scenario;
    return options;
}

bool sameLetters(const std::string& a, const std::string& b) { return lowerCase(a) == lowerCase(b); }

// The host file a name on a mapped drive stands for, each part found whatever its letter case
// (the drives' files are seen in upper case); "" when there is none.
std::string hostFileOf(const Scenario& scenario, const std::string& dosName) {
    for (const HostDrive& drive : scenario.drives) {
        if (dosName.size() < 3 || lowerCase(std::string(1, drive.letter)) != lowerCase(dosName.substr(0, 1))) continue;
        fs::path at = drive.hostDirectory;
        // Skips the drive letter, colon and backslash: for C:\JOBS\A.SCR the parts looked up are
        // JOBS, then A.SCR inside the directory found for JOBS.
        std::size_t from = 3;
        while (from <= dosName.size()) {
            std::size_t end = dosName.find('\\', from);
            if (end == std::string::npos) end = dosName.size();
            std::string part = dosName.substr(from, end - from);
            from = end + 1;
            if (part.empty()) continue;
            std::error_code error;
            fs::path found;
            for (const fs::directory_entry& entry : fs::directory_iterator(at, error))
                if (sameLetters(entry.path().filename().string(), part)) found = entry.path();
            // A part that is not found ends the search; a directory that cannot be opened yields
            // no entries and ends here too.
            if (found.empty()) return "";
            at = found;
        }
        return at.string();
    }
    return "";
}

} // namespace

LaunchSettings readLaunchSettings(const Json& arguments) {
    if (!arguments.is_object()) throw std::invalid_argument("the launch request has no arguments");
    DryOptions options = dryOptions(arguments);
    LaunchSettings settings;
    if (options.scenarioFile) settings.scenario = readScenarioFile(*options.scenarioFile);
    // The editor's "writeBack" alone decides whether the run changes the host: a scenario's
    // "write back = yes" is a setting of the one who wrote the scenario, not of the one debugging.
    settings.scenario.run.writeBack = flag(arguments, "writeBack");
    settings.placed = placeScript(settings.scenario, options);
    std::error_code error;
    std::string script = options.script.empty() ? settings.scenario.run.script : options.script;
    if (fs::is_regular_file(script, error))
        settings.hostPath = fs::canonical(script, error).string();
    else
        settings.hostPath = hostFileOf(settings.scenario, settings.placed.dosName);
    settings.stopOnEntry = flagArgument(arguments, "stopOnEntry", stopOnEntryDefault);
    std::string until = text(arguments, "runUntil");
    if (!until.empty()) {
        IniEntry entry{"runUntil", until, 0};
        settings.runUntilMs = durationValue(ValueSource{"launch", entry}, until);
    }
    return settings;
}

} // namespace zemok::dry::dap
