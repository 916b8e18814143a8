/*
 * Takes one dry run from its command line to its exit code. The options, the scenario and the
 * expectations are read and the script is placed before anything runs; afterwards come the
 * transcript, the write-back and the verdict. The first verdict that applies decides: load
 * failure, refused write-back, stop at the limit, checker findings, then failed expectations.
 * Errors travel as exceptions up to the outermost function, which prints them and returns the code
 * for bad input.
 */
#include "dry/DryProgram.h"

#include "check/Checker.h"
#include "check/FindingReport.h"
#include "dry/DryOptions.h"
#include "dry/DryRun.h"
#include "dry/Expectations.h"
#include "dry/ScenarioReader.h"
#include "dry/ScriptPlacement.h"

#include <fstream>

namespace zemok::dry {

namespace {

void writeTranscript(const DryOptions& options, Transcript& transcript, std::ostream& out) {
    if (options.transcriptFile) {
        // Binary mode keeps the line ends exactly as the transcript writes them.
        std::ofstream file(*options.transcriptFile, std::ios::binary | std::ios::trunc);
        transcript.write(file);
        // One test after the flush covers both a file that could not be opened and a write that
        // failed, since either leaves the stream in a failed state.
        if (!file.flush()) throw InputError(*options.transcriptFile, 0, "cannot be written");
    }
    // Being quiet silences only the standard output; a transcript file is written all the same.
    if (options.quiet || options.transcriptFile) return;
    transcript.write(out);
    out.flush();
}

// False when the host refused a change.
bool reportWriteBack(const HostDrives::WriteBack& report, std::ostream& err) {
    for (const std::string& change : report.changes)
        err << "zemok-dry: written back: " << change << '\n';
    for (const std::string& failure : report.failures)
        err << "zemok-dry: not written back: " << failure << '\n';
    return report.failures.empty();
}

// The checker's findings, before the transcript (on the standard error when there is none to
// come on the standard output). A script that is not on the drives or cannot be opened is left
// to the run, which says so.
std::size_t printFindings(DryRun& run, const PlacedScript& placed, const DryOptions& options, std::ostream& out,
                          std::ostream& err) {
    std::unique_ptr<InputFile> file = placed.dosName.empty() ? nullptr : run.openScript(placed.dosName);
    if (!file) return 0;
    // Findings go under the script name given on the command line, or under the DOS name when the
    // scenario chose the script.
    check::FileFindings checked{options.script.empty() ? placed.dosName : options.script,
                                check::checkScript(std::move(file))};
    check::writeFindingLines(options.quiet ? err : out, checked);
    return checked.findings.size();
}

int runDry(const DryOptions& options, std::ostream& out, std::ostream& err) {
    Scenario scenario = options.scenarioFile ? readScenarioFile(*options.scenarioFile) : Scenario();
    // The option can only switch writing back on; without it the scenario's own setting stands.
    if (options.writeBack) scenario.run.writeBack = true;
    std::optional<Expectations> expectations;
    if (options.expectFile) expectations = readExpectations(*options.expectFile, scenario.drives);
    PlacedScript placed = placeScript(scenario, options);
    DryRun run(scenario);
    if (!placed.dosName.empty() && !run.desktop().file(placed.dosName))
        throw InputError(placed.dosName, 0, "no such script on the simulated drives");
    std::size_t findings = 0;
    if (options.check || scenario.run.checkClean) findings = printFindings(run, placed, options, out, err);
    DryRunOutcome outcome = run.run(placed.commandLine);
    // A transcript that cannot be written does not keep the run's changes from the host.
    std::optional<InputError> transcriptFailure;
    try {
        writeTranscript(options, run.transcript(), out);
    } catch (const InputError& error) {
        transcriptFailure = error;
    }
    if (transcriptFailure) {
        // The report's result is not needed here, because the error thrown next ends in the
        // bad-input code anyway.
        if (scenario.run.writeBack && !outcome.loadFailed) reportWriteBack(run.writeBack(), err);
        throw *transcriptFailure;
    }
    if (outcome.loadFailed) {
        err << "zemok-dry: " << placed.dosName << ": ZEMOK cannot load it: " << outcome.loadFailure << '\n';
        return exitBadInput;
    }
    // Tested before the limit, so a run stopped there still has its changes written back.
    if (scenario.run.writeBack && !reportWriteBack(run.writeBack(), err)) return exitBadInput;
    if (outcome.stoppedAtLimit) {
        err << "zemok-dry: the run was stopped at its limit\n";
        return exitStoppedAtLimit;
    }
    // Findings change the exit code only when the scenario asks for a clean script; with the check
    // option alone they are just printed.
    if (scenario.run.checkClean && findings > 0) {
        err << "zemok-dry: the scenario wants a script the checker finds nothing in; it found " << findings << "\n";
        return exitExpectationFailed;
    }
    if (!expectations) return exitDone;
    std::vector<std::string> failures = checkExpectations(*expectations, run, outcome);
    for (const std::string& failure : failures)
        err << failure << '\n';
    if (failures.empty()) err << "zemok-dry: every expectation of " << expectations->fileName << " holds\n";
    return failures.empty() ? exitDone : exitExpectationFailed;
}

} // namespace

int runDryProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    try {
        DryOptions options = parseDryOptions(arguments);
        if (options.help) {
            out << dryUsage();
            return exitDone;
        }
        // A malformed command line is caught first, as its exception type is itself a
        // std::exception; only that branch adds the usage text.
        return runDry(options, out, err);
    } catch (const std::invalid_argument& error) {
        err << "zemok-dry: " << error.what() << '\n' << dryUsage();
    } catch (const std::exception& error) {
        err << "zemok-dry: " << error.what() << '\n';
    }
    return exitBadInput;
}

} // namespace zemok::dry
