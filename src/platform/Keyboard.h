// The keyboard's key names, as the system spells them for the user ("A", "7", "Enter", "Shift").
#pragma once

#include <cstdint>
#include <string>

namespace zemok {

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // GetKeyNameText of the key data a WM_KEYDOWN carries; at most 50 characters.
    virtual std::string keyName(std::intptr_t keyData) = 0;
};

} // namespace zemok
