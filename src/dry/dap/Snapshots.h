// Checkpoints of a debugged run, kept as sleeping copies of the adapter's process: a copy holds
// the simulated desktop, the interpreter and the session exactly as they were at a line's start.
// A step back wakes the latest copy before the place asked for, which replays only the lines
// after it instead of the whole run. The woken copy serves the editor from then on; the process
// the editor started waits until the session ends and exits with its code. Where a process
// cannot be copied (Windows) there are no copies, and a step back replays from the start.
#pragma once

#include "dry/dap/DapChannel.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zemok::dry::dap {

class Snapshots {
  public:
    // Lines between two copies, and the most copies kept: past it, the one whose neighbours are
    // closest goes, so the copies thin out towards the start of the run. A copy is also made
    // only once the run has gone on for `costShare` times what making the last one took, so
    // that copying never takes more than a small part of a run's time (the pages the run then
    // writes are copied too, which costs about as much again as the fork that is timed). A step
    // back replays at most that much of the run: after 900,000 lines, under a tenth of a second.
    static constexpr std::uint64_t every = 1000;
    static constexpr std::size_t most = 16;
    static constexpr int costShare = 50;
    // Once a copy is due by its lines, the clock is read at every this many lines until one is
    // due by its time too: a look at the clock costs as much as running a short line.
    static constexpr int clockLookEvery = 64;

    struct Copy {
        std::uint64_t position; // the checkpoint it was made at
        int pid;
        std::string wake; // the pipe it waits on for its message
    };

    Snapshots() = default; // makes no copies until it is told to
    ~Snapshots();
    Snapshots(const Snapshots&) = delete;
    Snapshots& operator=(const Snapshots&) = delete;

    // Copies are made from now on: only the adapter's own process may be copied, one whose
    // only thread serves the session (never a program that holds the session among others).
    void enable();
    // At a line's start: makes a copy when one is due. Returns nothing in the process that goes
    // on; in a copy, once woken, the waker's message (the copy itself sleeps on).
    std::optional<std::string> keep(std::uint64_t position);
    // The latest copy made at or before `position`.
    std::optional<Copy> before(std::uint64_t position) const;
    // Wakes the copy with the message, which it takes over the session with; this process ends
    // (the first one once the session has ended, with its exit code).
    [[noreturn]] void handOver(const Copy& copy, const std::string& message);
    // The copies after `position` (or all) no longer show the run as it would go now.
    void forgetAfter(std::uint64_t position);
    void forgetAll() { forgetAfter(0); }
    // The copies as the message carries them, and taken from it.
    Json list() const;
    void adopt(const Json& list);
    // The process that serves the session when it ends; it tells the first one, which exits.
    [[noreturn]] void sessionEnds(int exitCode);
    bool handedOver() const { return !first_; }

  private:
    void drop(std::size_t index);
    void sortCopies();
    void removeFolder();
    std::vector<Copy> copies_;
    std::uint64_t lastPosition_ = 0;
    std::chrono::steady_clock::time_point lastMade_{};
    std::chrono::steady_clock::duration lastCost_{};
    int clockLooksSkipped_ = 0; // of the lines since the clock was last read
    bool first_ = true;
    int endRead_ = -1, endWrite_ = -1;     // to the first process: "active PID", "end CODE"
    int aliveRead_ = -1, aliveWrite_ = -1; // closes when the first process ends: the copies end too
    std::string folder_;                   // the copies' wake pipes
    int made_ = 0;
};

} // namespace zemok::dry::dap
