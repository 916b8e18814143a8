#include "engine/CommandTable.h"

#include "dialogs/MessageCommand.h"
#include "engine/ControlCommands.h"
#include "engine/IfCommand.h"
#include "files/FileCommands.h"
#include "files/NetworkCommands.h"
#include "files/PlayCommand.h"
#include "files/PrintCommands.h"
#include "variables/VariableCommands.h"
#include "windows/MenuCommand.h"
#include "windows/OwnWindowCommands.h"
#include "windows/ProgramCommands.h"
#include "windows/WaitCommands.h"
#include "windows/WindowCommands.h"

namespace zemok {

namespace {

constexpr CommandEntry commandTable[] = {
    {"CD", CommandId::CD, runCd},
    {"CLOSE", CommandId::CLOSE, runClose},
    {"COPY", CommandId::COPY, runCopy},
    {"DEL", CommandId::DEL, runDel},
    {"EXACT", CommandId::EXACT, runExact},
    {"EXIT", CommandId::EXIT, runExit},
    {"FONT", CommandId::FONT, runFont},
    {"GOTO", CommandId::GOTO, runGoto},
    {"ICON", CommandId::ICON, runIcon},
    {"IF", CommandId::IF, runIf},
    {"INC", CommandId::INC, runInc},
    {"///", CommandId::TripleSlash, skipLine},
    {"LABEL", CommandId::LABEL, runLabel},
    {"MD", CommandId::MD, runMd},
    {"MENU", CommandId::MENU, runMenu},
    {"MESSAGE", CommandId::MESSAGE, runMessage},
    {"NETADD", CommandId::NETADD, runNetAdd},
    {"NETSTOP", CommandId::NETSTOP, runNetStop},
    {"PLAY", CommandId::PLAY, runPlay},
    {"PRINT", CommandId::PRINT, runPrint},
    {"PRINTER", CommandId::PRINTER, runPrinter},
    {"QUIT", CommandId::QUIT, runQuit},
    {"RD", CommandId::RD, runRd},
    {"REM", CommandId::REM, skipLine},
    {"RENAME", CommandId::RENAME, runRename},
    {"RESTART", CommandId::RESTART, runRestart},
    {"RUN", CommandId::RUN, runRun},
    {"SET", CommandId::SET, runSet},
    {"SHOW", CommandId::SHOW, runShow},
    {"SPLIT", CommandId::SPLIT, runSplit},
    {"TRACE", CommandId::TRACE, runTrace},
    {"WAIT", CommandId::WAIT, runWait},
    {"WAITCLOSE", CommandId::WAITCLOSE, runWaitClose},
    {"WAITOPEN", CommandId::WAITOPEN, runWaitOpen},
    {"", CommandId::ProgramLine, runProgramLine},
    {"", CommandId::CommentLine, skipLine},
    {"", CommandId::LabelLine, skipLine},
};

// Row i is CommandId i and carries that command's word from the parser's list.
constexpr bool tableMatchesCommandIds() {
    if (std::size(commandTable) != commandIdCount) return false;
    for (std::size_t i = 0; i < commandIdCount; ++i) {
        const CommandEntry& entry = commandTable[i];
        std::string_view word = i < commandWordCount ? commandWords[i] : std::string_view();
        if (static_cast<std::size_t>(entry.id) != i || entry.word != word) return false;
    }
    return true;
}
static_assert(tableMatchesCommandIds(), "one row per CommandId, in order, with its word");

} // namespace

const CommandEntry& commandEntry(CommandId id) { return commandTable[static_cast<std::size_t>(id)]; }

Flow runCommand(CommandContext& ctx) { return commandEntry(ctx.line.command).handler(ctx); }

} // namespace zemok
