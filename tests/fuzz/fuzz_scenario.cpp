// The scenario reader and the staging of a dry run: any text is read as a scenario file, and one
// that reads well is staged and a short script run on it. Drives are left out (a scenario may
// map any host folder), and the limits are lowered, so each input costs little; the run must end
// within them.
#include "FuzzCheck.h"
#include "dry/DryRun.h"
#include "dry/ScenarioReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* const script = "SET $A=%1\r\n"
                           "MESSAGE Who\r\nName?\r\n.ASK $NAME\r\n"
                           "MESSAGE Pick\r\nOne\r\n.CHOICE Y,N,$C,5\r\n"
                           "RUN NOTEPAD.EXE\r\nWAITOPEN Notepad,5\r\nWAIT DROP\r\n"
                           "IF EXIST C:\\IN.TXT COPY C:\\IN.TXT C:\\OUT.TXT\r\n"
                           "SET C:\\APP.INI|S|K=%$NAME%\r\nNETADD F: \\\\SERVER\\DATA\r\nWAIT 5\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    zemok::dry::Scenario scenario;
    try {
        scenario = zemok::dry::readScenario(zemok::dry::parseIniText("fuzz.scenario", text), "/nonexistent-zemok-fuzz");
    } catch (const zemok::dry::InputError&) {
        return 0;
    }
    scenario.drives.clear();
    scenario.run.timeLimitMs = std::min<std::uint64_t>(scenario.run.timeLimitMs, 3'600'000);
    scenario.run.lineLimit = std::min<std::uint64_t>(scenario.run.lineLimit, 200);
    try {
        zemok::dry::DryRun run(scenario);
        run.desktop().addFile("C:\\S\\FUZZ.SCR", script);
        zemok::dry::DryRunOutcome outcome = run.run("C:\\S\\FUZZ.SCR one");
        FUZZ_CHECK(outcome.linesRun <= static_cast<int>(scenario.run.lineLimit));
        FUZZ_CHECK(!run.transcript().empty());
    } catch (const zemok::dry::InputError&) {
        // a scenario that cannot be staged is reported, as zemok-dry reports it
    }
    return 0;
}
