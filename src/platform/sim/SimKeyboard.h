// The keys of a US keyboard as the simulated user presses them: each key's virtual-key code, its
// scan code (carried in a WM_KEYDOWN's key data) and the name the system gives it.
#pragma once

#include "platform/Keyboard.h"
#include "platform/sim/SimDesktop.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zemok::sim {

// Key data of one press: repeat count 1 and the key's scan code; 0 for a key the table lacks.
std::intptr_t keyDataOf(unsigned virtualKey);
// GetKeyNameText: the name of the key whose scan code the data carry; empty when unknown.
std::string keyNameOf(std::intptr_t keyData);
// The character TranslateMessage makes of a press of the key (no Shift), if any.
std::optional<char> characterOf(unsigned virtualKey);

// The Keyboard service of a simulated program: the names of its keys.
class SimKeyboard : public Keyboard {
  public:
    explicit SimKeyboard(SimDesktop& desktop) : desktop_(desktop) {}
    std::string keyName(std::intptr_t keyData) override;

  private:
    SimDesktop& desktop_;
};

} // namespace zemok::sim
