// The commands that dress this program's own window and dialogs: ICON, FONT and LABEL.
#pragma once

namespace zemok {

class ScriptEngine;

void runIcon(ScriptEngine& engine);  // ICON [STOP|QUESTION|EXCLAMATION|INFO|file]
void runFont(ScriptEngine& engine);  // FONT [FIX...]
void runLabel(ScriptEngine& engine); // LABEL [text]

} // namespace zemok
