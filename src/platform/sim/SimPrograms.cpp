#include "platform/sim/SimPrograms.h"

#include "platform/WinApiValues.h"

#include "platform/sim/SimDesktop.h"

namespace zemok::sim {

using namespace zemok::winapi;

void SimPrograms::add(const std::string& file, SimProgram program) {
    // Adding a file name again, in whatever letter case, replaces the earlier entry.
    known_[SimDesktop::fold(file)] = std::move(program);
}

int SimPrograms::unknownFileResult(SimDesktop& desktop, const std::string& file) const {
    constexpr int noAssociation = 31; // SE_ERR_NOASSOC
    std::string full = desktop.resolve(file);
    // Existence is checked first, so a missing document answers 2 whatever its extension, and 31
    // is left for files that are there.
    if (!desktop.file(full)) return ERROR_FILE_NOT_FOUND;
    std::size_t dot = full.rfind('.');
    // A backslash after the last dot means the dot belongs to a directory: "C:\A.B\README" has no
    // extension, while "C:\A.B\NOTES.XYZ" gives "XYZ". The comparisons below are with upper-case
    // names, so they rely on the resolved path being upper case.
    std::string extension =
        dot == std::string::npos || full.find('\\', dot) != std::string::npos ? std::string() : full.substr(dot + 1);
    bool program = extension == "EXE" || extension == "COM" || extension == "BAT" || extension == "PIF";
    return program || associatedExtensions.count(extension) ? ERROR_FILE_NOT_FOUND : noAssociation;
}

// A file the desktop does not know as a program is not found, as the system answers for a
// missing program; an existing document no program is associated with is answered as such.
ProgramStart SimPrograms::start(SimDesktop& desktop, const std::string& file) {
    auto it = known_.find(SimDesktop::fold(file));
    if (it == known_.end()) return {unknownFileResult(desktop, file), 0};
    const SimProgram& program = it->second;
    // A failure code wins over yieldsNoProcess, and neither case uses up a process handle or
    // leaves an entry in running_.
    if (program.failWith) return {*program.failWith, 0};
    if (program.yieldsNoProcess) return {42, 0};
    ProcessHandle process = nextProcess_++;
    running_[process].closeTakesMs = program.closeTakesMs;
    if (!program.windowCaption.empty()) {
        if (program.windowAfterMs == 0)
            showWindow(desktop, process, program);
        else
            desktop.schedule(desktop.nowMs + program.windowAfterMs,
                             [this, &desktop, process, program] { showWindow(desktop, process, program); });
    }
    // The callbacks hold this object and the desktop by reference, so both must outlive the
    // schedule. With runsForMs 0 nothing is scheduled, and the program lasts until end() is
    // reached some other way.
    if (program.runsForMs > 0)
        desktop.schedule(desktop.nowMs + program.runsForMs, [this, &desktop, process] { end(desktop, process); });
    return {42, process};
}

void SimPrograms::showWindow(SimDesktop& desktop, ProcessHandle process, const SimProgram& program) {
    Running& running = running_[process];
    // The program may be over before its window is due: with runsForMs 100 and windowAfterMs 200,
    // end() runs first and no window may appear afterwards.
    if (running.ended) return;
    SimWindow w;
    w.caption = program.windowCaption;
    w.className = program.windowClass;
    w.visible = true;
    w.rect = {0, 0, 400, 300};
    running.window = desktop.addWindow(w);
}

bool SimPrograms::hasEnded(ProcessHandle process) const {
    auto it = running_.find(process);
    // A handle that was never given out, 0 included, counts as ended.
    return it == running_.end() || it->second.ended;
}

void SimPrograms::end(SimDesktop& desktop, ProcessHandle process) {
    auto it = running_.find(process);
    if (it == running_.end() || it->second.ended) return;
    it->second.ended = true;
    ++endings_;
    desktop.removeWindow(it->second.window);
}

void SimPrograms::deliver(SimDesktop& desktop, WindowHandle window, unsigned message) {
    if (message != WM_CLOSE && message != WM_QUIT) return;
    for (auto& entry : running_)
        if (!entry.second.ended && entry.second.window == window) {
            // The handle is copied because the scheduled callback looks the process up again by it
            // when the closing time is over.
            ProcessHandle process = entry.first;
            if (entry.second.closeTakesMs == 0)
                end(desktop, process);
            else
                desktop.schedule(desktop.nowMs + entry.second.closeTakesMs,
                                 [this, &desktop, process] { end(desktop, process); });
            return;
        }
}

} // namespace zemok::sim
