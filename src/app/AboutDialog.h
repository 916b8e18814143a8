// AboutDialog: the program's icon, version and notices, the help-file notice, and the Help
// button that opens the help file.
#pragma once

#include "base/Interpreter.h"

namespace zemok {

class AboutDialog : public DialogHandlers {
  public:
    static constexpr int idOwner = 122, idVersion = 124, idHelpMissing = 126, idLine = 128;
    static constexpr int idDistribution = 130, idWarranty = 132, idClose = 1, idHelp = 140;

    explicit AboutDialog(Interpreter& interpreter) : interpreter_(interpreter) {}

    void onInit(DialogControls& controls) override;
    bool onCommand(DialogControls& controls, int id, unsigned notification) override;

    // Shows the box modally, owned by the main window.
    static void show(Interpreter& interpreter);

  private:
    Interpreter& interpreter_;
    ShortString helpFileName_;
};

// The built-in notices are whole (the owner's line fits its 70 characters, none is empty).
bool aboutTextsIntact();

} // namespace zemok
