#include "engine/LoggedLine.h"

#include "files/NetworkCommands.h"
#include "variables/Expansion.h"

namespace zemok {

std::string withoutPassword(Interpreter& interpreter, const std::string& text) {
    if (!interpreter.state.variables) return text;
    std::string secret = evaluateName(interpreter, "$PASSWORD").str();
    if (secret.empty()) return text;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(secret, from)) != std::string::npos; from = at + secret.size())
        out += text.substr(from, at - from) + maskedSecret;
    return out + text.substr(from);
}

std::string loggedLine(Interpreter& interpreter, const ParsedLine& line) {
    std::string text = line.line.str();
    if (line.command == CommandId::NETADD) {
        std::string password = netAddPassword(line.line).str();
        if (!password.empty() && text.size() >= password.size() &&
            text.compare(text.size() - password.size(), password.size(), password) == 0)
            text = text.substr(0, text.size() - password.size()) + maskedSecret;
    }
    return withoutPassword(interpreter, text);
}

} // namespace zemok
