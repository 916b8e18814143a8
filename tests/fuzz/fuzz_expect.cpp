// The expectations reader and the checks: any text is read as an expectations file, and one that
// reads well is checked against a short dry run. An assertion naming a transcript file is left
// out (its name may be any host file).
#include "FuzzCheck.h"
#include "dry/Expectations.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    zemok::dry::Expectations expectations;
    try {
        expectations = zemok::dry::parseExpectations("fuzz.expect", text);
    } catch (const zemok::dry::InputError&) {
        return 0;
    }
    auto& assertions = expectations.assertions;
    assertions.erase(std::remove_if(assertions.begin(), assertions.end(),
                                    [](const zemok::dry::Assertion& a) { return a.kind == "transcript"; }),
                     assertions.end());
    static const zemok::dry::Scenario scenario;
    zemok::dry::DryRun run(scenario);
    run.desktop().addFile("C:\\S\\FUZZ.SCR", "MD C:\\OUT\r\nSET C:\\OUT\\A.INI|S|K=v\r\nSET $$G=1\r\n");
    zemok::dry::DryRunOutcome outcome = run.run("C:\\S\\FUZZ.SCR");
    std::vector<std::string> failures = zemok::dry::checkExpectations(expectations, run, outcome);
    FUZZ_CHECK(expectations.isTranscript || failures.size() <= assertions.size());
    return 0;
}
