#include "platform/win32/Win32Sound.h"

#include "platform/win32/Win32LateLibraries.h"

namespace zemok::win32 {

// A file that cannot be played gives the system's default sound instead, or silence.
void Win32Sound::playAsync(const std::string& file) {
    if (const SoundCalls* sound = soundCalls()) sound->playSound(file.c_str(), SND_ASYNC);
}

} // namespace zemok::win32
