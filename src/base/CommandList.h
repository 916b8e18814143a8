// The one list of the commands a script line can hold: for each its id, its word and its
// handler, in the order of the lookup text. The enum CommandId, the words the parser looks up,
// the handlers' declarations (engine/CommandHandlers.h) and the run loop's table
// (engine/CommandTable.cpp) are all expanded from it, so adding a command is a row here, a
// handler file in its subsystem and its section in docs/language.md (README, "Adding a command").
#pragma once

// X(id, word, handler)
#define ZEMOK_COMMANDS(X)                                                                                              \
    X(CD, "CD", runCd)                                                                                                 \
    X(CLOSE, "CLOSE", runClose)                                                                                        \
    X(COPY, "COPY", runCopy)                                                                                           \
    X(DEL, "DEL", runDel)                                                                                              \
    X(EXACT, "EXACT", runExact)                                                                                        \
    X(EXIT, "EXIT", runExit)                                                                                           \
    X(FONT, "FONT", runFont)                                                                                           \
    X(GOTO, "GOTO", runGoto)                                                                                           \
    X(ICON, "ICON", runIcon)                                                                                           \
    X(IF, "IF", runIf)                                                                                                 \
    X(INC, "INC", runInc)                                                                                              \
    X(TripleSlash, "///", skipLine)                                                                                    \
    X(LABEL, "LABEL", runLabel)                                                                                        \
    X(MD, "MD", runMd)                                                                                                 \
    X(MENU, "MENU", runMenu)                                                                                           \
    X(MESSAGE, "MESSAGE", runMessage)                                                                                  \
    X(NETADD, "NETADD", runNetAdd)                                                                                     \
    X(NETSTOP, "NETSTOP", runNetStop)                                                                                  \
    X(PLAY, "PLAY", runPlay)                                                                                           \
    X(PRINT, "PRINT", runPrint)                                                                                        \
    X(PRINTER, "PRINTER", runPrinter)                                                                                  \
    X(QUIT, "QUIT", runQuit)                                                                                           \
    X(RD, "RD", runRd)                                                                                                 \
    X(REM, "REM", skipLine)                                                                                            \
    X(RENAME, "RENAME", runRename)                                                                                     \
    X(RESTART, "RESTART", runRestart)                                                                                  \
    X(RUN, "RUN", runRun)                                                                                              \
    X(SET, "SET", runSet)                                                                                              \
    X(SHOW, "SHOW", runShow)                                                                                           \
    X(SPLIT, "SPLIT", runSplit)                                                                                        \
    X(TRACE, "TRACE", runTrace)                                                                                        \
    X(WAIT, "WAIT", runWait)                                                                                           \
    X(WAITCLOSE, "WAITCLOSE", runWaitClose)                                                                            \
    X(WAITOPEN, "WAITOPEN", runWaitOpen)

// The lines that hold no command word, after the commands. X(id, handler):
//   ProgramLine  its first word is no command: the line starts a program
//   CommentLine  empty, or begun by ";"
//   LabelLine    begun by ":"
#define ZEMOK_LINE_KINDS(X)                                                                                            \
    X(ProgramLine, runProgramLine)                                                                                     \
    X(CommentLine, skipLine)                                                                                           \
    X(LabelLine, skipLine)
