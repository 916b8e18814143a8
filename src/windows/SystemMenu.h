// The icon's system menu as the running script uses it: Help and About at its end, and what the
// program's own entries, Help and Close do when the user chooses them.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"

#include <cstdint>

namespace zemok {

// Appends "Help" (135) and "About...." (137) to the system menu.
void appendHelpAboutItems(Interpreter& interpreter);

// Starts a menu entry's command line, shown normally and not waited for. 1 when the line is
// empty (nothing is started); else what runCommandLine answers, 0 when started.
std::int16_t runMenuCommand(Interpreter& interpreter, const ShortString& commandLine);

// Close, Help and the script's two entries, chosen from the system menu; every other command
// does nothing here. About is the main window's, which owns the About box.
void answerSystemMenu(Interpreter& interpreter, unsigned command);

} // namespace zemok
