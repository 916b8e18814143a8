// The commands that act on other programs' windows: CLOSE, QUIT and SHOW.
#pragma once

namespace zemok {

class ScriptEngine;

void runClose(ScriptEngine& engine); // CLOSE title
void runQuit(ScriptEngine& engine);  // QUIT title
void runShow(ScriptEngine& engine);  // SHOW [x:y[:w:h]] [FULL|NORMAL|HIDE|ICON] [title]

} // namespace zemok
