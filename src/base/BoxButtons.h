// The buttons of a message box by its style, and their names as users and scenarios give them.
#pragma once

#include <string>
#include <vector>

namespace zemok {

// The buttons of a message box style, in order, as "OK", "Cancel" ...
std::vector<std::string> boxButtons(unsigned style);
// IDOK 1, IDCANCEL 2, IDABORT 3, IDRETRY 4, IDIGNORE 5, IDYES 6, IDNO 7; 0 for another name.
int buttonId(const std::string& name);
// The name of a button id; "#N" for an id no box has.
std::string buttonName(int id);

} // namespace zemok
