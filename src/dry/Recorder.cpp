/*
 * Puts window handles and show commands into the words the transcript uses, with the bare number
 * where no name is known.
 */
#include "dry/Recorder.h"

namespace zemok::dry {

std::string Recorder::windowName(WindowHandle window) {
    if (const sim::SimWindow* w = desktop.window(window)) return "window " + quoted(w->caption);
    return "window #" + std::to_string(window);
}

std::string showName(int showCommand) {
    static const char* const names[] = {"hide",     "normal",        "minimized", "maximized", "no-activate", "show",
                                        "minimize", "min-no-active", "show-na",   "restore",   "default"};
    // The bound 10 is the last index of the table; 11 gives "unknown (11)".
    std::string name = showCommand >= 0 && showCommand <= 10 ? names[showCommand] : "unknown";
    return name + " (" + std::to_string(showCommand) + ")";
}

} // namespace zemok::dry
