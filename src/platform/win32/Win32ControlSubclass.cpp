// A subclassed control keeps its own window procedure for everything its handlers above the
// seam do not consume. The record of the takeover hangs on the control as a window property and
// goes with the control's destruction.
#include "platform/win32/Win32DialogControls.h"

namespace zemok::win32 {

namespace {

const char* const subclassProperty = "ZemokSubclass";

struct Subclass {
    WNDPROC previous;
    ControlHandlers* handlers;
};

bool consumedByHandlers(Subclass& subclass, HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32DialogControls controls(GetParent(control));
    ControlHandlers& handlers = *subclass.handlers;
    switch (message) {
    case WM_KEYDOWN: return handlers.onKeyDown(controls, static_cast<unsigned>(wParam), lParam);
    case WM_CHAR: return handlers.onCharacter(controls);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return handlers.onMouseButton(controls);
    case WM_SETFOCUS: return handlers.onSetFocus(controls);
    default: return false;
    }
}

LRESULT CALLBACK subclassProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* subclass = static_cast<Subclass*>(GetPropA(control, subclassProperty));
    if (!subclass) return DefWindowProcA(control, message, wParam, lParam);
    WNDPROC previous = subclass->previous;
    if (message == WM_NCDESTROY) {
        RemovePropA(control, subclassProperty);
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        delete subclass;
    } else if (consumedByHandlers(*subclass, control, message, wParam, lParam)) {
        return 0;
    }
    return CallWindowProcA(previous, control, message, wParam, lParam);
}

} // namespace

void Win32DialogControls::subclassItem(int id, ControlHandlers& handlers) {
    HWND control = item(id);
    if (!control || GetPropA(control, subclassProperty)) return;
    auto* subclass = new Subclass{nullptr, &handlers};
    if (!SetPropA(control, subclassProperty, subclass)) {
        delete subclass;
        return;
    }
    subclass->previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&subclassProc)));
}

} // namespace zemok::win32
