// zemok-dry: runs a script on the simulated desktop and prints its transcript; with --expect,
// checks the run against an expected transcript or listed assertions.
#include "dry/DryOptions.h"
#include "dry/DryRun.h"
#include "dry/Expectations.h"
#include "dry/ScenarioReader.h"
#include "dry/ScriptPlacement.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

using namespace zemok::dry;

// The exit codes shown in the usage text; callers can tell a failed expectation from a run that
// could not start.
constexpr int exitDone = 0, exitExpectationFailed = 1, exitBadInput = 2, exitStoppedAtLimit = 3;

void writeTranscript(const DryOptions& options, const std::vector<std::string>& lines) {
    if (options.transcriptFile) {
        // Binary mode keeps each line end a single LF on every host, and an older transcript is
        // replaced.
        std::ofstream out(*options.transcriptFile, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        // Flushing first brings out errors still held back by the buffer, such as a full disk, so
        // the test covers the whole file.
        if (!out.flush()) throw InputError(*options.transcriptFile, 0, "cannot be written");
    }
    if (options.quiet || options.transcriptFile) return;
    for (const std::string& line : lines)
        std::cout << line << '\n';
    std::cout.flush();
}

int runDry(const DryOptions& options) {
    Scenario scenario = options.scenarioFile ? readScenarioFile(*options.scenarioFile) : Scenario();
    // The option can switch writing back on but not off: a scenario that asks for it keeps it.
    if (options.writeBack) scenario.run.writeBack = true;
    std::optional<Expectations> expectations;
    // Read before the run, so a bad expectations file ends the program before any script line
    // runs.
    if (options.expectFile) expectations = readExpectations(*options.expectFile);
    PlacedScript placed = placeScript(scenario, options);
    DryRun run(scenario);
    // An empty name skips this test, as there is no script file to look for.
    if (!placed.dosName.empty() && !run.desktop().file(placed.dosName))
        throw InputError(placed.dosName, 0, "no such script on the simulated drives");
    DryRunOutcome outcome = run.run(placed.commandLine);
    // Written before the limit and the expectations are judged, so a run that fails either still
    // leaves its transcript.
    writeTranscript(options, run.transcript());
    if (scenario.run.writeBack)
        for (const std::string& change : run.writeBack())
            std::cerr << "zemok-dry: written back: " << change << '\n';
    // Reaching the limit outranks the expectations, which are then not checked.
    if (outcome.stoppedAtLimit) {
        std::cerr << "zemok-dry: the run was stopped at its limit\n";
        return exitStoppedAtLimit;
    }
    if (!expectations) return exitDone;
    std::vector<std::string> failures = checkExpectations(*expectations, run, outcome);
    for (const std::string& failure : failures)
        std::cerr << failure << '\n';
    if (failures.empty()) std::cerr << "zemok-dry: every expectation of " << expectations->fileName << " holds\n";
    return failures.empty() ? exitDone : exitExpectationFailed;
}

} // namespace

int main(int argc, char** argv) {
    try {
        DryOptions options = parseDryOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << dryUsage();
            return exitDone;
        }
        return runDry(options);
    } catch (const std::invalid_argument& error) {
        // The parser throws std::invalid_argument for a malformed command line, so the usage text
        // follows the message here. This handler has to come before the one for std::exception,
        // its base class.
        std::cerr << "zemok-dry: " << error.what() << '\n' << dryUsage();
    } catch (const std::exception& error) {
        std::cerr << "zemok-dry: " << error.what() << '\n';
    }
    // Both handlers end up here, so an exception caught above gives exit code 2.
    return exitBadInput;
}
