// The one list of the platform's services: each service's interface and the name the Platform
// gives it. The Platform, the parts it is assembled from and every check that all are there are
// made from this list, so a service added here reaches every backend's assembly as a compile
// error until it is given.
#pragma once

#define ZEMOK_PLATFORM_SERVICES(X)                                                                                     \
    X(Clock, clock)                                                                                                    \
    X(Profiles, profiles)                                                                                              \
    X(Atoms, atoms)                                                                                                    \
    X(FileSystem, files)                                                                                               \
    X(Environment, environment)                                                                                        \
    X(WindowSystem, windows)                                                                                           \
    X(MessageLoop, messages)                                                                                           \
    X(Dialogs, dialogs)                                                                                                \
    X(DesktopWindows, desktopWindows)                                                                                  \
    X(Programs, programs)                                                                                              \
    X(Icons, icons)                                                                                                    \
    X(DosFiles, dos)                                                                                                   \
    X(ExpandingCopy, copier)                                                                                           \
    X(Network, network)                                                                                                \
    X(Spooler, spooler)                                                                                                \
    X(Sound, sound)                                                                                                    \
    X(Keyboard, keyboard)                                                                                              \
    X(LogFiles, logs)
