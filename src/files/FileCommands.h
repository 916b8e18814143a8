// The file and directory commands CD, MD, RD, COPY, DEL and RENAME. Names are used as written,
// relative to the current drive and directory; every outcome is reported in errorLevel only.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runCd(CommandContext& ctx);
Flow runMd(CommandContext& ctx);
Flow runRd(CommandContext& ctx);
Flow runCopy(CommandContext& ctx);
Flow runDel(CommandContext& ctx);
Flow runRename(CommandContext& ctx);

} // namespace zemok
