/*
 * Forks sleeping copies of the process at checkpoints and lets one of them go on with the session
 * from there. keep() makes a copy that blocks on a named pipe of its own; handOver() writes the
 * message into that pipe, and the copy forks once more, so that it sleeps on while its child
 * returns from keep() with the message. The first process stays in handOver(), told over a shared
 * pipe which process is active and, by sessionEnds(), the exit code. Without a successful enable()
 * no copy is made, and on Windows none ever is.
 */
#include "dry/dap/Snapshots.h"

#include "dry/DryProgram.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zemok::dry::dap {

#ifdef _WIN32

void Snapshots::enable() {}
Snapshots::~Snapshots() = default;
std::optional<std::string> Snapshots::keep(std::uint64_t) { return std::nullopt; }
std::optional<Snapshots::Copy> Snapshots::before(std::uint64_t) const { return std::nullopt; }
// before() gives no copy here, so there is none this could be called with.
void Snapshots::handOver(const Copy&, const std::string&) { std::abort(); }
void Snapshots::forgetAfter(std::uint64_t) {}
void Snapshots::drop(std::size_t) {}
void Snapshots::sortCopies() {}
void Snapshots::removeFolder() {}
Json Snapshots::list() const { return Json::array(); }
void Snapshots::adopt(const Json&) {}
void Snapshots::sessionEnds(int exitCode) { std::_Exit(exitCode); }

#else

namespace {

void writeAll(int fd, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        ssize_t wrote = ::write(fd, text.data() + at, text.size() - at);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;
        at += static_cast<std::size_t>(wrote);
    }
}

// One line from the pipe, without its end; none when the pipe ended first.
std::optional<std::string> readLine(int fd) {
    std::string line;
    char byte;
    for (;;) {
        // Byte by byte, so that a second line already in the pipe, as "end 0" behind "active 12",
        // stays there for the next call.
        ssize_t got = ::read(fd, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        if (byte == '\n') return line;
        line += byte;
    }
}

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

} // namespace

void Snapshots::enable() {
    if (!folder_.empty()) return;
    int end[2], alive[2];
    char folder[] = "/tmp/zemok-dap-XXXXXX";
    if (::pipe(end) != 0) return;
    if (::pipe(alive) != 0 || !::mkdtemp(folder)) {
        ::close(end[0]);
        ::close(end[1]);
        return;
    }
    endRead_ = end[0];
    endWrite_ = end[1];
    aliveRead_ = alive[0];
    aliveWrite_ = alive[1];
    // Set only once both pipes exist: while it is empty keep() returns at once, so a failure above
    // leaves a session without copies.
    folder_ = folder;
    std::signal(SIGCHLD, SIG_IGN); // the copies and the processes they wake leave no zombies
}

Snapshots::~Snapshots() {
    if (!first_) return;
    forgetAll();
    removeFolder();
    closeFd(endRead_);
    closeFd(endWrite_);
    closeFd(aliveRead_);
    closeFd(aliveWrite_);
}

std::optional<std::string> Snapshots::keep(std::uint64_t position) {
    if (folder_.empty() || position < lastPosition_ + every) return std::nullopt;
    if (clockLooksSkipped_ > 0) {
        --clockLooksSkipped_;
        return std::nullopt;
    }
    auto started = std::chrono::steady_clock::now();
    // If the last copy took 2 ms, the next waits until 100 ms after it. A look that comes too
    // early lets the next 63 due lines pass without reading the clock.
    if (started - lastMade_ < lastCost_ * costShare) {
        clockLooksSkipped_ = clockLookEvery - 1;
        return std::nullopt;
    }
    // Moved on before anything can fail, so a failed pipe or fork is tried again 1000 positions
    // later and not at the very next line.
    lastPosition_ = position;
    // A woken process inherits the folder and the counter; its own process number keeps its pipe
    // names apart from the others'.
    std::string wake = folder_ + "/copy-" + std::to_string(::getpid()) + "-" + std::to_string(++made_);
    if (::mkfifo(wake.c_str(), 0600) != 0) return std::nullopt;
    pid_t pid = ::fork();
    if (pid < 0) {
        ::unlink(wake.c_str());
        return std::nullopt;
    }
    if (pid > 0) {
        lastMade_ = std::chrono::steady_clock::now();
        lastCost_ = lastMade_ - started;
        copies_.push_back({position, static_cast<int>(pid), wake});
        sortCopies();
        // The first and the last copy are never chosen. Of copies at 1000, 2000, 3000 and 9000 the
        // one at 2000 goes: its neighbours lie 2000 apart, those of 3000 lie 7000 apart.
        if (copies_.size() > most) {
            std::size_t closest = 1;
            for (std::size_t i = 1; i + 1 < copies_.size(); ++i)
                if (copies_[i + 1].position - copies_[i - 1].position <
                    copies_[closest + 1].position - copies_[closest - 1].position)
                    closest = i;
            drop(closest);
        }
        return std::nullopt;
    }
    // The copy: only the first process may hold these ends, so that their closing is seen.
    closeFd(aliveWrite_);
    closeFd(endRead_);
    int wakeFd = ::open(wake.c_str(), O_RDWR); // a writer of its own: the pipe never reads as ended
    for (;;) {
        pollfd looks[2] = {{wakeFd, POLLIN, 0}, {aliveRead_, POLLIN, 0}};
        if (::poll(looks, 2, -1) < 0) {
            if (errno == EINTR) continue;
            std::_Exit(0);
        }
        // Nothing is ever written to this pipe, so any event on it means that its writing end has
        // closed.
        if (looks[1].revents) std::_Exit(0); // the session is over
        std::optional<std::string> message = readLine(wakeFd);
        if (!message) std::_Exit(0);
        pid_t woken = ::fork();
        if (woken == 0) {
            ::close(wakeFd);
            // From here on this process exits right after a handOver() of its own, and its
            // destructor leaves the copies and the folder alone.
            first_ = false;
            writeAll(endWrite_, "active " + std::to_string(::getpid()) + "\n");
            return message;
        }
    }
}

