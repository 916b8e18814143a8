#include "variables/SetVariable.h"

#include "base/SystemMenuItems.h"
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

void setVariable(Interpreter& interpreter, std::string_view name, std::string_view value) {
    setVariable(interpreter, readVariableName(name), value);
}

// An INI reference is written with the name as given, whose section and key keep their case.
void setVariable(Interpreter& interpreter, const VariableName& name, std::string_view value) {
    InterpreterState& state = interpreter.state;
    if (state.closing) return;
    const ShortString& upperName = name.upper;
    switch (name.kind) {
    case NameKind::iniReference: writeIniReference(interpreter, name.written, value); return;
    case NameKind::global: writeGlobal(interpreter, upperName, value); return;
    case NameKind::clock:
        if (upperName == "$TIME")
            setClockTime(interpreter.platform, value);
        else
            setClockDate(interpreter.platform, value);
        return;
    case NameKind::stored:
        if (upperName == "$HELP") {
            unsigned flags = value.empty() ? (winapi::MF_GRAYED | winapi::MF_DISABLED) : winapi::MF_ENABLED;
            interpreter.platform.windows.enableMenuItem(state.systemMenu, IDM_HELP, flags);
        }
        storeVariable(state, upperName, value);
        return;
    }
}

} // namespace zemok
