// The platform seam: the few services the interpreter asks of the system, one narrow interface
// each, in its own header. The interpreter holds one Platform, handed to it at start; the Win32
// backend and the simulated desktop each provide every interface. Texts are bytes, passed
// through unchanged.
#pragma once

#include "platform/Atoms.h"
#include "platform/Clock.h"
#include "platform/DesktopWindows.h"
#include "platform/Dialogs.h"
#include "platform/DosFiles.h"
#include "platform/Environment.h"
#include "platform/ExpandingCopy.h"
#include "platform/FileSystem.h"
#include "platform/Handles.h"
#include "platform/Icons.h"
#include "platform/Keyboard.h"
#include "platform/LogFiles.h"
#include "platform/MessageLoop.h"
#include "platform/Network.h"
#include "platform/PlatformServices.h"
#include "platform/Profiles.h"
#include "platform/Programs.h"
#include "platform/Sound.h"
#include "platform/Spooler.h"
#include "platform/WindowSystem.h"

namespace zemok {

// Everything the interpreter reaches of the system: one reference for each service of the list.
struct Platform {
#define ZEMOK_SERVICE_REFERENCE(Type, name) Type& name;
    ZEMOK_PLATFORM_SERVICES(ZEMOK_SERVICE_REFERENCE)
#undef ZEMOK_SERVICE_REFERENCE
};

// The services a Platform is assembled from, set by name: every backend (the program's, the
// simulated desktop's, the dry run's, the contract's) fills one and assembles its Platform here.
struct PlatformParts {
#define ZEMOK_SERVICE_POINTER(Type, name) Type* name = nullptr;
    ZEMOK_PLATFORM_SERVICES(ZEMOK_SERVICE_POINTER)
#undef ZEMOK_SERVICE_POINTER

    PlatformParts() = default;
    // Every service of a platform, to replace some of them (a wrapper that watches one).
    explicit PlatformParts(const Platform& from);
    // The Platform of these parts; a part not given is a fault of the caller, which ends the
    // program with its name.
    Platform assemble() const;
};

} // namespace zemok
