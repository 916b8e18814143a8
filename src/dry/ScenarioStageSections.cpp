// The sections that set the stage: how the script is run, the desktop, the drives and files,
// the environment, INI files and globals.
#include "dry/ScenarioSections.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace zemok::dry {

namespace {

// Changes just the ASCII letters a to z, so the result does not depend on the locale and bytes
// above 127 stay as they are.
std::string upper(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

// The result holds references to the file name and the entry, so it must not outlive either; a
// handler that wants to keep a value has to copy it.
ValueSource sourceOf(const SectionInput& input, const IniEntry& entry) { return {input.file, entry}; }

// Why a host directory cannot be a drive: it is missing, it is a file, or it cannot be reached
// (a link that leads to itself, a directory without permission).
std::string unusableBecause(const std::filesystem::path& host, const std::error_code& error) {
    // Takes the errors of the probes below, so that they report through their results instead of
    // throwing while the message is being built.
    std::error_code ignored;
    // A missing path may arrive as an error code as well; that one code falls through to the
    // plainer wording below, and other errors are passed on in the system's words.
    if (error && error != std::errc::no_such_file_or_directory) return " cannot be reached: " + error.message();
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(host, ignored)))
        return " is a link to nothing that exists";
    if (std::filesystem::exists(host, ignored)) return " is not a directory";
    return " does not exist";
}

bool liesIn(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto mismatch = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return mismatch.first == folder.end();
}

// A link on the way to a drive's directory, as written in the scenario, may lead only below the
// folder it stands in: a drive is read and written back without following links, and one at its
// root would otherwise take the run anywhere on the host. The link that leaves, or "".
std::string linkLeavingItsFolder(const std::filesystem::path& base, const std::filesystem::path& written) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path at = written.is_absolute() ? written.root_path() : fs::canonical(base, error);
    for (const fs::path& part : written.relative_path()) {
        if (part == "." || part.empty()) continue;
        if (part == "..") {
            at = at.parent_path();
            continue;
        }
        fs::path next = at / part;
        if (fs::is_symlink(fs::symlink_status(next, error))) {
            fs::path target = fs::canonical(next, error);
            if (error || !liesIn(target, at)) return next.string();
            next = target;
        }
        at = next;
    }
    return "";
}

} // namespace

// Handlers run in the order of the entries, as soon as an entry has passed the checks. A key that
// is absent never reaches its handler, so the setting keeps the value it had. When a later entry
// throws, what earlier handlers stored stays stored. The keys of the map must be in lower case, or
// they can never match.
void readSettings(const SectionInput& input, const std::map<std::string, KeyHandler>& handlers) {
    // Lower-case key to the line that gave it first, so "Date" and "DATE" count as the same key
    // and the error can point back to the first one.
    std::map<std::string, int> seen;
    for (const IniEntry& entry : input.section.entries) {
        std::string key = lowerCase(entry.key);
        auto handler = handlers.find(key);
        if (handler == handlers.end())
            throw InputError(input.file, entry.line, "[" + input.section.name + "] has no key \"" + entry.key + "\"");
        if (seen.count(key))
            throw InputError(input.file, entry.line,
                             "\"" + entry.key + "\" is given twice (first on line " + std::to_string(seen[key]) + ")");
        seen[key] = entry.line;
        handler->second(sourceOf(input, entry));
    }
}

// The handlers capture locals by reference; that works because readSettings calls them before it
// returns. Parameters and switches are stored as written, while the script must be a full DOS
// name.
void readRunSection(SectionInput& input, Scenario& scenario) {
    RunSettings& run = scenario.run;
    readSettings(input,
                 {
                     {"script", [&](const ValueSource& s) { run.script = dosPathValue(s, s.entry.value); }},
                     {"parameters", [&](const ValueSource& s) { run.parameters = s.entry.value; }},
                     {"switches", [&](const ValueSource& s) { run.switches = s.entry.value; }},
                     {"time limit", [&](const ValueSource& s) { run.timeLimitMs = durationValue(s, s.entry.value); }},
                     {"line limit",
                      [&](const ValueSource& s) { run.lineLimit = wholeNumberValue(s, s.entry.value, 1, 100000000); }},
                     {"write back", [&](const ValueSource& s) { run.writeBack = yesNoValue(s); }},
                     {"check clean", [&](const ValueSource& s) { run.checkClean = yesNoValue(s); }},
                 });
}

void readDesktopSection(SectionInput& input, Scenario& scenario) {
    DateTime& start = scenario.start;
    readSettings(input,
                 {
                     {"date", [&](const ValueSource& s) { dateValue(s, start.year, start.month, start.day); }},
                     {"time", [&](const ValueSource& s) { timeOfDayValue(s, start.hour, start.minute, start.second); }},
                     {"current directory",
                      [&](const ValueSource& s) {
                          // $CD gives it as the system was given it: its letter case stays.
                          scenario.currentDirectory = dosPathValue(s, s.entry.value, LetterCase::kept);
                      }},
                     {"clock changes", [&](const ValueSource& s) { scenario.refusesClockChanges = !yesNoValue(s); }},
                     {"other copies",
                      [&](const ValueSource& s) {
                          scenario.otherCopies = static_cast<unsigned>(wholeNumberValue(s, s.entry.value, 0, 100));
                      }},
                 });
}

