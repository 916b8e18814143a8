/*
 * Turns a RunRecording into a scenario text, a text of expectations and a folder of copies, all
 * named after the scenario file. writeRecording hands one Lines buffer to the section writers in
 * turn, and expectations fills a second buffer of its own. The writers put raw values in: secrets
 * are masked when the finished text is taken out, and the data of a copied file just before it is
 * written. Written names and the first problem gather in one WrittenRecording, and a file that
 * fails does not stop those after it.
 */
#include "record/ScenarioWriter.h"

#include "engine/LoggedLine.h"
#include "platform/AsciiCase.h"
#include "platform/Network.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace zemok::record {

namespace fs = std::filesystem;

namespace {

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
std::string ms(std::uint64_t value) { return std::to_string(value) + "ms"; }

// A value keeps its blanks at either end only in double quotes.
std::string value(const std::string& text) {
    // A text that begins with a quote is wrapped as well, so that its own quote is not the outer
    // one: "a" b is written ""a" b".
    bool padded = !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '"');
    return padded ? "\"" + text + "\"" : text;
}

// A name a section header can hold: one line, no bracket that would end it early.
bool fitsHeader(const std::string& name) {
    return !name.empty() && name.find_first_of("[]\r\n") == std::string::npos && name.front() != ' ' &&
           name.back() != ' ';
}

// Collects the text of one output file. It holds the recording by reference, so the recording must
// outlive it. A section after earlier text is set off by a blank line.
class Lines {
  public:
    explicit Lines(const RunRecording& recording) : recording_(recording) {}
    void section(const std::string& header) { text_ += (text_.empty() ? "" : "\r\n") + ("[" + header + "]\r\n"); }
    void entry(const std::string& key, const std::string& text) { text_ += key + " = " + value(text) + "\r\n"; }
    void comment(const std::string& text) { text_ += "; " + text + "\r\n"; }
    // Masking the whole text here also covers section headers, keys and comments, so a writer that
    // adds a new kind of line needs no masking of its own.
    std::string text() const { return maskSecrets(recording_, text_); }

  private:
    const RunRecording& recording_;
    std::string text_;
};

// Where a full name of the run's drives lies in the folder of copies: "C:\Data\in.txt" is
// C/DATA/IN.TXT, in the one letter case the dry run reads them in, so that two spellings of a
// directory are one folder on any host. "." and ".." are passed over, so no name leads out of
// the folder.
std::optional<fs::path> placeOf(const fs::path& folder, const std::string& dosName) {
    // A name without a drive letter, such as a network name or an empty one, has no place and gets
    // no copy.
    if (dosName.size() < 2 || dosName[1] != ':' || !std::isalpha(static_cast<unsigned char>(dosName[0])))
        return std::nullopt;
    fs::path place = folder / std::string(1, asciiUpper(dosName[0]));
    std::string rest = dosName.substr(2);
    std::size_t at = 0;
    // The bound is inclusive so that the last part is handled like the others: its end is
    // rest.size(), and at then passes it and ends the loop. For "C:\" the parts are empty and the
    // place is the drive's own folder.
    while (at <= rest.size()) {
        std::size_t end = rest.find_first_of("\\/", at);
        if (end == std::string::npos) end = rest.size();
        std::string part = rest.substr(at, end - at);
        // A colon past the drive letter cannot be part of a plain file name on the host, so the
        // whole name is given up.
        if (part.find(':') != std::string::npos) return std::nullopt;
        if (!part.empty() && part != "." && part != "..") place /= asciiUpper(part);
        at = end + 1;
    }
    return place;
}

// The drive letters the recording touched, each once and in order. writeDrives maps them and
// writeCopies makes their folders, both from this set, so a drive named in the scenario has a
// folder asked for.
std::set<char> drivesOf(const RunRecording& recording) {
    std::set<char> letters;
    auto add = [&](const std::string& name) {
        if (name.size() >= 2 && name[1] == ':') letters.insert(asciiUpper(name[0]));
    };
    for (const CopiedFile& file : recording.filesRead)
        add(file.name);
    for (const std::string& directory : recording.directoriesSeen)
        add(directory);
    add(recording.currentDirectory);
    add(recording.script);
    return letters;
}

