#include "files/FileCommands.h"

#include "base/IniWrites.h"
#include "files/PlainNameSearch.h"

namespace zemok {

namespace {

// The directory a destination name lies in, as a name the platform can create a file in:
// "C:\DATA\" for "C:\DATA\A.TXT" (or "C:\DATA/A.TXT": the system takes "/" as "\"), "D:." for
// "D:A.TXT" (the current directory of D:), "." for "A.TXT".
std::string directoryOf(const std::string& destination) {
    std::size_t at = destination.find_last_of("\\/:");
    if (at == std::string::npos) return ".";
    if (destination[at] == ':') return destination.substr(0, at + 1) + ".";
    return destination.substr(0, at + 1);
}

// The copy is written into a new file beside the destination, which takes the destination's
// place only when the copy is whole: a copy that fails half-way leaves an existing destination
// as it was. The source is closed before the replacement, so a file copied onto itself survives.
// A plain source name is searched for as every plain name is; the platform opens what was found.
// A destination marked read-only is never replaced.
int copyFile(Platform& platform, const std::string& source, const std::string& destination) {
    std::string sourceName = source;
    if (source.find_first_of("\\:") == std::string::npos)
        sourceName = searchPlainName(platform, source).value_or(source);
    std::unique_ptr<CopySource> from = platform.copier.openSource(sourceName);
    if (!from) return 2;
    if (isReadOnlyFile(platform.dos, destination)) return 3;
    std::optional<std::string> scratch = platform.copier.createScratchFile(directoryOf(destination));
    if (!scratch) return 3;
    long written = platform.copier.copyTo(*from, *scratch);
    from.reset();
    if (written >= 0 && platform.copier.replaceFile(*scratch, destination)) return 0;
    platform.dos.deleteFile(*scratch);
    return 3;
}

} // namespace

// COPY source destination
// The first blank ends the source name; the rest of the line, blanks included, is the destination.
Flow runCopy(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    ParsedLine& line = ctx.line;
    if (line.firstBlank <= 1) {
        interpreter.state.errorLevel = 2;
        return Flow::Next;
    }
    ShortString source = line.firstWord();
    line.consumeOperand(source);
    interpreter.state.errorLevel =
        static_cast<std::int16_t>(copyFile(interpreter.platform, source.str(), line.argument.str()));
    return Flow::Next;
}

} // namespace zemok
