#include "dry/ScriptPlacement.h"

#include "dry/IniText.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace zemok::dry {

namespace {

bool looksLikeDosName(const std::string& name) {
    return name.size() >= 3 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':' && name[2] == '\\';
}

// The DOS name of a host file inside one of the mapped directories, "" when it is in none.
std::string dosNameInDrives(const Scenario& scenario, const fs::path& file) {
    for (const HostDrive& drive : scenario.drives) {
        // Compares the names part by part without touching the disk. A result starting with ".."
        // means the file lies outside. "/w/c/sub/a.scr" under "/w/c" gives "sub/a.scr", hence
        // "C:\sub\a.scr" for drive C. With nested directories the drive listed first wins.
        fs::path relative = file.lexically_relative(drive.hostDirectory);
        if (relative.empty() || *relative.begin() == "..") continue;
        std::string name = std::string(1, drive.letter) + ":";
        for (const fs::path& part : relative)
            name += "\\" + part.string();
        return name;
    }
    return "";
}

std::string hostScript(Scenario& scenario, const std::string& script) {
    std::error_code error;
    fs::path file = fs::canonical(script, error);
    std::string name = dosNameInDrives(scenario, file);
    if (!name.empty()) return name;
    for (const HostDrive& drive : scenario.drives)
        if (drive.letter == 'C')
            throw InputError(script, 0, "the script lies outside the directories the scenario maps as drives");
    scenario.drives.push_back({'C', file.parent_path().string(), 0});
    return "C:\\" + file.filename().string();
}

} // namespace

PlacedScript placeScript(Scenario& scenario, const DryOptions& options) {
    if (options.commandMode) return {"/C " + options.script, ""};
    std::string script = options.script.empty() ? scenario.run.script : options.script;
    std::string parameters = options.script.empty() ? scenario.run.parameters : options.parameters;
    std::string switches = options.switches.empty() ? scenario.run.switches : options.switches;
    if (script.empty()) throw InputError("zemok-dry", 0, "no script: name one, or give [run] script = in the scenario");
    // Only a script named on the command line is a host file: the scenario's names the simulated
    // drives, also when the host happens to hold a file of that name (Windows, or Wine's drives).
    std::error_code error;
    if (!options.script.empty() && fs::is_regular_file(script, error))
        script = hostScript(scenario, script);
    else if (!looksLikeDosName(script))
        throw InputError(script, 0, "no such script");
    std::string line = switches.empty() ? script : switches + " " + script;
    return {parameters.empty() ? line : line + " " + parameters, script};
}

} // namespace zemok::dry
