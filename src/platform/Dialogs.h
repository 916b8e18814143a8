// Message boxes and modal dialogs made from the program's dialog resources.
#pragma once

#include "platform/Handles.h"

#include <string>

namespace zemok {

// The controls of an open dialog, as its set-up and command handlers see them.
class DialogControls {
  public:
    virtual ~DialogControls() = default;
    virtual WindowHandle window() = 0;
    virtual void setItemText(int id, const std::string& text) = 0;
    virtual void enableItem(int id, bool enable) = 0;
    virtual void showItem(int id, bool show) = 0;
    virtual void endDialog(int result) = 0;
};

// Handlers of a modal dialog made from a dialog resource, implemented above the seam.
class DialogHandlers {
  public:
    virtual ~DialogHandlers() = default;
    virtual void onInit(DialogControls& controls) = 0;
    virtual bool onCommand(DialogControls& controls, int id) = 0; // false: default handling
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual int messageBox(WindowHandle owner, const std::string& text, const std::string& caption, unsigned style) = 0;
    virtual int runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) = 0;
};

} // namespace zemok
