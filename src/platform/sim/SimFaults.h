// The fault injector every failable call of the simulated desktop asks: a countdown over all of
// them together, so a sweep can make the first, the second, the third ... call fail in turn (or
// every call from that one on) and see each failure handled. Each call that fails answers as
// the real call does when the system refuses it, and the injector records which call that was.
#pragma once

#include "platform/FaultCountdown.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace zemok::sim {

// Every call of the seam that the system can refuse, listed once: the enum, the names and the
// list a sweep checks its coverage against are expanded from it.
#define ZEMOK_SEAM_CALLS(X)                                                                                            \
    X(setDate)                                                                                                         \
    X(setTime)                                                                                                         \
    X(writeProfile)                                                                                                    \
    X(writePrivate)                                                                                                    \
    X(addAtom)                                                                                                         \
    X(deleteAtom)                                                                                                      \
    X(lockGlobals)                                                                                                     \
    X(findEntries)                                                                                                     \
    X(existingFile)                                                                                                    \
    X(canOpenShared)                                                                                                   \
    X(openRead)                                                                                                        \
    X(read)                                                                                                            \
    X(rewind)                                                                                                          \
    X(fileStamp)                                                                                                       \
    X(openStamp)                                                                                                       \
    X(changeDirectory)                                                                                                 \
    X(makeDirectory)                                                                                                   \
    X(removeDirectory)                                                                                                 \
    X(deleteFile)                                                                                                      \
    X(setAttributes)                                                                                                   \
    X(renameFile)                                                                                                      \
    X(openSource)                                                                                                      \
    X(createScratchFile)                                                                                               \
    X(copyTo)                                                                                                          \
    X(replaceFile)                                                                                                     \
    X(addConnection)                                                                                                   \
    X(cancelConnection)                                                                                                \
    X(getConnection)                                                                                                   \
    X(startProgram)                                                                                                    \
    X(shellExecute)                                                                                                    \
    X(restartWith)                                                                                                     \
    X(createMainWindow)                                                                                                \
    X(postMessage)                                                                                                     \
    X(systemMenu)                                                                                                      \
    X(setWakeTimer)                                                                                                    \
    X(messageBox)                                                                                                      \
    X(runModal)                                                                                                        \
    X(loadProgramIcon)                                                                                                 \
    X(loadStockIcon)                                                                                                   \
    X(extractIcon)                                                                                                     \
    X(flushWinIni)                                                                                                     \
    X(spoolFile)                                                                                                       \
    X(jobState)                                                                                                        \
    X(keyName)                                                                                                         \
    X(openForAppend)                                                                                                   \
    X(appendLine)

enum class SeamCall {
#define ZEMOK_SEAM_CALL_ID(name) name,
    ZEMOK_SEAM_CALLS(ZEMOK_SEAM_CALL_ID)
#undef ZEMOK_SEAM_CALL_ID
};

inline constexpr SeamCall everySeamCall[] = {
#define ZEMOK_SEAM_CALL_ENTRY(name) SeamCall::name,
    ZEMOK_SEAM_CALLS(ZEMOK_SEAM_CALL_ENTRY)
#undef ZEMOK_SEAM_CALL_ENTRY
};

const char* seamCallName(SeamCall call);

class SimFaults {
  public:
    // Counted from the next failable call: n = 1 makes that one fail. persistent: every later
    // one fails too. With calls named, only those are counted and made to fail.
    void failAfter(int n, bool persistent = false, std::initializer_list<SeamCall> only = {}) {
        countdown_.failAfter(n, persistent);
        only_.assign(only.begin(), only.end());
    }
    void clear() { countdown_.clear(); }

    // Asked by each failable call; true when it is to fail.
    bool fire(SeamCall call) {
        ++calls;
        if (!only_.empty() && std::find(only_.begin(), only_.end(), call) == only_.end()) return false;
        if (!countdown_.fire()) return false;
        fired.push_back(call);
        return true;
    }

    int calls = 0;               // failable calls made so far
    std::vector<SeamCall> fired; // the calls that were made to fail, in order

  private:
    FaultCountdown countdown_;
    std::vector<SeamCall> only_; // none: every call
};

} // namespace zemok::sim
