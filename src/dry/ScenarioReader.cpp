/*
 * Builds a Scenario from parsed INI text. Each section's header is checked, then the reader its
 * name selects fills in the one Scenario that all sections share. Sections are handled in file
 * order, and an InputError from a check ends the reading without a result.
 */
#include "dry/ScenarioReader.h"

#include "dry/ScenarioSections.h"

#include <filesystem>
#include <functional>
#include <map>

namespace zemok::dry {

namespace {

using SectionReader = std::function<void(SectionInput&, Scenario&)>;

// Built once, on the first call. A new kind of section needs an entry here, and one in
// takesArgument if it carries a name.
const std::map<std::string, SectionReader>& sectionReaders() {
    static const std::map<std::string, SectionReader> readers = {
        {"run", readRunSection},
        {"desktop", readDesktopSection},
        {"drives", readDrivesSection},
        {"files", readFilesSection},
        {"environment", readEnvironmentSection},
        {"ini", readIniSection},
        {"globals", readGlobalsSection},
        {"program", readProgramSection},
        {"window", readWindowSection},
        {"network", readNetworkSection},
        {"share", readShareSection},
        {"printer", readPrinterSection},
        {"spooler", readSpoolerSection},
        {"answers", readAnswersSection},
        {"events", readEventsSection},
    };
    return readers;
}

// Sections that describe one thing each need its name; the others take none.
bool takesArgument(const std::string& name) {
    return name == "ini" || name == "program" || name == "window" || name == "share" || name == "printer";
}

// Throws for an unknown section before looking at its argument, so readScenario can rely on
// finding a reader for each section that passes.
void checkHeader(const IniText& ini, const IniSection& section) {
    if (!sectionReaders().count(section.name))
        throw InputError(ini.fileName, section.line, "unknown section [" + section.name + "]");
    if (takesArgument(section.name) && section.argument.empty())
        throw InputError(ini.fileName, section.line, "[" + section.name + "] needs a name after the word");
    if (!takesArgument(section.name) && !section.argument.empty())
        throw InputError(ini.fileName, section.line, "[" + section.name + "] takes no name after the word");
}

} // namespace

Scenario readScenario(const IniText& ini, const std::string& baseDirectory) {
    Scenario scenario;
    scenario.fileName = ini.fileName;
    scenario.baseDirectory = baseDirectory;
    for (const IniSection& section : ini.sections) {
        checkHeader(ini, section);
        SectionInput input{ini.fileName, section};
        sectionReaders().at(section.name)(input, scenario);
    }
    return scenario;
}

Scenario readScenarioFile(const std::string& fileName) {
    IniText ini = readIniFile(fileName, maxScenarioBytes);
    // Made absolute first, because the parent of a bare file name is empty. Relative host
    // directories then start at the scenario file's folder, wherever the run was started.
    std::filesystem::path base = std::filesystem::absolute(fileName).parent_path();
    return readScenario(ini, base.string());
}

} // namespace zemok::dry
