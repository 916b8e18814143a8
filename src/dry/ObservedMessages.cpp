#include "dry/ObservedMessages.h"

namespace zemok::dry {

// Writes the exit code into the transcript, then passes the call on.
void ObservedMessages::exitProgram(int exitCode) {
    recorder_.effect("program ends at once with exit code " + std::to_string(exitCode));
    inner_.exitProgram(exitCode);
}

} // namespace zemok::dry
