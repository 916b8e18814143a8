#include "record/RecordingPlatform.h"

#include "app/CommandLine.h"
#include "record/ScenarioWriter.h"

namespace zemok::record {

RecordingPlatform::RecordingPlatform(Platform& inner, std::string scenarioFile, std::string_view commandLine)
    : scenarioFile_(std::move(scenarioFile)), context_(inner, recording_), profiles_(context_), files_(context_),
      atoms_(context_), windows_(context_), desktopWindows_(context_), messages_(context_), programs_(context_),
      dialogs_(context_), dos_(context_), copier_(context_), network_(context_), spooler_(context_),
      platform_(parts(inner).assemble()) {
    context_.startTick = inner.clock.tickCount();
    context_.finish = [this](int exitCode) { finish(exitCode); };
    recording_.start = inner.clock.now();
    recording_.currentDirectory = inner.dos.currentDirectory();
    ReplayCommand replay = replayCommandOf(commandLine);
    recording_.switches = replay.switches;
    recording_.parameters = replay.parameters;
    recording_.script = replay.script;
}

// The clock, the environment, the icons, the keyboard, the sound and the log files pass
// unchanged: the clock's start is read once, and the others hold no fact a replay needs.
PlatformParts RecordingPlatform::parts(Platform& inner) {
    PlatformParts parts(inner);
    parts.profiles = &profiles_;
    parts.files = &files_;
    parts.atoms = &atoms_;
    parts.windows = &windows_;
    parts.desktopWindows = &desktopWindows_;
    parts.messages = &messages_;
    parts.programs = &programs_;
    parts.dialogs = &dialogs_;
    parts.dos = &dos_;
    parts.copier = &copier_;
    parts.network = &network_;
    parts.spooler = &spooler_;
    return parts;
}

void RecordingPlatform::runStarts(const ShortString& script) { recording_.script = script.str(); }

void RecordingPlatform::finish(int exitCode) {
    if (finished_) return;
    finished_ = true;
    recording_.exitCode = exitCode;
    written_ = writeRecording(recording_, scenarioFile_).files;
}

} // namespace zemok::record
