#include "files/ExistCondition.h"

#include "files/FileLookup.h"
#include "files/FileType.h"
#include "variables/SetVariable.h"

namespace zemok {

// Sets $FILE, $TYPE, $FILE_P (the directory with its final separator) and $FILE_N when the file
// is found; leaves them as they were when it is not.
ConditionOutcome existCondition(CommandContext& ctx, const std::optional<ShortString>& name) {
    Interpreter& interpreter = ctx.interpreter;
    if (!name) return std::nullopt;
    FoundFile found = locateFile(interpreter.platform, *name);
    if (!found.found) return false;
    const ShortString& full = found.fullName;
    std::size_t separator = full.str().find_last_of("\\:");
    std::size_t split = separator == std::string::npos ? 0 : separator + 1;
    setVariable(interpreter, "$FILE", full);
    setVariable(interpreter, "$TYPE", detectFileType(interpreter.platform.files, full.str()));
    setVariable(interpreter, "$FILE_P", full.substr(0, split));
    setVariable(interpreter, "$FILE_N", full.substr(split));
    return true;
}

} // namespace zemok