void writeRunAndDesktop(Lines& lines, const RunRecording& recording) {
    lines.section("run");
    lines.entry("script", recording.script);
    if (!recording.switches.empty()) lines.entry("switches", recording.switches);
    if (!recording.parameters.empty()) lines.entry("parameters", recording.parameters);
    const DateTime& start = recording.start;
    lines.section("desktop");
    lines.entry("date", std::to_string(start.year) + "-" + twoDigits(start.month) + "-" + twoDigits(start.day));
    lines.entry("time", twoDigits(start.hour) + ":" + twoDigits(start.minute) + ":" + twoDigits(start.second));
    // The shortest full directory is a root of three characters, "C:\"; anything shorter is left
    // out.
    if (recording.currentDirectory.size() >= 3) lines.entry("current directory", recording.currentDirectory);
}

void writeDrives(Lines& lines, const RunRecording& recording, const std::string& folderName) {
    std::set<char> letters = drivesOf(recording);
    if (letters.empty()) return;
    lines.section("drives");
    // The path is relative, "NAME.files/C", and uses the letter that placeOf takes as its first
    // folder; the two must stay alike.
    for (char letter : letters)
        lines.entry(std::string(1, letter), folderName + "/" + std::string(1, letter));
    for (const CopiedFile& file : recording.filesRead)
        if (!file.data)
            lines.comment("not copied (unreadable, or past the " + std::to_string(maxCopiedBytes >> 20) +
                          " MB of all copies): " + file.name);
}

void writeStage(Lines& lines, const RunRecording& recording) {
    // Keys are regrouped under "file|section" so that each pair gets one header with its keys
    // below it, as a section of the scenario holds them.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> ini;
    for (const auto& entry : recording.iniRead)
        ini[entry.first.file + "|" + entry.first.section].emplace_back(entry.first.key, entry.second);
    for (const auto& section : ini) {
        if (!fitsHeader(section.first)) continue;
        lines.section("ini " + section.first);
        for (const auto& key : section.second)
            lines.entry(key.first, key.second);
    }
    if (!recording.globalsAtStart.empty()) {
        lines.section("globals");
        for (const auto& global : recording.globalsAtStart)
            if (!global.second.empty()) lines.entry(global.first, global.second);
    }
}

void writePrograms(Lines& lines, const RunRecording& recording) {
    std::map<std::string, const StartedProgram*> last;
    // A later start of the same program replaces the earlier one, whatever the letter case, so
    // there is one section for each program. The pointers stay good because the recording is not
    // changed while it is written.
    for (const StartedProgram& program : recording.programs)
        last[asciiUpper(program.file)] = &program;
    for (const auto& entry : last) {
        const StartedProgram& program = *entry.second;
        if (!fitsHeader(program.file)) continue;
        lines.section("program " + program.file);
        if (program.result <= 32) lines.entry("fails with", std::to_string(program.result));
        if (program.noProcess) lines.entry("no process", "yes");
        // A program that ended in the millisecond it started is given 1ms, not 0. The times are
        // unsigned, so the end must not lie before the start. Without a known end no running time
        // is written.
        if (program.endedAtMs && program.result > 32)
            lines.entry("runs", ms(std::max<std::uint64_t>(1, *program.endedAtMs - program.startedAtMs)));
    }
}

