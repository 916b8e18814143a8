// What a recorded run asked of the desktop and what it got, gathered while it runs by the
// recording services (RecordedServices.h) and written at its end as a dry-run scenario and its
// expectations (ScenarioWriter.h). Times are milliseconds since the recording began, without the
// time the user took to answer a box: the replay answers each box at once, and its desktop keeps
// in step with the run so.
#pragma once

#include "platform/Handles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zemok::record {

// Another program's window, as the recording's polls saw it come and go. A window whose caption
// changed (Notepad names the file it opened, or drops the name as it closes) is an entry for each
// caption, one after the other: the run's lookups match captions, so each is a window to them.
struct SeenWindow {
    WindowHandle handle = 0;
    std::string caption, className;
    std::uint64_t opensAtMs = 0;
    std::optional<std::uint64_t> closesAtMs;
    // The run asked it to close (CLOSE, QUIT) and it went (or changed its caption): it goes
    // when the replay asks, this long afterwards, in the place of a time of its own.
    std::optional<std::uint64_t> askedToCloseAtMs, closeTakesMs;
    bool seenSinceAsked = false; // a look after the asking still found it
};

struct StartedProgram {
    std::string file;
    int result = 0; // above 32: started
    bool noProcess = false;
    std::uint64_t startedAtMs = 0;
    std::optional<std::uint64_t> endedAtMs; // learnt when the run asked whether it had ended
};

// A box or dialog answer, in the scenario's words: button, type, key or wait.
struct GivenAnswer {
    std::string kind, value;
};

// A thing the user or another program did to the run: drop, menu, close, quit.
struct UserEvent {
    std::string kind;
    std::uint64_t atMs = 0;
    std::string argument;
};

struct IniKey {
    std::string file, section, key; // file "WIN.INI" for the profile services' own
    bool operator<(const IniKey& other) const {
        return std::tie(file, section, key) < std::tie(other.file, other.section, other.key);
    }
};

struct NetworkAnswer {
    std::string remote;
    unsigned result = 0;
    std::string password; // as given; never written as it is
};

// A file the run read, copied when it was first read (a later change by the run is its own).
struct CopiedFile {
    std::string name;                // full name on the run's drives
    std::optional<std::string> data; // none: past the size limit, or it could not be read
};

// All files copied together may hold at most this much; a file that would pass it is left out,
// and the scenario names it.
constexpr std::uint64_t maxCopiedBytes = 64u << 20;

struct RunRecording {
    DateTime start{};
    std::string script;               // the script's full name, once the run found it
    std::string switches, parameters; // of the command line, as written
    std::optional<int> errorLevel;    // after the last line that ran
    std::string currentDirectory;
    std::vector<CopiedFile> filesRead; // in the order first read
    std::uint64_t copiedBytes = 0;
    std::set<std::string> directoriesSeen;                   // directories the run listed, changed to or tested
    std::map<IniKey, std::string> iniRead;                   // the value each key had when first read
    std::map<IniKey, std::optional<std::string>> iniWritten; // the last value written; none: deleted
    std::map<std::string, std::string> globalsAtStart, globalsAtEnd;
    bool globalsRead = false, globalsWritten = false;
    std::vector<SeenWindow> windows;                 // in the order first seen
    std::map<WindowHandle, std::size_t> openWindows; // the entry of each window there now
    std::set<WindowHandle> windowsLookedAt;          // the run read their caption or class
    std::vector<StartedProgram> programs;
    std::vector<GivenAnswer> answers;
    std::vector<UserEvent> events;
    std::vector<NetworkAnswer> connects;
    std::map<std::string, std::string> connectedAtStart; // local name -> remote, before the run changed any
    bool networkChanged = false;
    bool networkMissing = false;
    std::optional<bool> spoolerRunning;
    std::optional<bool> spoolerRefuses;
    std::optional<std::uint64_t> jobsStayMs;
    // Files and directories the run made (true) or took away (false), in order.
    std::vector<std::pair<std::string, bool>> entriesChanged;
    std::set<std::string> secrets; // NETADD passwords and $PASSWORD answers: never written
    std::optional<int> exitCode;
};

} // namespace zemok::record
