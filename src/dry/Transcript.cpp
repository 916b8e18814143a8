#include "dry/Transcript.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace zemok::dry {

std::string clockText(std::uint64_t ms) {
    char text[40];
    std::snprintf(text, sizeof text, "%llu:%02u:%02u.%03u", static_cast<unsigned long long>(ms / 3600000),
                  static_cast<unsigned>(ms / 60000 % 60), static_cast<unsigned>(ms / 1000 % 60),
                  static_cast<unsigned>(ms % 1000));
    return text;
}

namespace {

constexpr std::size_t widestByte = 4; // a control character is written as \xNN

bool isPlain(char ch) { return static_cast<unsigned char>(ch) >= 32 && ch != 127; }

// The text made printable, written at `out`, which has room for widestByte bytes for each of its
// bytes; gives the end of what it wrote.
char* writePrintable(char* out, std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t plain = at;
        while (plain < text.size() && isPlain(text[plain]))
            ++plain;
        std::memcpy(out, text.data() + at, plain - at);
        out += plain - at;
        if (plain == text.size()) break;
        unsigned char byte = static_cast<unsigned char>(text[plain]);
        *out++ = '\\';
        *out++ = 'x';
        *out++ = hex[byte >> 4];
        *out++ = hex[byte & 15];
        at = plain + 1;
    }
    return out;
}

// The text made printable, at the end of `out`.
void appendPrintable(std::string& out, std::string_view text) {
    std::size_t before = out.size();
    out.resize(before + widestByte * text.size());
    out.resize(static_cast<std::size_t>(writePrintable(out.data() + before, text) - out.data()));
}

char* writeText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

constexpr std::size_t widestNumber = 24;

char* writeNumber(char* out, long long value) { return std::to_chars(out, out + widestNumber, value).ptr; }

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

// A line's header is put together in a buffer that stays, so that its string is allocated once,
// at its final size: a busy script writes one for every line.
void Transcript::lineBlock(std::uint64_t startMs, int number, std::string_view line, int errorLevel) {
    const std::string& clockText = clock(startMs);
    std::size_t widest = clockText.size() + widestByte * line.size() + 2 * widestNumber + 16;
    if (header_.size() < widest) header_.resize(widest);
    char* out = header_.data();
    *out++ = '[';
    out = writeText(out, clockText);
    out = writeText(out, "] ");
    out = writeNumber(out, number);
    out = writeText(out, ": ");
    out = writePrintable(out, line);
    out = writeText(out, " => ");
    out = writeNumber(out, errorLevel);
    lines_.emplace_back(header_.data(), out);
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
