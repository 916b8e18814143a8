// Input to a control of a dialog that the dialog takes over (a subclassed control). Each
// handler returns true when it consumed the message: its result is then 0 and the control's
// own handling never sees it.
#pragma once

#include <cstdint>

namespace zemok {

class DialogControls;

class ControlHandlers {
  public:
    virtual ~ControlHandlers() = default;
    // WM_KEYDOWN: the virtual key and the key data (repeat count, scan code, flags).
    virtual bool onKeyDown(DialogControls& controls, unsigned virtualKey, std::intptr_t keyData) = 0;
    virtual bool onCharacter(DialogControls& controls) = 0;   // WM_CHAR
    virtual bool onMouseButton(DialogControls& controls) = 0; // WM_LBUTTONDOWN and WM_LBUTTONDBLCLK
    virtual bool onSetFocus(DialogControls& controls) = 0;    // WM_SETFOCUS
};

} // namespace zemok
