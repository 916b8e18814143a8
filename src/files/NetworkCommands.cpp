#include "files/NetworkCommands.h"

#include "base/IniWrites.h"
#include "base/TextOps.h"
#include "files/ProfileKeys.h"
#include "platform/Network.h"
#include "variables/SetVariable.h"

namespace zemok {

namespace {

struct RemoteAndPassword {
    ShortString remote, password;
};

// "?" asks for the first drive from D: to Z: that does not exist; with none free it stays.
void pickFreeDrive(DosFiles& dos, ShortString& local) {
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        if (!dos.drivePresent(letter)) {
            local = ShortString(std::string(1, letter)) + local.substr(1);
            return;
        }
}

// A remote name in double or single quotes may hold blanks; the password is the rest after the
// closing delimiter, its leading blanks removed.
RemoteAndPassword splitRemote(ShortString text) {
    char delimiter = ' ';
    if (!text.empty() && (text[0] == '"' || text[0] == '\'')) {
        delimiter = text[0];
        text.erase(0, 1);
    }
    std::size_t at = text.find(delimiter);
    if (at != ShortString::npos && at + 1 < text.size())
        return {text.substr(0, at), trimLeftChar(text.substr(at + 1), ' ')};
    return {trimRightChar(text, delimiter), ShortString()};
}

// Leaves the current drive for the Windows directory when it is the one to be released.
void leaveDrive(Platform& platform, char drive) {
    std::string current = platform.dos.currentDirectory();
    if (!current.empty() && current[0] == drive) platform.dos.changeDirectory(platform.dos.windowsDirectory());
}

// A device that is already connected is taken over: its connection is cancelled by force and
// made again. A connection always names a local device: without one the network is not asked,
// for today's network would make a connection without a device and report success.
unsigned connect(Platform& platform, const ShortString& local, const RemoteAndPassword& target) {
    if (local.empty()) return netResult::badLocalName;
    Network& network = platform.network;
    unsigned result = network.addConnection(target.remote.str(), target.password.str(), local.str());
    if (result != netResult::alreadyConnected) return result;
    if (!local.empty()) leaveDrive(platform, local[0]);
    result = network.cancelConnection(local.str(), true);
    if (result == 0) result = network.addConnection(target.remote.str(), target.password.str(), local.str());
    return result;
}

// A newly connected device such as LPT1 is listed in [ports] as "LPT1:" unless a key names it.
void recordPort(Platform& platform, const ShortString& local) {
    ShortString port = local + ":";
    if (!findProfileKey(platform.profiles, "ports", port)) writeWinIni(platform, "ports", port.str(), std::string());
}

// The local name as written (at most 6 characters, upper case; "LPT1:" loses its colon) is
// taken from the front of the argument; the rest is the remote name and the password.
ShortString takeLocalName(ParsedLine& line) {
    ShortString word = line.firstBlank > 1 ? line.argument.substr(0, line.firstBlank - 1u) : ShortString();
    ShortString local = upperCase(word);
    local.cut(6);
    line.consumeOperand(local);
    if (word.size() >= 4 && !local.empty() && local.back() == ':') local.cut(local.size() - 1);
    return local;
}

} // namespace

ShortString netAddPassword(const ShortString& text) {
    ParsedLine line;
    line.line = text;
    line.parseLine(false);
    if (line.command != CommandId::NETADD) return ShortString();
    takeLocalName(line);
    return splitRemote(line.argument).password;
}

// NETADD local remote [password]
Flow runNetAdd(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    ParsedLine& line = ctx.line;
    ShortString local = takeLocalName(line);
    if (!local.empty() && local[0] == '?') pickFreeDrive(interpreter.platform.dos, local);
    unsigned result = connect(interpreter.platform, local, splitRemote(line.argument));
    interpreter.state.errorLevel = static_cast<std::int16_t>(result);
    if (result != 0) {
        setVariable(interpreter, "$NET", "");
        return Flow::Next;
    }
    setVariable(interpreter, "$NET", local);
    if (local.size() == 4) recordPort(interpreter.platform, local);
    return Flow::Next;
}

// NETSTOP [QUIT] local
// The drive letter is compared with the current directory's as written; QUIT forces the cancel.
Flow runNetStop(CommandContext& ctx) {
    Interpreter& interpreter = ctx.interpreter;
    ParsedLine& line = ctx.line;
    bool force = line.argumentUpper.str().compare(0, 5, "QUIT ") == 0;
    if (force) line.consumeOperand("QUIT ");
    if (!line.argument.empty()) leaveDrive(interpreter.platform, line.argument[0]);
    unsigned result = interpreter.platform.network.cancelConnection(line.argument.str(), force);
    interpreter.state.errorLevel = static_cast<std::int16_t>(result);
    return Flow::Next;
}

} // namespace zemok
