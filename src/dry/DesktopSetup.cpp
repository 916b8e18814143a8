#include "dry/DesktopSetup.h"

#include "dry/IniText.h"

#include "platform/WinApiValues.h"
#include "platform/sim/SimSchedule.h"
#include "variables/GlobalsText.h"

#include <algorithm>

namespace zemok::dry {

namespace {

void setUpFiles(const Scenario& scenario, sim::SimDesktop& desktop) {
    for (const StartFile& file : scenario.files) {
        // A file's text gets a closing CR LF, but an empty text stays empty, so the file has 0
        // bytes and not 2.
        if (file.directory)
            desktop.addDirectory(file.path);
        else
            desktop.addFile(file.path, file.text.empty() ? "" : file.text + "\r\n");
    }
}

// The globals live in one atom whose number WIN.INI records, as a running copy leaves them.
void setUpGlobals(const Scenario& scenario, sim::SimDesktop& desktop) {
    // Without globals neither the atom nor the WIN.INI entry is made.
    if (scenario.globals.empty()) return;
    std::string text;
    for (const auto& global : scenario.globals) {
        // The name is taken out before it is appended, so a global listed twice ends up once, with
        // its later value. An empty result from appendGlobal means the text no longer fits.
        std::optional<std::string> grown = appendGlobal(removeGlobal(text, global.first), global.first, global.second);
        if (!grown)
            throw InputError(scenario.fileName, 0, "the [globals] are longer than the 254 characters they may take");
        text = *grown;
    }
    // The atom has to exist first, since its number is what goes into WIN.INI.
    // DesktopWatch::globals() finds the text again through the same section and key.
    Atom atom = desktop.atoms.addAtom(text);
    desktop.profiles.set("WIN.INI", "ZEMOK", "global.20", std::to_string(atom));
}

void setUpNetwork(const Scenario& scenario, sim::SimDesktop& desktop) {
    desktop.network.available = scenario.networkAvailable;
    for (const auto& share : scenario.shares)
        desktop.network.addShare(share.first, share.second);
    for (const auto& connection : scenario.connections)
        desktop.network.connect(connection.first, connection.second);
}

void setUpClockAndEnvironment(const Scenario& scenario, sim::SimDesktop& desktop) {
    const DateTime& start = scenario.start;
    desktop.setDate(start.year, start.month, start.day);
    desktop.setTime(start.hour, start.minute, start.second, 0);
    desktop.refusesClockChanges = scenario.refusesClockChanges;
    // Added to the count the desktop already holds, not put in its place.
    desktop.runningCopies += scenario.otherCopies;
    for (const auto& variable : scenario.environment) {
        // The "=" belongs to the prefix, so setting PATH leaves PATHEXT=... alone. Entries with
        // the same name are erased before the new one goes to the end, which leaves one value for
        // each name. The comparison is case-sensitive.
        std::string prefix = variable.first + "=";
        auto& env = desktop.environment;
        env.erase(std::remove_if(env.begin(), env.end(),
                                 [&](const std::string& e) { return e.compare(0, prefix.size(), prefix) == 0; }),
                  env.end());
        env.push_back(prefix + variable.second);
    }
}

// A window there from the start is part of the stage, not an event of the run.
void openWindowNow(sim::SimDesktop& desktop, const WindowSetting& setting) {
    // Added straight to the window list without a recorder, so no effect is written. The rectangle
    // is 400 by 300, as its edges are 10, 10, 410 and 310.
    sim::SimWindow window;
    window.caption = setting.caption;
    window.className = setting.className;
    window.visible = true;
    window.rect = {10, 10, 410, 310};
    desktop.addWindow(window);
}

// The argument must begin with a decimal number; std::stoul throws otherwise.
unsigned menuCommand(const std::string& argument) { return static_cast<unsigned>(std::stoul(argument)); }

} // namespace

void setUpDesktop(const Scenario& scenario, sim::SimDesktop& desktop, HostDrives& drives) {
    // The drives are loaded before the scenario's own files are added to them, and the current
    // directory is entered last, when every directory the scenario brings is there.
    drives.load(scenario, desktop);
    setUpFiles(scenario, desktop);
    for (const IniSetting& setting : scenario.iniSettings)
        desktop.profiles.set(setting.file, setting.section, setting.key, setting.value);
    setUpGlobals(scenario, desktop);
    for (const ProgramSetting& program : scenario.programs)
        desktop.programs.add(program.file, program.program);
    setUpNetwork(scenario, desktop);
    for (const PrinterSetting& printer : scenario.printers)
        desktop.spooler.installPrinter(printer.name, printer.devicesValue);
    desktop.spooler.running = scenario.spooler.running;
    desktop.spooler.jobsStayMs = scenario.spooler.jobsStayMs;
    desktop.spooler.refusesJobs = scenario.spooler.refusesJobs;
    setUpClockAndEnvironment(scenario, desktop);
    if (!desktop.enterDirectory(scenario.currentDirectory))
        throw InputError(scenario.fileName, 0,
                         "the current directory " + scenario.currentDirectory + " does not exist");
}

void scheduleEvents(const Scenario& scenario, Recorder& recorder) {
    sim::SimDesktop& desktop = recorder.desktop;
    sim::SimProcess& process = recorder.process;
    // A window with opening time 0 is opened at once and is part of the starting state; a later
    // one is scheduled. Closing goes by caption, not by handle, since a scheduled window does not
    // exist yet.
    for (const WindowSetting& window : scenario.windows) {
        if (window.opensAtMs == 0)
            openWindowNow(desktop, window);
        else
            sim::openWindowAt(desktop, window.opensAtMs, window.caption, window.className);
        if (window.closesAtMs) sim::closeWindowAt(desktop, *window.closesAtMs, window.caption);
    }
    // The scheduled actions run after this function has returned. They copy the event they need
    // but hold the recorder by reference, so the recorder must outlive the desktop's schedule.
    for (const TimedEvent& event : scenario.events) {
        switch (event.kind) {
        case EventKind::drop:
            // The note is scheduled before the drop itself, both for the same time; the menu and
            // quit cases keep the same order.
            desktop.schedule(event.atMs,
                             [&recorder, event] { recorder.effect("user drops " + event.argument + " on the icon"); });
            process.dropFileAt(event.atMs, event.argument);
            break;
        case EventKind::menu:
            desktop.schedule(event.atMs, [&recorder, event] {
                recorder.effect("user chooses system menu entry " + event.argument);
            });
            process.systemCommandAt(event.atMs, menuCommand(event.argument));
            break;
        case EventKind::close:
            desktop.schedule(event.atMs, [&recorder] { recorder.effect("user closes the icon"); });
            process.systemCommandAt(event.atMs, winapi::SC_CLOSE);
            break;
        case EventKind::fileWritten:
            desktop.schedule(event.atMs, [&recorder, event] {
                // The size noted is that of the data written, line end included: the text "abc" is
                // reported as 5 bytes, an empty text as 0.
                std::string data = event.text.empty() ? "" : event.text + "\r\n";
                recorder.desktop.editFile(event.argument, data);
                recorder.effect("another program writes " + event.argument + " (" + std::to_string(data.size()) +
                                " bytes)");
            });
            break;
        case EventKind::fileDeleted:
            desktop.schedule(event.atMs, [&recorder, event] {
                // A file that is already gone leaves no trace in the transcript.
                if (recorder.desktop.removeFile(event.argument))
                    recorder.effect("another program deletes " + event.argument);
            });
            break;
        case EventKind::quit:
            desktop.schedule(event.atMs, [&recorder, event] {
                recorder.effect("a quit message with exit code " + event.argument + " arrives");
            });
            process.quitAt(event.atMs, std::stoi(event.argument));
            break;
        }
    }
}

} // namespace zemok::dry
