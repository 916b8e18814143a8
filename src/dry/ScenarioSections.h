// The readers of the scenario file's sections, one each. A section of settings has each key at
// most once and only keys it knows; a section of lists ([files], [answers], [events] ...) takes
// its entries in the order written.
#pragma once

#include "dry/IniText.h"
#include "dry/Scenario.h"
#include "dry/ScenarioValues.h"

#include <functional>
#include <map>
#include <string>

namespace zemok::dry {

struct SectionInput {
    const std::string& file;
    const IniSection& section;
};

using KeyHandler = std::function<void(const ValueSource&)>;
// Calls the handler of each entry's key (keys compared in lower case); unknown and repeated
// keys are errors.
void readSettings(const SectionInput& input, const std::map<std::string, KeyHandler>& handlers);

void readRunSection(SectionInput& input, Scenario& scenario);
void readDesktopSection(SectionInput& input, Scenario& scenario);
void readDrivesSection(SectionInput& input, Scenario& scenario);
void readFilesSection(SectionInput& input, Scenario& scenario);
void readEnvironmentSection(SectionInput& input, Scenario& scenario);
void readIniSection(SectionInput& input, Scenario& scenario);
void readGlobalsSection(SectionInput& input, Scenario& scenario);
void readProgramSection(SectionInput& input, Scenario& scenario);
void readWindowSection(SectionInput& input, Scenario& scenario);
void readNetworkSection(SectionInput& input, Scenario& scenario);
void readShareSection(SectionInput& input, Scenario& scenario);
void readPrinterSection(SectionInput& input, Scenario& scenario);
void readSpoolerSection(SectionInput& input, Scenario& scenario);
void readAnswersSection(SectionInput& input, Scenario& scenario);
void readEventsSection(SectionInput& input, Scenario& scenario);

} // namespace zemok::dry
