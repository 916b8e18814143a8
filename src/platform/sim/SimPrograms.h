// Programs of the simulated desktop: what happens when one is started (it runs for a given
// time, runs until its window is closed, fails with a given code, or yields no process) and
// which of the started ones are still running.
#pragma once

#include "platform/Programs.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zemok::sim {

class SimDesktop;

struct SimProgram {
    std::optional<int> failWith;  // the start fails with this value (0 to 32)
    bool yieldsNoProcess = false; // a document handed to a program already running
    std::uint64_t runsForMs = 0;  // 0: runs until its window is closed
    std::string windowCaption;    // the window it shows while it runs ("" none)
    std::string windowClass = "SimProgram";
    std::uint64_t windowAfterMs = 0; // how long after the start the window appears
    std::uint64_t closeTakesMs = 0;  // how long it takes to end once asked to close
};

struct RestartCall {
    std::string program, parameters;
};

class SimPrograms {
  public:
    // Programs are known by the file name they are started with, letter case ignored.
    void add(const std::string& file, SimProgram program);
    ProgramStart start(SimDesktop& desktop, const std::string& file);
    // What the shell answers when it cannot start a file the table does not know: 31 for a
    // document (an existing file) whose extension no program is associated with, else 2.
    int unknownFileResult(SimDesktop& desktop, const std::string& file) const;
    // The extensions (upper case) that a program is associated with, as the system's own are.
    std::set<std::string> associatedExtensions = {"TXT", "INI", "HLP", "WRI", "BMP"};
    bool hasEnded(ProcessHandle process) const;
    // Counts the programs that have ended: while it stays, hasEnded answers as it did.
    std::uint64_t endings() const { return endings_; }
    // A WM_CLOSE or WM_QUIT reaching a program's window ends that program.
    void deliver(SimDesktop& desktop, WindowHandle window, unsigned message);
    void end(SimDesktop& desktop, ProcessHandle process);

    std::vector<RestartCall> restarts; // every restart asked for, refused or not

  private:
    struct Running {
        bool ended = false;
        WindowHandle window = 0;
        std::uint64_t closeTakesMs = 0;
    };
    void showWindow(SimDesktop& desktop, ProcessHandle process, const SimProgram& program);
    std::map<std::string, SimProgram> known_;
    std::map<ProcessHandle, Running> running_;
    ProcessHandle nextProcess_ = 0x9000;
    std::uint64_t endings_ = 0;
};

} // namespace zemok::sim
