#include "dry/ObservedPlatform.h"

namespace zemok::dry {

ObservedPlatform::ObservedPlatform(Recorder& recorder, AnswerQueue& answers)
    : watch_(recorder), clock_(recorder), profiles_(recorder, recorder.desktop.profiles), windows_(recorder),
      messages_(recorder, watch_), dialogs_(recorder, answers), desktopWindows_(recorder), icons_(recorder),
      programs_(recorder, watch_), copier_(recorder), dos_(recorder, copier_.scratchFiles()), network_(recorder),
      spooler_(recorder), sound_(recorder), platform_(parts(recorder).assemble()) {}

// The services with an effect on the desktop are watched; the rest are the simulated program's
// own: the atoms (the globals' changes are seen by the watch), the files (reading only), the
// environment, the keyboard and the log files (a trace log is a file on the desktop like any other).
PlatformParts ObservedPlatform::parts(Recorder& recorder) {
    PlatformParts parts(recorder.process.platform());
    parts.atoms = &recorder.desktop.atoms;
    parts.clock = &clock_;
    parts.profiles = &profiles_;
    parts.windows = &windows_;
    parts.messages = &messages_;
    parts.dialogs = &dialogs_;
    parts.desktopWindows = &desktopWindows_;
    parts.programs = &programs_;
    parts.icons = &icons_;
    parts.dos = &dos_;
    parts.copier = &copier_;
    parts.network = &network_;
    parts.spooler = &spooler_;
    parts.sound = &sound_;
    return parts;
}

} // namespace zemok::dry