// "C = fixtures/c": a host directory, relative to the scenario file, seen as drive C:.
void readDrivesSection(SectionInput& input, Scenario& scenario) {
    std::set<char> letters;
    for (const IniEntry& entry : input.section.entries) {
        std::string letter = upper(entry.key);
        if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
        if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
            throw InputError(input.file, entry.line, "a drive is named by its letter, not \"" + entry.key + "\"");
        if (!letters.insert(letter[0]).second)
            throw InputError(input.file, entry.line, "drive " + letter + ": is mapped twice");
        std::filesystem::path host(entry.value);
        if (host.is_relative()) host = std::filesystem::path(scenario.baseDirectory) / host;
        std::error_code error;
        if (!std::filesystem::is_directory(host, error))
            throw InputError(input.file, entry.line, "host directory " + host.string() + unusableBecause(host, error));
        std::string link = linkLeavingItsFolder(scenario.baseDirectory, entry.value);
        if (!link.empty())
            throw InputError(input.file, entry.line,
                             "host directory " + host.string() + " goes through the link " + link +
                                 ", which leads out of its folder; name the directory it leads to");
        scenario.drives.push_back({letter[0], std::filesystem::canonical(host, error).string(), entry.line});
    }
}

// "C:\DATA\IN.TXT = first line" adds a file of one line; a name ending in "\" a directory.
void readFilesSection(SectionInput& input, Scenario& scenario) {
    for (const IniEntry& entry : input.section.entries) {
        // Tested before the entry is added, so exactly maxScenarioFiles entries are accepted and
        // the next one is refused.
        if (scenario.files.size() >= maxScenarioFiles)
            throw InputError(input.file, entry.line,
                             "[files] holds more than the " + std::to_string(maxScenarioFiles) + " entries it may");
        StartFile file;
        // The key is the name and the value is the text. dosPathValue lets through no name shorter
        // than three characters, so back() below always has a character to look at.
        file.path = dosPathValue(sourceOf(input, entry), entry.key);
        file.directory = file.path.back() == '\\';
        // "C:\DATA\" is stored as "C:\DATA", but the root "C:\" is three characters long and keeps
        // its backslash, without which it would no longer name a directory.
        if (file.directory && file.path.size() > 3) file.path.pop_back();
        file.text = entry.value;
        if (file.directory && !file.text.empty())
            throw InputError(input.file, entry.line, "a directory (a name ending in \\) takes no text");
        scenario.files.push_back(file);
    }
}

// Names are stored in upper case, so "Path" and "PATH" are one variable and the later entry
// replaces the earlier.
void readEnvironmentSection(SectionInput& input, Scenario& scenario) {
    for (const IniEntry& entry : input.section.entries)
        scenario.environment[upper(entry.key)] = entry.value;
}

// [ini FILE|SECTION] with "key = value" lines; a bare file name lies in the Windows directory.
void readIniSection(SectionInput& input, Scenario& scenario) {
    const std::string& argument = input.section.argument;
    std::size_t bar = argument.find('|');
    // Exactly one bar with text on both sides is required. The test for npos has to come first,
    // because npos + 1 wraps round to 0. In "WIN.INI|windows" the bar is at 7: the file is the
    // first 7 characters and the section starts at 8.
    if (bar == std::string::npos || bar == 0 || bar + 1 >= argument.size() ||
        argument.find('|', bar + 1) != std::string::npos)
        throw InputError(input.file, input.section.line,
                         "[ini] is named FILE|SECTION, for example [ini WIN.INI|windows]");
    // Entries are appended in order and repeated keys are kept, unlike in a section read by
    // readSettings.
    for (const IniEntry& entry : input.section.entries)
        scenario.iniSettings.push_back({argument.substr(0, bar), argument.substr(bar + 1), entry.key, entry.value});
}

void readGlobalsSection(SectionInput& input, Scenario& scenario) {
    for (const IniEntry& entry : input.section.entries) {
        std::string name = upper(entry.key);
        // The shortest name accepted has three characters, such as "$$A"; "$$" alone is refused,
        // and so is a name holding "=" or a TAB.
        if (name.size() <= 2 || name.compare(0, 2, "$$") != 0 || name.find_first_of("=\t") != std::string::npos)
            throw InputError(input.file, entry.line, "a global's name begins with $$, not \"" + entry.key + "\"");
        if (entry.value.empty() || entry.value.find('\t') != std::string::npos)
            throw InputError(input.file, entry.line, "a global needs a value without TAB characters");
        // A name given twice is added twice, in the order written.
        scenario.globals.emplace_back(name, entry.value);
    }
}

} // namespace zemok::dry
