// Sets up the simulated desktop and program as the scenario describes them, and schedules the
// windows and the user's actions at their virtual times.
#pragma once

#include "dry/HostDrives.h"
#include "dry/Recorder.h"
#include "dry/Scenario.h"

namespace zemok::dry {

// Everything that exists before the program starts: drives, files, INI settings, globals,
// programs, the network, the clock and the environment. Throws InputError on a fault the
// scenario's checks could not see alone (globals too long for their atom).
void setUpDesktop(const Scenario& scenario, sim::SimDesktop& desktop, HostDrives& drives);
// What happens at given times: windows that open and close, files dropped on the icon,
// system-menu entries chosen, the icon closed, a quit message. Each is noted in the transcript.
void scheduleEvents(const Scenario& scenario, Recorder& recorder);

} // namespace zemok::dry
