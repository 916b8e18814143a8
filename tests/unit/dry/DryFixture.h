// A dry run of a script on a scenario given as text, as zemok-dry runs it; the transcript can be
// read with its clocks or without them.
#pragma once

#include "dry/DryRun.h"
#include "dry/ScenarioReader.h"

#include <memory>
#include <string>
#include <vector>

namespace zemok::dry::test {

using Lines = std::vector<std::string>;

inline std::string crlf(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The transcript's lines without the clock in front: "4: RUN X => 0", "    program started ...".
inline Lines withoutClock(const Lines& lines) {
    Lines bare;
    for (const std::string& line : lines)
        bare.push_back(line.compare(0, 1, "[") == 0 ? line.substr(line.find(']') + 2) : line);
    return bare;
}

struct DryCase {
    Scenario scenario;
    std::unique_ptr<DryRun> run;
    DryRunOutcome outcome;

    // The script is C:\S\TEST.SCR, started with `parameters`.
    DryCase(const std::string& scenarioText, const Lines& script, const std::string& parameters = "",
            const std::string& baseDirectory = ".")
        : scenario(readScenario(parseIniText("test.scenario", scenarioText), baseDirectory)) {
        run = std::make_unique<DryRun>(scenario);
        run->desktop().addFile("C:\\S\\TEST.SCR", crlf(script));
        outcome = run->run("C:\\S\\TEST.SCR" + (parameters.empty() ? "" : " " + parameters));
    }

    Lines transcript() const { return run->transcript().lines(); }
    Lines bare() const { return withoutClock(transcript()); }
    bool saw(const std::string& text) const { return run->transcript().contains(text); }
};

} // namespace zemok::dry::test
