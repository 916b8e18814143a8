// InterpreterState: the one record of interpreter-wide state. The main window's constructor gives
// every field its start-up value; commands change them while the script runs; the close query
// and the main window's destruction end them.
#pragma once

#include "base/LineList.h"
#include "base/ScriptFile.h"
#include "base/ShortString.h"
#include "base/VariableStore.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zemok {

struct InterpreterState {
    // --- flags ---
    bool exitRequested = false;    // set by EXIT, the close query and the end of the script; the loop stops
    bool commandMode = false;      // /C: set by the command line; scriptName is the one command to run
    bool closing = false;          // the main window is closing: the loop returns, waits end, sets are ignored
    bool ignoreCase = true;        // before the run: upper-case the command line; during it: EXACT's switch
    bool memoryMode = false;       // /M or M in zemok.ini: the script is read whole before it runs
    bool scriptFileOpen = false;   // streaming mode: scriptFile is open
    bool capacityOk = true;        // cleared by a refused LineList insertion; the loader and MESSAGE read it
    bool emptyCommandLine = false; // set by the command line when it is empty; set-up then shows the About box
    bool waitForPrograms = true;   // WAIT ON/OFF: started programs are waited for
    bool waitAborted = false;      // ends a running wait early: set by the close query (and the dialog's keys)
    bool timedWaitRunning = false; // WAITOPEN/WAITCLOSE with a time-out: set and cleared by that wait only
    bool dropReceived = false;     // a file was dropped since WAIT DROP began
    bool restoreAllowed = false;   // the next request to open the iconic main window is granted once
    bool mainWindowPosSet = false; // SHOW gave a position for the program's own window
    bool userMenu1Active = false;  // system-menu item 138 is defined by MENU
    bool userMenu2Active = false;  // system-menu item 139 is defined by MENU
    bool globalsLocked = false;    // a GlobalsTransaction holds the globals' lock (INC of a global)
    bool unattended = false;       // /Q: every box takes at once what its default or time-out gives
    bool runEnded = false;         // the run's end is decided (decideRunEnd): exitCode holds its code
    bool runEndTold = false;       // the line observers were told of the run's end (tellRunEnd)

    // --- numbers and handles ---
    std::int16_t errorLevel = 0;  // result of the last command that reports one
    std::int16_t dialogFont = 13; // stock font of the message dialog (SYSTEM_FONT)
    std::int16_t mainWindowX = 0; // position SHOW gave for the program's own window
    std::int16_t mainWindowY = 0;
    unsigned timerId = 0;            // wake-up timer of a running wait, 0 when none
    std::uint32_t queuePassTick = 0; // tick count of the last pass over the message queue (pumpMessages)
    IconHandle currentIcon = 0;      // icon the main window shows
    bool currentIconOwned = false;   // currentIcon came from a file: ours to destroy (others are shared)
    MenuHandle systemMenu = 0;       // the main window's system menu
    std::uint16_t globalsAtom = 0;   // atom holding the $$ variables, 0 when none
    std::uint8_t messageKind = 0;    // 1 ASK, 2 CHOICE, 3 plain message
    std::int32_t messageValue = 0;   // time-out of a CHOICE or plain message
    std::uint16_t messageLineCount = 0;
    std::int32_t exitCode = 0; // the program's exit code: set by endRun, EXIT n on the way

    // --- texts ---
    ShortString scriptName;       // from the command line; the full file name once found; /C: the command
    ShortString userMenu1Command; // at most 80
    ShortString userMenu2Command; // at most 80
    ShortString userMenu2Label;   // at most 40
    std::string logFile;          // /L: the file this run's log is appended to; empty without
    std::string runEndHow;        // how the run ended, as the log's end line says it (decideRunEnd)

    // --- owned objects (absent while null) ---
    std::unique_ptr<VariableStore> variables;
    std::unique_ptr<LineList> scriptLines;
    std::unique_ptr<LineList> messageLines;
    std::unique_ptr<ScriptFile> scriptFile;
};

} // namespace zemok
