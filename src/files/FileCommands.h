// The file and directory commands CD, MD, RD, COPY, DEL and RENAME. Names are used as written,
// relative to the current drive and directory; every outcome is reported in errorLevel only.
#pragma once

#include "engine/Interpreter.h"
#include "engine/ParsedLine.h"

namespace zemok {

void runCd(Interpreter& interpreter, const ParsedLine& line);
void runMd(Interpreter& interpreter, const ParsedLine& line);
void runRd(Interpreter& interpreter, const ParsedLine& line);
void runCopy(Interpreter& interpreter, ParsedLine& line);
void runDel(Interpreter& interpreter, const ParsedLine& line);
void runRename(Interpreter& interpreter, ParsedLine& line);

} // namespace zemok
