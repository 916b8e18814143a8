// MENU: the script's own entries in the system menu.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runMenu(CommandContext& ctx); // MENU [label [command line]]

} // namespace zemok
