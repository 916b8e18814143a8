/*
 * Fills the modal About box as it opens and answers its Help button. onInit looks up the help file
 * and keeps its full name for onCommand to open later.
 */
#include "app/AboutDialog.h"

#include "about_texts.h"
#include "app/HelpFile.h"
#include "base/TextOps.h"
#include "files/FileLookup.h"
#include "platform/WinApiValues.h"
#include "windows/PlaceDialog.h"

#include <cstring>

namespace zemok {

bool aboutTextsIntact() {
    std::size_t ownerLength = std::strlen(ZEMOK_ABOUT_OWNER);
    // strlen leaves out the terminating null: the present owner's line counts 39 of the 70.
    return ownerLength > 0 && ownerLength <= 70 && std::strlen(ZEMOK_ABOUT_DISTRIBUTION) > 0 &&
           std::strlen(ZEMOK_ABOUT_WARRANTY) > 0;
}

void AboutDialog::show(Interpreter& interpreter) {
    AboutDialog dialog(interpreter);
    interpreter.platform.dialogs.runModal(interpreter.mainWindow, "About", dialog);
}

void AboutDialog::onInit(DialogControls& controls) {
    // MainWindow::setUp also shows this box, in place of running the script, when this check
    // fails; the box then ends before any control is filled.
    if (!aboutTextsIntact()) {
        controls.endDialog(0);
        return;
    }
    controls.setItemText(idOwner, ZEMOK_ABOUT_OWNER);
    controls.setItemText(idVersion, ZEMOK_VERSION_TEXT);
    placeDialog(interpreter_, controls.window());
    FoundFile found = locateFile(interpreter_.platform, ShortString(helpFileName));
    if (found.found) {
        helpFileName_ = found.fullName;
        return;
    }
    // helpFileName_ stays empty on this path, so Help is disabled to keep onCommand from opening
    // an empty name.
    controls.enableItem(idHelp, false);
    controls.showItem(idLine, false);
    controls.showItem(idHelpMissing, true);
    controls.setItemText(idHelpMissing, "!!! The file " + upperCase(helpFileName).str() + " is missing !!!");
}

bool AboutDialog::onCommand(DialogControls& controls, int id, unsigned) {
    // Other ids, idClose among them, are reported as not handled here.
    if (id != idHelp) return false;
    interpreter_.platform.programs.shellExecute(controls.window(), "open", helpFileName_.str(), "", ".\\",
                                                winapi::SW_SHOW);
    controls.endDialog(0);
    return true;
}

} // namespace zemok
