#include "files/NetworkConditions.h"

#include "base/TextOps.h"
#include "files/NetworkConnection.h"
#include "files/ProfileKeys.h"
#include "variables/SetVariable.h"

namespace zemok {

namespace {

// The port names of WIN.INI [ports] as one upper-case text, each name ended by a blank. It is
// as long as the key list (up to its 1024 bytes), not cut to a short text.
std::string portNames(Profiles& profiles) {
    std::string list = profiles.winIniKeyList("ports", ",,", profileKeyListSize);
    for (char& ch : list)
        ch = ch == '\0' ? ' ' : upperChar(ch);
    return list;
}

enum class Probe { Connected, NotHere, Failed };

// One local device asked for its connection; a result that is neither 0 nor one of the
// no-connection codes stops the search with errorLevel 2.
Probe probeDevice(Interpreter& interpreter, const ShortString& device, const ShortString& key) {
    ConnectionQuery query = queryConnection(interpreter.platform.network, device);
    if (query.result == 0) return upperCase(query.remote).contains(key) ? Probe::Connected : Probe::NotHere;
    if (meansNoConnection(query.result)) return Probe::NotHere;
    interpreter.state.errorLevel = 2;
    return Probe::Failed;
}

// Drives D: to Z: that exist, then the printer ports LPT1 to LPT9 named in [ports]; the first
// device connected to a resource whose name contains `key`.
std::optional<ShortString> findRemoteDevice(Interpreter& interpreter, const ShortString& key) {
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if (!interpreter.platform.dos.drivePresent(letter)) continue;
        ShortString device = ShortString(std::string(1, letter) + ":");
        Probe probe = probeDevice(interpreter, device, key);
        if (probe == Probe::Connected) return device;
        if (probe == Probe::Failed) return std::nullopt;
    }
    std::string ports = portNames(interpreter.platform.profiles);
    for (char digit = '1'; digit <= '9'; ++digit) {
        ShortString device = ShortString(std::string("LPT") + digit);
        if (ports.find(device.str()) == std::string::npos) continue;
        Probe probe = probeDevice(interpreter, device, key);
        if (probe == Probe::Connected) return device;
        if (probe == Probe::Failed) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

ConditionOutcome remoteCondition(CommandContext& ctx, const std::optional<ShortString>& name) {
    Interpreter& interpreter = ctx.interpreter;
    interpreter.state.errorLevel = 0;
    if (!name) return std::nullopt;
    std::optional<ShortString> device = findRemoteDevice(interpreter, upperCase(*name));
    setVariable(interpreter, "$NET", device ? *device : ShortString());
    return device.has_value();
}

// "LPT1:" is asked for as LPT1; a drive keeps its colon.
ConditionOutcome netportCondition(CommandContext& ctx, const std::optional<ShortString>& operand) {
    Interpreter& interpreter = ctx.interpreter;
    interpreter.state.errorLevel = 0;
    if (!operand) return std::nullopt;
    std::optional<ShortString> device = operand;
    if (device->size() > 4 && device->back() == ':') device->cut(device->size() - 1);
    ConnectionQuery query = queryConnection(interpreter.platform.network, upperCase(*device));
    if (query.result == 0) {
        setVariable(interpreter, "$NET", query.remote);
        return true;
    }
    if (!meansNoConnection(query.result)) interpreter.state.errorLevel = 2;
    setVariable(interpreter, "$NET", "");
    return false;
}

} // namespace zemok
