#include "dry/ObservedMessages.h"

#include "platform/WinApiValues.h"

namespace zemok::dry {

void ObservedMessages::waitMessage() {
    inner_.waitMessage();
    watch_.look();
    if (stopped_ || recorder_.desktop.nowMs < timeLimitMs_) return;
    stopped_ = true;
    recorder_.effect("time limit " + clockText(timeLimitMs_) + " reached: the dry run closes the program");
    recorder_.process.postToQueue({recorder_.process.mainWindow, winapi::WM_CLOSE, 0, 0});
}

void ObservedMessages::exitProgram(int exitCode) {
    recorder_.effect("program ends at once with exit code " + std::to_string(exitCode));
    inner_.exitProgram(exitCode);
}

} // namespace zemok::dry
