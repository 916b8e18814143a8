// PRINT and PRINTER: printing a file and choosing the printer.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runPrint(CommandContext& ctx);   // PRINT file
Flow runPrinter(CommandContext& ctx); // PRINTER digit printer-name

} // namespace zemok
