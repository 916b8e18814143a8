// The entries this program adds to its main window's system menu. They live in the base because
// the menu is built by the main window while setting $HELP (a variable) greys or enables Help.
#pragma once

namespace zemok {

constexpr unsigned IDM_HELP = 135;  // Help: runs $HELP; greyed while $HELP is empty
constexpr unsigned IDM_ABOUT = 137; // About....: shows the About box
constexpr unsigned IDM_USER1 = 138; // the script's first entry (MENU)
constexpr unsigned IDM_USER2 = 139; // the script's second entry (MENU)

} // namespace zemok
