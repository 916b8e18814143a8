/*
 * Moves a dialog to the stored main window position, or centres it when none is set, and then
 * shows it.
 */
#include "windows/PlaceDialog.h"

#include "platform/WinApiValues.h"

#include <cstdint>

namespace zemok {

void placeDialog(Interpreter& interpreter, WindowHandle dialog) {
    InterpreterState& state = interpreter.state;
    WindowSystem& windows = interpreter.platform.windows;
    int x = state.mainWindowX, y = state.mainWindowY;
    if (!state.mainWindowPosSet) {
        Rect r = windows.windowRect(dialog);
        // Each size is halved by itself: a screen of 1920 and a dialog of 401 give 960 - 200 =
        // 760.
        auto half = [](int v) { return static_cast<std::int16_t>(static_cast<std::int16_t>(v) / 2); };
        x = half(windows.systemMetric(winapi::SM_CXSCREEN)) - half(r.width());
        y = half(windows.systemMetric(winapi::SM_CYSCREEN)) - half(r.height());
    }
    // SWP_NOSIZE makes the call ignore the two zeros given as the size.
    windows.setWindowPos(dialog, winapi::HWND_TOPMOST, x, y, 0, 0, winapi::SWP_NOSIZE);
    windows.showWindow(dialog, winapi::SW_SHOW);
}

} // namespace zemok
