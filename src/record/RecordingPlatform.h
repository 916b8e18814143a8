// zemok.exe /R FILE: the program's platform with every service the run asks of the desktop
// wrapped by a recording service, and a line observer for the script's name and the last error
// level. At the program's end (its close, or an end at once) the recording is written as a
// dry-run scenario with its expectations and copies (ScenarioWriter.h). Nothing is hooked
// outside the run: only what the run asked through the platform is recorded.
#pragma once

#include "base/LineObserver.h"
#include "record/RecordedServices.h"

#include <string>

namespace zemok::record {

class RecordingPlatform : public LineObserver {
  public:
    // `commandLine` is the program's, as the system passed it; its /R names `scenarioFile`.
    RecordingPlatform(Platform& inner, std::string scenarioFile, std::string_view commandLine);
    Platform& platform() { return platform_; }
    const RunRecording& recording() const { return recording_; }

    // Writes the recording, the first time only; the written files are then listed in written().
    void finish(int exitCode);
    const std::vector<std::string>& written() const { return written_; }

    void lineStarts(int, const ParsedLine&) override {}
    void lineRan(int, std::int16_t errorLevel) override { recording_.errorLevel = errorLevel; }
    void runStarts(const ShortString& script) override;

  private:
    PlatformParts parts(Platform& inner);

    std::string scenarioFile_;
    RunRecording recording_;
    RecordingContext context_;
    RecordedProfiles profiles_;
    RecordedFiles files_;
    RecordedAtoms atoms_;
    RecordedWindows windows_;
    RecordedDesktopWindows desktopWindows_;
    RecordedMessages messages_;
    RecordedPrograms programs_;
    RecordedDialogs dialogs_;
    RecordedDosFiles dos_;
    RecordedCopier copier_;
    RecordedNetwork network_;
    RecordedSpooler spooler_;
    Platform platform_;
    bool finished_ = false;
    std::vector<std::string> written_;
};

} // namespace zemok::record
