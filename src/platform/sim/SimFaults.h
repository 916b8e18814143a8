// The fault injector every failable call of the simulated desktop asks: a countdown over all of
// them together, so a sweep can make the first, the second, the third ... call fail in turn (or
// every call from that one on) and see each failure handled. Each call that fails answers as
// the real call does when the system refuses it, and the injector records which call that was.
#pragma once

#include "platform/sim/FaultCountdown.h"

#include <vector>

namespace zemok::sim {

// Every call of the seam that the system can refuse.
enum class SeamCall {
    setDate,
    setTime,
    writeProfile,
    writePrivate,
    addAtom,
    deleteAtom,
    lockGlobals,
    findEntries,
    existingFile,
    canOpenShared,
    openRead,
    read,
    rewind,
    fileStamp,
    changeDirectory,
    makeDirectory,
    removeDirectory,
    deleteFile,
    setAttributes,
    renameFile,
    openSource,
    createScratchFile,
    copyTo,
    replaceFile,
    addConnection,
    cancelConnection,
    getConnection,
    startProgram,
    shellExecute,
    restartWith,
    createMainWindow,
    postMessage,
    systemMenu,
    setWakeTimer,
    messageBox,
    runModal,
    loadProgramIcon,
    loadStockIcon,
    extractIcon,
    flushWinIni,
    spoolFile,
    jobState,
    keyName,
    openForAppend,
    appendLine,
};

const char* seamCallName(SeamCall call);

class SimFaults {
  public:
    // Counted from the next failable call: n = 1 makes that one fail. persistent: every later
    // one fails too.
    void failAfter(int n, bool persistent = false) { countdown_.failAfter(n, persistent); }
    void clear() { countdown_.clear(); }

    // Asked by each failable call; true when it is to fail.
    bool fire(SeamCall call) {
        ++calls;
        if (!countdown_.fire()) return false;
        fired.push_back(call);
        return true;
    }

    int calls = 0;               // failable calls made so far
    std::vector<SeamCall> fired; // the calls that were made to fail, in order

  private:
    FaultCountdown countdown_;
};

} // namespace zemok::sim
