// PRINTER, PRINT and PLAY: the default printer chosen in WIN.INI, a file printed raw through the
// spooler, and a sound played in the background. Every outcome is reported in errorLevel only.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ParsedLine.h"
#include "engine/ShortString.h"

namespace zemok {

void runPrinter(Interpreter& interpreter, const ParsedLine& line);
void runPrint(Interpreter& interpreter, const ParsedLine& line);
void runPlay(Interpreter& interpreter, const ParsedLine& line);

// Hands the file to the spooler for the default printer of [windows] device and waits until the
// spooler has finished with it; false when no job could be handed over, or it was handed over but
// the spooler could not be reached afterwards.
bool spoolAndWait(Interpreter& interpreter, const ShortString& file);

} // namespace zemok
