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
#include "platform/Profiles.h"
#include "platform/Programs.h"
#include "platform/Sound.h"
#include "platform/Spooler.h"
#include "platform/WindowSystem.h"

namespace zemok {

// Everything the interpreter reaches of the system.
struct Platform {
    Clock& clock;
    Profiles& profiles;
    Atoms& atoms;
    FileSystem& files;
    Environment& environment;
    WindowSystem& windows;
    MessageLoop& messages;
    Dialogs& dialogs;
    DesktopWindows& desktopWindows;
    Programs& programs;
    Icons& icons;
    DosFiles& dos;
    ExpandingCopy& copier;
    Network& network;
    Spooler& spooler;
    Sound& sound;
    Keyboard& keyboard;
    LogFiles& logs;
};

} // namespace zemok
