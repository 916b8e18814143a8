#include "platform/win32/Win32Sound.h"

#include <windows.h>

#include <mmsystem.h> // needs the types of windows.h

namespace zemok::win32 {

// A file that cannot be played gives the system's default sound instead, or silence.
void Win32Sound::playAsync(const std::string& file) { sndPlaySoundA(file.c_str(), SND_ASYNC); }

} // namespace zemok::win32
