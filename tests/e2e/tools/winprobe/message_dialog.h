// winprobe's look at a dialog's layout and contents from outside: the rectangles of the dialog
// and its controls, the lines of its list boxes and combo boxes, an edit field's text and
// password character, and which control has the focus.
#pragma once

#include "commands.h"

namespace winprobe {

//   layout <caption> <timeout-ms>
// dialog <handle> <left> <top> <right> <bottom> <caption> <client-x> <client-y>
//     (the window's rectangle and its client area's origin, in screen coordinates)
// control <id> <class> <left> <top> <right> <bottom> <client-width> <client-height> <visible> <style>
//     (a control's rectangle in the dialog's client coordinates; style in hex)
// line <id> <text>       each line of a list box, in order
// entry <id> <text>      each entry of a combo box, in order
// listbox <id> <item-height> <selection> <top-index>
// combobox <id> <item-height> <selection> <dropped-list left> <top> <right> <bottom>
// edit <id> <text> <password-character code>
// focus <id>             the control with the keyboard focus (0: none of the dialog's)
int layout(const Args& args, Answer& answer);

//   set-text <dialog-handle> <control-id> <text>
// Gives a control of the dialog that text, as typing it would leave it (the wide WM_SETTEXT).
int setText(const Args& args, Answer& answer);

//   pick <dialog-handle> <control-id> <index>
// Selects that entry of a combo box and tells the dialog, as a pick with the mouse does
// (CB_SETCURSEL, then WM_COMMAND with CBN_SELCHANGE).
int pick(const Args& args, Answer& answer);

//   text-extent <stock-font> <text>
// extent <width> <height>     GetTabbedTextExtent with the font on a screen device context
int textExtent(const Args& args, Answer& answer);

} // namespace winprobe
