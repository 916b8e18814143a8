// The arguments of a launch request, as the dry run's command line would give them:
//   {"script": "jobs/nightly.scr", "args": ["A", "B"], "memory": true, "exact": false,
//    "scenario": "nightly.scenario", "stopOnEntry": true, "runUntil": "1h", "writeBack": false,
//    "cwd": "/home/me/jobs"}
// "args" may also be one string; "switches": "/M /E" may stand for "memory" and "exact".
#pragma once

#include "dry/ScriptPlacement.h"
#include "dry/dap/DapChannel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zemok::dry::dap {

// What the editor package declares as the default of "stopOnEntry": a launch without it stops
// before the first line, as one made from the package's configurations does.
inline constexpr bool stopOnEntryDefault = true;

struct LaunchSettings {
    Scenario scenario; // the script's drive added when it lies outside the mapped ones
    PlacedScript placed;
    std::string hostPath; // the script on this machine; "" when it lies on the simulated drives only
    bool stopOnEntry = stopOnEntryDefault;
    std::optional<std::uint64_t> runUntilMs; // stop once the virtual clock has reached it
};

// Throws InputError or std::invalid_argument with the text to answer the request with.
LaunchSettings readLaunchSettings(const Json& arguments);

} // namespace zemok::dry::dap
