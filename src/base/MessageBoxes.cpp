#include "base/MessageBoxes.h"

#include "platform/WinApiValues.h"

namespace zemok {

// Every box the program shows has the one button OK, which is also what Enter gives.
int showMessageBox(Interpreter& interpreter, WindowHandle owner, const std::string& text, const std::string& caption,
                   unsigned style) {
    if (!interpreter.state.unattended) return interpreter.platform.dialogs.messageBox(owner, text, caption, style);
    logTakenBox(interpreter, caption, text, "OK");
    return winapi::IDOK;
}

void logTakenBox(Interpreter& interpreter, std::string_view caption, std::string_view text, std::string_view answer) {
    for (LineObserver* observer : interpreter.lineObservers)
        observer->boxTaken(caption, text, answer);
}

} // namespace zemok
