// PRINT and PRINTER: a file printed raw through the spooler for the default printer, and the
// default printer chosen in WIN.INI. Every outcome is reported in errorLevel only.
#pragma once

#include "base/CommandContext.h"

namespace zemok {

Flow runPrint(CommandContext& ctx);   // PRINT file
Flow runPrinter(CommandContext& ctx); // PRINTER digit printer-name

} // namespace zemok
