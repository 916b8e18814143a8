// The sound service: a sound file played in the background.
#pragma once

#include <string>

namespace zemok {

class Sound {
  public:
    virtual ~Sound() = default;
    // Starts playing `file` and returns at once; whether it can be played is not reported.
    virtual void playAsync(const std::string& file) = 0;
};

} // namespace zemok
