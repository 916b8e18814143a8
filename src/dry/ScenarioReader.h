// Reads a scenario file into a Scenario, checking every section, key and value; a fault is an
// InputError naming the file and the line.
#pragma once

#include "dry/IniText.h"
#include "dry/Scenario.h"

namespace zemok::dry {

// `baseDirectory` is where relative host directories of [drives] are taken from.
Scenario readScenario(const IniText& ini, const std::string& baseDirectory);
Scenario readScenarioFile(const std::string& fileName);

} // namespace zemok::dry
