// Win32 backend: the keyboard's key names.
#pragma once

#include "platform/Keyboard.h"

namespace zemok::win32 {

class Win32Keyboard : public Keyboard {
  public:
    std::string keyName(std::intptr_t keyData) override;
};

} // namespace zemok::win32
