#include "engine/LoggedLine.h"

#include "files/NetworkCommands.h"
#include "variables/Expansion.h"

#include <algorithm>

namespace zemok {

namespace {

std::string replaceAll(const std::string& text, const std::string& secret) {
    // An empty secret would match without moving the search on, so the loop below would never end.
    if (secret.empty()) return text;
    std::string out;
    std::size_t from = 0;
    // The search resumes behind each match: "aa" in "aaa" gives "***a".
    for (std::size_t at; (at = text.find(secret, from)) != std::string::npos; from = at + secret.size())
        out += text.substr(from, at - from) + maskedSecret;
    return out + text.substr(from);
}

} // namespace

void LineMasker::remember(const std::string& secret) {
    if (std::find(secrets_.begin(), secrets_.end(), secret) == secrets_.end()) secrets_.push_back(secret);
}

std::string LineMasker::maskKnown(const std::string& text) const {
    std::string out = text;
    for (const std::string& secret : secrets_)
        out = replaceAll(out, secret);
    return out;
}

const std::string& LineMasker::passwordAgain(Interpreter& interpreter) const {
    const VariableStore* store = interpreter.state.variables.get();
    if (!store) {
        passwordStore_ = nullptr;
        password_.clear();
        return password_;
    }
    bool sameStore = store == passwordStore_;
    int index =
        sameStore && store->layoutVersion() == passwordLayout_ ? passwordIndex_ : store->findVariable("$PASSWORD");
    std::string_view entry = index < 0 ? std::string_view() : store->at(index).value.view();
    if (!sameStore || entry != passwordEntry_) {
        passwordEntry_.assign(entry);
        password_ = evaluateName(interpreter, "$PASSWORD").str();
    }
    passwordStore_ = store;
    passwordVersion_ = store->version();
    passwordLayout_ = store->layoutVersion();
    passwordIndex_ = index;
    return password_;
}

std::string LineMasker::maskText(Interpreter& interpreter, const std::string& text) const {
    return maskWith(text, password(interpreter));
}

std::string LineMasker::maskWith(std::string text, const std::string& password) const {
    if (!secrets_.empty()) text = maskKnown(text);
    if (!password.empty()) text = replaceAll(text, password);
    return text;
}

// The password is the end of a NETADD line; it is cut there and remembered for the lines after.
std::string LineMasker::mask(Interpreter& interpreter, const ParsedLine& line) {
    std::string text = line.line.str(), tail;
    if (line.command == CommandId::NETADD) {
        std::string password = netAddPassword(line.line).str();
        if (!password.empty() && text.size() >= password.size() &&
            text.compare(text.size() - password.size(), password.size(), password) == 0) {
            text.resize(text.size() - password.size());
            tail = maskedSecret;
            remember(password); // not empty
        }
    }
    const std::string& value = password(interpreter);
    if (!value.empty()) remember(value);
    std::string masked = maskWith(std::move(text), value);
    masked += tail;
    return masked;
}

std::string_view LineMasker::mask(Interpreter& interpreter, const ParsedLine& line, std::string& scratch) {
    if (line.command != CommandId::NETADD) {
        const std::string& value = password(interpreter);
        if (!value.empty()) remember(value);
        if (secrets_.empty()) return line.line.view(); // then $PASSWORD is empty too
        scratch = maskWith(line.line.str(), value);
        return scratch;
    }
    scratch = mask(interpreter, line);
    return scratch;
}

} // namespace zemok
