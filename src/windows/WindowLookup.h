// The one lookup every command uses to name another program's window by a piece of its caption,
// and the class-name query that tells another copy of this program from other programs.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"

#include <string_view>

namespace zemok {

// The first top-level window in Z order whose caption contains `text` (letter case folded when
// ignoreCase is set); windows without a caption are passed over and at most 121 are examined.
// 0 when none matches or `text` is empty.
WindowHandle findWindowByTitle(Interpreter& interpreter, std::string_view text, bool ignoreCase);

// The window's class name, at most 255 characters.
ShortString windowClassName(Interpreter& interpreter, WindowHandle window);

} // namespace zemok
