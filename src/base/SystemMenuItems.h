// The entries this program adds to its main window's system menu. They live in the base because
// the menu is built by the main window while setting $HELP (a variable) greys or enables Help.
#pragma once

namespace zemok {

constexpr unsigned IDM_HELP = 135;  // Help: opens the help file; enabled while $HELP is set
constexpr unsigned IDM_ABOUT = 137; // About....: shows the About box

} // namespace zemok
