// Where the script of a dry run lies on the simulated drives, and the command line the program
// is started with. A script named on the command line by a host file is run from the mapped
// drive that holds it; outside every mapped drive, its directory becomes drive C: when the
// scenario maps no C:. The scenario's own script always names the simulated drives.
#pragma once

#include "dry/DryOptions.h"
#include "dry/Scenario.h"

#include <string>

namespace zemok::dry {

struct PlacedScript {
    std::string commandLine; // what the program is started with
    std::string dosName;     // the script on the simulated drives; "" in command mode
};

// May add a drive to the scenario. Throws InputError when there is no script, the script is
// missing, or it lies outside the mapped drives.
PlacedScript placeScript(Scenario& scenario, const DryOptions& options);

} // namespace zemok::dry