void writeWindows(Lines& lines, const RunRecording& recording) {
    for (const SeenWindow& window : recording.windows) {
        // Windows the run never read the caption or class of are left out, as are captions that
        // cannot stand in a header.
        if (!recording.windowsLookedAt.count(window.handle) || !fitsHeader(window.caption)) continue;
        lines.section("window " + window.caption);
        if (!window.className.empty()) lines.entry("class", window.className);
        if (window.opensAtMs > 0) lines.entry("opens", ms(window.opensAtMs));
        // A window that went because the run asked is written with its delay, not a time, and this
        // wins when both are known. Otherwise the closing time is raised to the opening time if it
        // lies before it: opens 500, closes 400 gives 500ms.
        if (window.closeTakesMs)
            lines.entry("close takes", ms(*window.closeTakesMs));
        else if (window.closesAtMs)
            lines.entry("closes", ms(std::max(*window.closesAtMs, window.opensAtMs)));
    }
}

// The network's answers: a resource connected with a password is a share of that password
// (written masked, as the replay gives it); one that refused the password has another.
void writeNetwork(Lines& lines, const RunRecording& recording) {
    if (recording.networkMissing || !recording.connectedAtStart.empty()) {
        lines.section("network");
        if (recording.networkMissing) lines.entry("available", "no");
        for (const auto& connection : recording.connectedAtStart)
            lines.entry(connection.first, connection.second);
    }
    std::set<std::string> written;
    for (const NetworkAnswer& answer : recording.connects) {
        bool refused = answer.result == netResult::badPassword;
        // The insert stands last so that a remote counts as written only once its answer is
        // usable. A connect that failed for another reason does not keep a later success out; of
        // several usable answers the first is kept.
        if ((answer.result != 0 && !refused) || !fitsHeader(answer.remote) || !written.insert(answer.remote).second)
            continue;
        lines.section("share " + answer.remote);
        std::string given = maskSecrets(recording, answer.password);
        // For a refused password the share gets the masked one with "-refused" added,
        // "***-refused", so that the "***" the replay gives does not match and is refused again.
        if (refused || !given.empty()) lines.entry("password", refused ? given + "-refused" : given);
    }
    if (recording.spoolerRunning || recording.spoolerRefuses || recording.jobsStayMs) {
        lines.section("spooler");
        if (recording.spoolerRunning && !*recording.spoolerRunning) lines.entry("running", "no");
        if (recording.spoolerRefuses && *recording.spoolerRefuses) lines.entry("refuses jobs", "yes");
        if (recording.jobsStayMs) lines.entry("jobs stay", ms(*recording.jobsStayMs));
    }
}

void writeAnswersAndEvents(Lines& lines, const RunRecording& recording) {
    if (!recording.answers.empty()) {
        lines.section("answers");
        for (const GivenAnswer& answer : recording.answers)
            lines.entry(answer.kind, answer.value);
    }
    if (!recording.events.empty()) {
        lines.section("events");
        for (const UserEvent& event : recording.events)
            lines.entry(event.kind, ms(event.atMs) + (event.argument.empty() ? "" : " " + event.argument));
    }
}

// States the net effect of the run, not its steps: changes to one name are folded together and the
// last one counts.
std::string expectations(const RunRecording& recording) {
    Lines lines(recording);
    lines.section("expect");
    std::set<std::string> before;
    for (const CopiedFile& file : recording.filesRead)
        before.insert(asciiUpper(file.name));
    before.insert(recording.directoriesSeen.begin(), recording.directoriesSeen.end());
    std::map<std::string, bool> last;
    std::vector<std::string> order;
    for (const auto& change : recording.entriesChanged) {
        std::string name = asciiUpper(change.first);
        // Names keep the order of their first change, while last is overwritten by each later one.
        if (!last.count(name)) order.push_back(name);
        last[name] = change.second;
    }
    for (const std::string& name : order) {
        // A name that is gone at the end is expected missing only if it was known before. A
        // temporary file made and then deleted, and not otherwise seen, gives no line.
        if (last[name])
            lines.entry("exists", name);
        else if (before.count(name))
            lines.entry("missing", name);
    }
    // A deleted key has no value and is expected as empty text, as is a global that was there at
    // the start and is gone at the end.
    for (const auto& entry : recording.iniWritten)
        lines.entry("ini " + entry.first.file + "|" + entry.first.section + "|" + entry.first.key,
                    entry.second.value_or(""));
    if (recording.globalsWritten) {
        for (const auto& global : recording.globalsAtEnd)
            lines.entry("global " + global.first, global.second);
        for (const auto& global : recording.globalsAtStart)
            if (!recording.globalsAtEnd.count(global.first)) lines.entry("global " + global.first, "");
    }
    if (recording.errorLevel) lines.entry("errorlevel", std::to_string(*recording.errorLevel));
    if (recording.exitCode) lines.entry("exit code", std::to_string(*recording.exitCode));
    return lines.text();
}

