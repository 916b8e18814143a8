/*
 * Turns a scenario into the starting state of the simulated desktop, and its later happenings into
 * actions on the virtual clock. The setup ends by entering the current directory, which must exist
 * by then. The scheduling half works on the recorder's desktop and process: windows there from the
 * start are added directly, everything later is queued. A user action or a quit message is queued
 * as two entries, the transcript line and the action itself, while a file change does both in one.
 */
#include "dry/DesktopSetup.h"

#include "dry/IniText.h"

#include "platform/WinApiValues.h"
#include "platform/sim/SimSchedule.h"
#include "variables/GlobalsText.h"

#include <algorithm>
#include <unordered_set>

namespace zemok::dry {

namespace {

void setUpFiles(const Scenario& scenario, sim::SimDesktop& desktop) {
    for (const StartFile& file : scenario.files) {
        // A text that is not empty gets a closing line end, so "abc" makes a file of 5 bytes; an
        // empty text makes one of 0 bytes.
        if (file.directory)
            desktop.addDirectory(file.path);
        else
            desktop.addFile(file.path, file.text.empty() ? "" : file.text + "\r\n");
    }
}

// The globals live in one atom whose number WIN.INI records, as a running copy leaves them.
void setUpGlobals(const Scenario& scenario, sim::SimDesktop& desktop) {
    // Without globals no atom is added and WIN.INI gets no number for one.
    if (scenario.globals.empty()) return;
    std::string text;
    for (const auto& global : scenario.globals) {
        // The name is taken out before it is appended, so a name listed twice keeps only its later
        // value. An empty result means the text would grow too long.
        std::optional<std::string> grown = appendGlobal(removeGlobal(text, global.first), global.first, global.second);
        if (!grown)
            throw InputError(scenario.fileName, 0, "the [globals] are longer than the 254 characters they may take");
        text = *grown;
    }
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

// A variable of the scenario replaces the desktop's of that name and comes after the others, in
// one pass over the environment however many the scenario names.
void setUpEnvironment(const Scenario& scenario, sim::SimDesktop& desktop) {
    std::unordered_set<std::string> named; // "NAME=" of each variable of the scenario
    for (const auto& variable : scenario.environment)
        named.insert(variable.first + "=");
    auto& env = desktop.environment;
    env.erase(std::remove_if(env.begin(), env.end(),
                             [&](const std::string& e) {
                                 // The name runs up to and including the first "=": "PATH=C:\DOS"
                                 // is looked up as "PATH=" and goes only when the scenario spells
                                 // PATH in the same case. An entry without "=" stays.
                                 std::size_t equals = e.find('=');
                                 return equals != std::string::npos && named.count(e.substr(0, equals + 1));
                             }),
              env.end());
    for (const auto& variable : scenario.environment)
        env.push_back(variable.first + "=" + variable.second);
}

void setUpClockAndEnvironment(const Scenario& scenario, sim::SimDesktop& desktop) {
    const DateTime& start = scenario.start;
    desktop.setDate(start.year, start.month, start.day);
    desktop.setTime(start.hour, start.minute, start.second, 0);
    desktop.refusesClockChanges = scenario.refusesClockChanges;
    // Added to the count, not assigned, so copies the desktop already counts stay counted.
    desktop.runningCopies += scenario.otherCopies;
    setUpEnvironment(scenario, desktop);
}

// A window there from the start is part of the stage, not an event of the run.
sim::SimWindow windowOpenNow(const WindowSetting& setting) {
    sim::SimWindow window;
    window.caption = setting.caption;
    window.className = setting.className;
    window.closeTakesMs = setting.closeTakesMs;
    window.visible = true;
    window.rect = {10, 10, 410, 310};
    return window;
}

// Reads the entry's number as decimal; std::stoul throws when the text does not begin with a
// number.
unsigned menuCommand(const std::string& argument) { return static_cast<unsigned>(std::stoul(argument)); }

} // namespace

void setUpDesktop(const Scenario& scenario, sim::SimDesktop& desktop, HostDrives& drives) {
    // The drives come first, so the scenario's own files are added on top of what was loaded.
    drives.load(scenario, desktop);
    setUpFiles(scenario, desktop);
    // The settings are gathered so that the profiles take them in one call.
    std::vector<sim::SimProfiles::Setting> settings;
    for (const IniSetting& setting : scenario.iniSettings)
        settings.push_back({setting.file, setting.section, setting.key, setting.value});
    desktop.profiles.set(settings);
    // Follows the INI settings, so the atom's number is written after anything the scenario itself
    // puts under that WIN.INI key.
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
    // Comes last because the directory may be one that the drives or the scenario's files have
    // just brought in.
    if (!desktop.enterDirectory(scenario.currentDirectory))
        throw InputError(scenario.fileName, 0,
                         "the current directory " + scenario.currentDirectory + " does not exist");
}

void scheduleEvents(const Scenario& scenario, Recorder& recorder) {
    sim::SimDesktop& desktop = recorder.desktop;
    sim::SimProcess& process = recorder.process;
    // Windows open at time 0 are collected here and added together after the loop.
    std::vector<sim::SimWindow> openNow;
    for (const WindowSetting& window : scenario.windows) {
        if (window.opensAtMs == 0)
            openNow.push_back(windowOpenNow(window));
        else
            sim::openWindowAt(desktop, window.opensAtMs, window.caption, window.className, window.closeTakesMs);
        // Holds for windows there from the start too; the closing is scheduled by caption, not by
        // handle.
        if (window.closesAtMs) sim::closeWindowAt(desktop, *window.closesAtMs, window.caption);
    }
    desktop.addWindows(std::move(openNow));
    for (const TimedEvent& event : scenario.events) {
        switch (event.kind) {
        case EventKind::drop:
            // The lambdas run after this loop is over, so each takes its own copy of the event.
            // The recorder is held by reference and must outlive the scheduled actions.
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
            // Closing goes the same way as a menu choice, with the system command Windows uses for
            // Close.
            process.systemCommandAt(event.atMs, winapi::SC_CLOSE);
            break;
        case EventKind::fileWritten:
            desktop.schedule(event.atMs, [&recorder, event] {
                // The reported size includes the added line end: the text "ab" is noted as 4
                // bytes.
                std::string data = event.text.empty() ? "" : event.text + "\r\n";
                recorder.desktop.editFile(event.argument, data);
                recorder.effect("another program writes " + event.argument + " (" + std::to_string(data.size()) +
                                " bytes)");
            });
            break;
        case EventKind::fileDeleted:
            desktop.schedule(event.atMs, [&recorder, event] {
                // The line is written only when there was a file to remove.
                if (recorder.desktop.removeFile(event.argument))
                    recorder.effect("another program deletes " + event.argument);
            });
            break;
        case EventKind::quit:
            desktop.schedule(event.atMs, [&recorder, event] {
                recorder.effect("a quit message with exit code " + event.argument + " arrives");
            });
            // The exit code is converted while scheduling, so a text that is no number throws here
            // and not at the event's time.
            process.quitAt(event.atMs, std::stoi(event.argument));
            break;
        }
    }
}

} // namespace zemok::dry
