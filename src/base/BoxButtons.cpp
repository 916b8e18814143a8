#include "base/BoxButtons.h"

#include "platform/AsciiCase.h"

namespace zemok {

namespace {
const char* const buttonNames[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
} // namespace

std::vector<std::string> boxButtons(unsigned style) {
    switch (style & 0x0Fu) {
    case 1: return {"OK", "Cancel"};
    case 2: return {"Abort", "Retry", "Ignore"};
    case 3: return {"Yes", "No", "Cancel"};
    case 4: return {"Yes", "No"};
    case 5: return {"Retry", "Cancel"};
    default: return {"OK"};
    }
}

int buttonId(const std::string& name) {
    for (int id = 1; id <= 7; ++id)
        if (asciiUpper(name) == asciiUpper(buttonNames[id])) return id;
    return 0;
}

std::string buttonName(int id) { return id >= 1 && id <= 7 ? buttonNames[id] : "#" + std::to_string(id); }

} // namespace zemok
