/*
 * Wraps three platform services so that a dry run leaves a written trace. Each method here passes
 * its call to the wrapped service first and then writes one effect, because the line carries the
 * outcome the service returned; the caller gets that outcome unchanged. Starting a program also
 * tells the desktop watch about the new process.
 */
#include "dry/ObservedPrograms.h"

#include <cstdio>

namespace zemok::dry {

namespace {

// The blank goes inside the quotes, and empty parameters leave none behind: "EDIT.EXE" with
// "A.TXT" is quoted as the one string EDIT.EXE A.TXT.
std::string commandLine(const std::string& file, const std::string& parameters) {
    return quoted(parameters.empty() ? file : file + " " + parameters);
}

std::string refusedOr(bool accepted) { return accepted ? "" : " (refused)"; }

} // namespace

ProgramStart ObservedPrograms::startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                                            const std::string& directory, int showCommand) {
    ProgramStart start = inner_.startProgram(owner, file, parameters, directory, showCommand);
    std::string what =
        "program started " + commandLine(file, parameters) + " in " + directory + ", show " + showName(showCommand);
    // Results up to 32 are error codes, as in the Windows start calls; 33 is the first success. A
    // failure replaces the whole text, so it shows no show mode.
    if (start.result <= 32)
        what = "program start failed " + commandLine(file, parameters) + " in " + directory + ": error " +
               std::to_string(start.result);
    else if (start.process == 0)
        what += ", handed to a program already running";
    // Written before the watch looks, so that whatever the look records follows the start that
    // caused it.
    recorder_.effect(what);
    // A process handle of 0 gives the watch nothing to follow to its end.
    if (start.process != 0) watch_.programStarted(start.process, file);
    watch_.look(); // a window the program shows at once
    return start;
}

bool ObservedPrograms::restartWith(const std::string& program, const std::string& parameters) {
    bool accepted = inner_.restartWith(program, parameters);
    recorder_.effect("restart of the system asked, to run " + commandLine(program, parameters) + refusedOr(accepted));
    return accepted;
}

int ObservedPrograms::shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                                   const std::string& parameters, const std::string& directory, int showCommand) {
    int result = inner_.shellExecute(owner, operation, file, parameters, directory, showCommand);
    // An empty operation is written as "open", while the wrapped service still receives the empty
    // string.
    recorder_.effect("shell " + (operation.empty() ? std::string("open") : operation) + " " +
                     commandLine(file, parameters) + ", show " + showName(showCommand) + " => " +
                     std::to_string(result));
    return result;
}

// The password is the user's secret: the transcript says only whether one was given.
unsigned ObservedNetwork::addConnection(const std::string& remote, const std::string& password,
                                        const std::string& local) {
    unsigned result = inner_.addConnection(remote, password, local);
    std::string what = "network connect " + local + " to " + remote + (password.empty() ? "" : " with a password");
    // 0 means success; another code is appended, so 5 ends the line with " failed: 5".
    recorder_.effect(what + (result == 0 ? "" : " failed: " + std::to_string(result)));
    return result;
}

unsigned ObservedNetwork::cancelConnection(const std::string& local, bool force) {
    unsigned result = inner_.cancelConnection(local, force);
    std::string what = "network disconnect " + local + (force ? " (forced)" : "");
    recorder_.effect(what + (result == 0 ? "" : " failed: " + std::to_string(result)));
    return result;
}

bool ObservedClock::setDate(int year, int month, int day) {
    bool set = inner_.setDate(year, month, day);
    char text[32];
    // The values are written as asked for, even when the clock refused them; snprintf cuts the
    // text to fit the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    recorder_.effect(std::string("date set to ") + text + refusedOr(set));
    return set;
}

bool ObservedClock::setTime(int hour, int minute, int second, int hundredths) {
    bool set = inner_.setTime(hour, minute, second, hundredths);
    char text[32];
    // 9, 5, 30, 0 becomes "09:05:30.00".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", hour, minute, second, hundredths);
    recorder_.effect(std::string("time set to ") + text + refusedOr(set));
    return set;
}

} // namespace zemok::dry
