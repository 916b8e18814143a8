// Win32 backend: sounds through sndPlaySound.
#pragma once

#include "platform/Sound.h"

namespace zemok::win32 {

class Win32Sound : public Sound {
  public:
    void playAsync(const std::string& file) override;
};

} // namespace zemok::win32
