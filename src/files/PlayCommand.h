// PLAY: a sound file played in the background.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runPlay(CommandContext& ctx); // PLAY file

} // namespace zemok
