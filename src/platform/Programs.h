// Starting things: programs and documents (learning when a started program has ended), opening
// a file with a named action, and the restart service that leaves the system to run one program
// before it starts again.
#pragma once

#include "platform/Handles.h"

#include <string>

namespace zemok {

struct ProgramStart {
    int result = 0;            // above 32: started; 0 to 32: the system's error value
    ProcessHandle process = 0; // set only when started; 0 when the start yielded no process
};

class Programs {
  public:
    virtual ~Programs() = default;
    // Opens the file with its default action (a document starts its program) in `directory`.
    // An empty `parameters` passes none.
    virtual ProgramStart startProgram(WindowHandle owner, const std::string& file, const std::string& parameters,
                                      const std::string& directory, int showCommand) = 0;
    virtual bool hasEnded(ProcessHandle process) = 0;
    virtual void releaseProcess(ProcessHandle process) = 0;
    // ShellExecute: `operation` ("open", ...) on the file, nothing to wait for; the result is
    // the system's (above 32: done).
    virtual int shellExecute(WindowHandle owner, const std::string& operation, const std::string& file,
                             const std::string& parameters, const std::string& directory, int showCommand) = 0;
    // Asks the system to restart and to run the program with its parameters once it is back.
    // True once the system has accepted (it then ends this program as it goes down); false when
    // it refused, with nothing left registered.
    virtual bool restartWith(const std::string& program, const std::string& parameters) = 0;
};

} // namespace zemok
