#include "dry/Transcript.h"

#include <charconv>
#include <cstdio>

namespace zemok::dry {

std::string clockText(std::uint64_t ms) {
    char text[40];
    std::snprintf(text, sizeof text, "%llu:%02u:%02u.%03u", static_cast<unsigned long long>(ms / 3600000),
                  static_cast<unsigned>(ms / 60000 % 60), static_cast<unsigned>(ms / 1000 % 60),
                  static_cast<unsigned>(ms % 1000));
    return text;
}

namespace {

// The text made printable, at the end of `out`.
void appendPrintable(std::string& out, std::string_view text) {
    std::size_t plain = 0;
    while (plain < text.size() && static_cast<unsigned char>(text[plain]) >= 32 && text[plain] != 127)
        ++plain;
    out.append(text, 0, plain);
    for (char ch : text.substr(plain)) {
        unsigned char byte = static_cast<unsigned char>(ch);
        if (byte >= 32 && byte != 127) {
            out += ch;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        out += escape;
    }
}

void appendNumber(std::string& out, long long value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

} // namespace

std::string printable(const std::string& text) {
    std::string out;
    appendPrintable(out, text);
    return out;
}

std::string quoted(const std::string& text) { return "\"" + printable(text) + "\""; }

void Transcript::effect(std::uint64_t atMs, const std::string& text) {
    pending_.push_back("[" + clockText(atMs) + "]     " + text);
}

void Transcript::flushEffects() {
    if (pending_.empty()) return;
    lines_.insert(lines_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void Transcript::block(std::uint64_t atMs, const std::string& header) {
    lines_.push_back("[" + clockText(atMs) + "] " + header);
    flushEffects();
}

// A busy script runs many lines at one virtual time: the clock's text is made once for it.
const std::string& Transcript::clock(std::uint64_t ms) {
    if (ms != clockMs_ || clockText_.empty()) {
        clockMs_ = ms;
        clockText_ = clockText(ms);
    }
    return clockText_;
}

void Transcript::lineBlock(std::uint64_t startMs, int number, std::string_view line, int errorLevel) {
    std::string text;
    text.reserve(32 + line.size());
    text += '[';
    text += clock(startMs);
    text += "] ";
    appendNumber(text, number);
    text += ": ";
    appendPrintable(text, line);
    text += " => ";
    appendNumber(text, errorLevel);
    lines_.push_back(std::move(text));
    flushEffects();
}

void Transcript::note(const std::string& text) {
    flushEffects();
    lines_.push_back(text);
}

void Transcript::maskAll(const std::function<std::string(const std::string&)>& mask) {
    for (std::string& line : lines_)
        line = mask(line);
    for (std::string& line : pending_)
        line = mask(line);
}

const std::vector<std::string>& Transcript::lines() {
    flushEffects();
    return lines_;
}

} // namespace zemok::dry