std::optional<Snapshots::Copy> Snapshots::before(std::uint64_t position) const {
    std::optional<Copy> found;
    for (const Copy& copy : copies_)
        if (copy.position <= position && (!found || copy.position > found->position)) found = copy;
    return found;
}

void Snapshots::handOver(const Copy& copy, const std::string& message) {
    // Opening to write waits until the copy has opened the pipe, so a message sent right after the
    // fork is not lost. The message must hold no line end, as the copy reads only up to the first.
    int fd = ::open(copy.wake.c_str(), O_WRONLY);
    if (fd >= 0) {
        writeAll(fd, message + "\n");
        ::close(fd);
    }
    if (!first_) std::_Exit(0);
    // The first process stays until the session ends, as the editor's adapter.
    pid_t active = copy.pid;
    std::string pending;
    for (;;) {
        pollfd look = {endRead_, POLLIN, 0};
        // This process holds a writing end itself, so the pipe never reads as ended; a silent half
        // second therefore leads to asking whether the active process still exists. A dead one is
        // not found because enable() ignores SIGCHLD: a zombie would still answer.
        int ready = ::poll(&look, 1, 500);
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) {
            std::optional<std::string> line = readLine(endRead_);
            if (!line) break;
            if (line->rfind("active ", 0) == 0) active = std::atoi(line->c_str() + 7);
            if (line->rfind("end ", 0) == 0) {
                removeFolder();
                std::_Exit(std::atoi(line->c_str() + 4));
            }
        } else if (::kill(active, 0) != 0 && errno == ESRCH) {
            break;
        }
    }
    std::cerr << "zemok-dry: the process that served the debugging session ended unexpectedly\n";
    removeFolder();
    std::_Exit(exitBadInput);
}

void Snapshots::drop(std::size_t index) {
    ::kill(copies_[index].pid, SIGKILL);
    ::unlink(copies_[index].wake.c_str());
    copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Snapshots::forgetAfter(std::uint64_t position) {
    // Backwards, since drop() shifts the copies behind the index. With copies at 1000, 2000 and
    // 3000, forgetting after 2500 leaves 2000 as the last position, so the next copy is due from
    // 3000.
    for (std::size_t i = copies_.size(); i-- > 0;)
        if (copies_[i].position > position) drop(i);
    lastPosition_ = 0;
    clockLooksSkipped_ = 0;
    for (const Copy& copy : copies_)
        lastPosition_ = std::max(lastPosition_, copy.position);
}

void Snapshots::sortCopies() {
    std::sort(copies_.begin(), copies_.end(), [](const Copy& a, const Copy& b) { return a.position < b.position; });
}

// The wake pipes of copies the first process never heard of: the copies end with it.
void Snapshots::removeFolder() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

Json Snapshots::list() const {
    Json list = Json::array();
    for (const Copy& copy : copies_)
        list.push_back({{"position", copy.position}, {"pid", copy.pid}, {"wake", copy.wake}});
    return list;
}

// A woken process has its list from before the fork that made its copy, so that copy and later
// ones are missing from it until this replaces it.
void Snapshots::adopt(const Json& list) {
    copies_.clear();
    for (const Json& copy : list)
        copies_.push_back(
            {copy["position"].get<std::uint64_t>(), copy["pid"].get<int>(), copy["wake"].get<std::string>()});
    sortCopies();
}

void Snapshots::sessionEnds(int exitCode) {
    // Written before the exit: the first process reads the pipe before it looks for a vanished
    // process, so it still gets the code.
    writeAll(endWrite_, "end " + std::to_string(exitCode) + "\n");
    std::_Exit(exitCode);
}

#endif

} // namespace zemok::dry::dap