bool writeFile(const fs::path& path, const std::string& data, WrittenRecording& written) {
    std::error_code error;
    // An error here is not looked at, since opening the file then fails and is reported below. It
    // also arises harmlessly when the path has no parent, as for a bare file name.
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    // Tested after the close, because buffered data may fail to reach the disk only then. A failed
    // open shows here too.
    if (!out) {
        if (written.problem.empty()) written.problem = "cannot write " + path.string();
        return false;
    }
    written.files.push_back(path.string());
    return true;
}

void writeCopies(const RunRecording& recording, const fs::path& folder, WrittenRecording& written) {
    std::error_code error;
    for (const CopiedFile& file : recording.filesRead) {
        std::optional<fs::path> place = placeOf(folder, file.name);
        if (place && file.data) writeFile(*place, maskSecrets(recording, *file.data), written);
    }
    std::set<std::string> directories(recording.directoriesSeen.begin(), recording.directoriesSeen.end());
    directories.insert(recording.currentDirectory);
    // The drive roots are added so that a mapped drive has its folder even when no file from it
    // could be copied.
    for (char letter : drivesOf(recording))
        directories.insert(std::string(1, letter) + ":\\");
    for (const std::string& directory : directories)
        if (std::optional<fs::path> place = placeOf(folder, directory)) fs::create_directories(*place, error);
}

} // namespace

std::string maskSecrets(const RunRecording& recording, std::string text) {
    std::vector<std::string> secrets(recording.secrets.begin(), recording.secrets.end());
    // Longest first, since one secret may be part of another: with "ab" and "abcd", masking "ab"
    // first would turn "abcd" into "***cd" and leave its end readable.
    std::sort(secrets.begin(), secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& secret : secrets) {
        // An empty secret is found at every position, and each insertion would lengthen the text,
        // so the loop would not end.
        if (secret.empty() || secret == maskedSecret) continue;
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + std::string(maskedSecret).size()))
            text.replace(at, secret.size(), maskedSecret);
    }
    return text;
}

WrittenRecording writeRecording(const RunRecording& recording, const std::string& scenarioFile) {
    fs::path scenario(scenarioFile);
    // The endings are added to the stem, not swapped in, so that a dot in the name survives:
    // "a.b.scenario" gives "a.b.expect" and "a.b.files".
    fs::path stem = scenario.parent_path() / scenario.stem();
    std::string folderName = scenario.stem().string() + ".files";
    WrittenRecording written;
    Lines lines(recording);
    lines.comment("A run recorded by zemok.exe /R; replay it with zemok-dry --scenario " +
                  scenario.filename().string() + " --expect " + scenario.stem().string() + ".expect");
    writeRunAndDesktop(lines, recording);
    writeDrives(lines, recording, folderName);
    writeStage(lines, recording);
    writePrograms(lines, recording);
    writeWindows(lines, recording);
    writeNetwork(lines, recording);
    writeAnswersAndEvents(lines, recording);
    // Written first because WrittenRecording lists the scenario first.
    writeFile(scenario, lines.text(), written);
    writeFile(fs::path(stem.string() + ".expect"), expectations(recording), written);
    writeCopies(recording, scenario.parent_path() / folderName, written);
    return written;
}

} // namespace zemok::record
