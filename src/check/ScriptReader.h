// Reads a script for the checker: the interpreter's load check on its first bytes, then every
// line through the interpreter's line reader and parser, with the lines of MESSAGE blocks told
// apart from the commands.
#pragma once

#include "base/LineList.h"
#include "check/CheckedScript.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"

#include <memory>

namespace zemok::check {

// The checker reads at most as many lines as memory mode holds.
constexpr std::size_t maxCheckedLines = LineList::maxEntries;

// A UTF-8 script's lines are turned into the ANSI code page `ansi`, as the interpreter does.
CheckedScript readCheckedScript(std::unique_ptr<InputFile> file, Environment& ansi);

} // namespace zemok::check
