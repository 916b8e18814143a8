// The platform a dry run hands the interpreter: the simulated program's services, with every
// service that has an effect on the desktop wrapped so the effect is written into the transcript.
#pragma once

#include "dry/DesktopWatch.h"
#include "dry/ObservedDialogs.h"
#include "dry/ObservedFiles.h"
#include "dry/ObservedMessages.h"
#include "dry/ObservedPrinting.h"
#include "dry/ObservedPrograms.h"
#include "dry/ObservedWindows.h"

namespace zemok::dry {

class ObservedPlatform {
  public:
    ObservedPlatform(Recorder& recorder, AnswerQueue& answers);
    Platform& platform() { return platform_; }
    DesktopWatch& watch() { return watch_; }

  private:
    PlatformParts parts(Recorder& recorder);

    DesktopWatch watch_;
    ObservedClock clock_;
    ObservedProfiles profiles_;
    ObservedWindows windows_;
    ObservedMessages messages_;
    ObservedDialogs dialogs_;
    ObservedDesktopWindows desktopWindows_;
    ObservedIcons icons_;
    ObservedPrograms programs_;
    ObservedCopier copier_;
    ObservedDosFiles dos_;
    ObservedNetwork network_;
    ObservedSpooler spooler_;
    ObservedSound sound_;
    Platform platform_;
};

} // namespace zemok::dry
