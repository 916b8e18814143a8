#include "variables/SetVariable.h"

#include "base/SystemMenuItems.h"
#include "base/TextOps.h"
#include "platform/WinApiValues.h"
#include "variables/ClockVariables.h"
#include "variables/GlobalVariables.h"
#include "variables/IniReference.h"

namespace zemok {

namespace {

// A value the store refuses (full, or out of memory) leaves the variable as it was.
void storeVariable(InterpreterState& state, const ShortString& upperName, std::string_view value) {
    if (!state.variables || upperName.empty()) return;
    state.variables->assign(upperName, value.substr(0, ShortString::maxLength));
}

} // namespace

NameKind kindOfName(std::string_view name) {
    if (isIniReference(name)) return NameKind::iniReference;
    if (startsWithIgnoringCase(name, "$$")) return NameKind::global;
    if (equalsIgnoringCase(name, "$TIME") || equalsIgnoringCase(name, "$DATE")) return NameKind::clock;
    return NameKind::stored;
}

void setVariable(Interpreter& interpreter, std::string_view name, std::string_view value) {
    InterpreterState& state = interpreter.state;
    if (state.closing) return;
    NameKind kind = kindOfName(name);
    if (kind == NameKind::iniReference) {
        writeIniReference(interpreter, name, value);
        return;
    }
    ShortString upperName = upperCase(name);
    if (kind == NameKind::global) {
        writeGlobal(interpreter, upperName, value);
        return;
    }
    if (upperName == "$HELP") {
        unsigned flags = value.empty() ? (winapi::MF_GRAYED | winapi::MF_DISABLED) : winapi::MF_ENABLED;
        interpreter.platform.windows.enableMenuItem(state.systemMenu, IDM_HELP, flags);
    }
    if (upperName == "$TIME") {
        setClockTime(interpreter.platform, value);
        return;
    }
    if (upperName == "$DATE") {
        setClockDate(interpreter.platform, value);
        return;
    }
    storeVariable(state, upperName, value);
}

} // namespace zemok
