// The stage a dry run plays on, as the scenario file describes it: the drives and files, the
// INI files and globals at the start, the programs that exist and the windows of others, the
// network, the user's answers to boxes and dialogs, and what the user does at given times.
#pragma once

#include "platform/Platform.h"
#include "platform/sim/SimPrograms.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zemok::dry {

// What a scenario may hold: a file of at most 4 MB, at most 50000 [files] entries, and drives of
// at most 50000 entries and 256 MB in all. A scenario past them is refused before it is staged.
constexpr std::uintmax_t maxScenarioBytes = 4u << 20;
constexpr std::size_t maxScenarioFiles = 50000;
constexpr std::size_t maxDriveEntries = 50000;
constexpr std::uintmax_t maxDriveBytes = 256u << 20;

struct RunSettings {
    std::string script;                   // the script's name on the simulated drives
    std::string parameters;               // the words after the script name
    std::string switches;                 // "/M", "/E" ... before the script name
    std::uint64_t timeLimitMs = 86400000; // virtual time after which the run is stopped
    std::uint64_t lineLimit = 1000000;    // executed lines after which the run is stopped
    bool writeBack = false;               // the drives' changes are written to the host at the end
    bool checkClean = false;              // the checker runs first and must find nothing
};

struct HostDrive {
    char letter = 'C';
    std::string hostDirectory; // absolute
    int line = 0;              // where the scenario maps it
};

struct StartFile {
    std::string path; // full name on a simulated drive, upper case
    std::string text; // written with CR LF after it; empty: an empty file
    bool directory = false;
};

struct IniSetting {
    std::string file, section, key, value;
};

struct ProgramSetting {
    std::string file;
    sim::SimProgram program;
};

struct WindowSetting {
    std::string caption;
    std::string className = "SimWindow";
    std::uint64_t opensAtMs = 0;
    std::optional<std::uint64_t> closesAtMs;
    std::optional<std::uint64_t> closeTakesMs; // it goes this long after the run asks it to close
};

// button: pressed; text: typed, then Enter; key: pressed; wait: the user does nothing.
enum class AnswerKind { button, text, key, wait };

struct Answer {
    AnswerKind kind = AnswerKind::button;
    std::string value; // a button's name, the typed text, a key's name
    int line = 0;      // where the scenario gave it
};

// What the user does (drop, menu, close, quit) and what another program does to a file: writes
// it (it appears, or its contents change) or deletes it.
enum class EventKind { drop, menu, quit, close, fileWritten, fileDeleted };

struct TimedEvent {
    EventKind kind = EventKind::drop;
    std::uint64_t atMs = 0;
    std::string argument; // the file dropped, the menu entry's id, the exit code, the file written or deleted
    std::string text;     // a written file's line (CR LF follows it); empty: an empty file
};

struct PrinterSetting {
    std::string name;
    std::string devicesValue; // driver "," port, as WIN.INI's [devices] lists it
};

struct SpoolerSetting {
    bool running = true;
    std::uint64_t jobsStayMs = 0; // how long each job stays in its printer's queue
    bool refusesJobs = false;
};

struct Scenario {
    std::string fileName;      // "" when the run has no scenario file
    std::string baseDirectory; // relative host directories are taken from here
    RunSettings run;
    DateTime start{1996, 3, 7, 4, 9, 5, 30, 0};
    std::string currentDirectory = "C:\\";
    bool refusesClockChanges = false;
    unsigned otherCopies = 0; // further copies of the program said to be running
    std::vector<HostDrive> drives;
    std::vector<StartFile> files;
    std::map<std::string, std::string> environment; // NAME -> value, in addition to the defaults
    std::vector<IniSetting> iniSettings;
    std::vector<std::pair<std::string, std::string>> globals; // $$NAME (upper case) -> value
    std::vector<ProgramSetting> programs;
    std::vector<WindowSetting> windows;
    bool networkAvailable = true;
    std::map<std::string, std::string> shares;      // remote name -> password
    std::map<std::string, std::string> connections; // local name -> remote name, connected at the start
    std::vector<PrinterSetting> printers;
    SpoolerSetting spooler;
    std::vector<Answer> answers;
    std::vector<TimedEvent> events;
};

} // namespace zemok::dry
