// PLAY: playing a sound file.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runPlay(CommandContext& ctx); // PLAY file

} // namespace zemok
