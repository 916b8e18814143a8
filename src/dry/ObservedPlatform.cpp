#include "dry/ObservedPlatform.h"

namespace zemok::dry {

ObservedPlatform::ObservedPlatform(Recorder& recorder, AnswerQueue& answers)
    : watch_(recorder), clock_(recorder), profiles_(recorder, recorder.desktop.profiles), windows_(recorder),
      messages_(recorder, watch_), dialogs_(recorder, answers), desktopWindows_(recorder), icons_(recorder),
      programs_(recorder, watch_), copier_(recorder), dos_(recorder, copier_.scratchFiles()), network_(recorder),
      spooler_(recorder), sound_(recorder),
      platform_{
          clock_,                                  // clock
          profiles_,                               // profiles
          recorder.desktop.atoms,                  // atoms: the globals' changes are seen by the watch
          recorder.process.platform().files,       // files (reading only)
          recorder.process.platform().environment, // environment
          windows_,                                // windows
          messages_,                               // messages
          dialogs_,                                // dialogs
          desktopWindows_,                         // desktop windows
          programs_,                               // programs
          icons_,                                  // icons
          dos_,                                    // dos
          copier_,                                 // copier
          network_,                                // network
          spooler_,                                // spooler
          sound_,                                  // sound
          recorder.process.platform().keyboard,    // keyboard
          recorder.process.platform().logs,        // logs: a trace log is a file on the desktop like any other
      } {}

} // namespace zemok::dry
