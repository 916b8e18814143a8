#include "dry/Transcript.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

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
// bytes; gives the end of what it wrote. A line is short (255 bytes at most): it is copied byte by
// byte, which costs less than a call to copy each plain stretch.
char* writePrintable(char* out, std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    for (char ch : text) {
        if (isPlain(ch)) {
            *out++ = ch;
            continue;
        }
        unsigned char byte = static_cast<unsigned char>(ch);
        *out++ = '\\';
        *out++ = 'x';
        *out++ = hex[byte >> 4];
        *out++ = hex[byte & 15];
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

// The room doubles when a line does not fit. It is grown in place where the system can (a large
// block is moved by remapping its pages, which neither copies the text nor touches fresh memory),
// and never filled before it is written.
char* Transcript::room(std::size_t bytes) {
    if (capacity_ - used_ < bytes) {
        std::size_t grown = 2 * (used_ + bytes);
        char* moved = static_cast<char*>(std::realloc(text_.get(), grown));
        if (!moved) throw std::bad_alloc();
        static_cast<void>(text_.release());
        text_.reset(moved);
        capacity_ = grown;
    }
    return text_.get() + used_;
}

void Transcript::endLine(char* end) {
    *end++ = '\n';
    used_ = static_cast<std::size_t>(end - text_.get());
    ends_.push_back(used_);
}

void Transcript::append(std::string_view line) { endLine(writeText(room(line.size() + 1), line)); }

void Transcript::flushEffects() {
    if (pending_.empty()) return;
    for (const std::string& effect : pending_)
        append(effect);
    pending_.clear();
}

void Transcript::block(std::uint64_t atMs, const std::string& header) {
    append("[" + clockText(atMs) + "] " + header);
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

// A line's header is written straight at the end of the text, in room for its widest: a busy
// script writes one for every line.
void Transcript::lineBlock(std::uint64_t startMs, int number, std::string_view line, int errorLevel) {
    const std::string& clockText = clock(startMs);
    char* out = room(clockText.size() + widestByte * line.size() + 2 * widestNumber + 16);
    *out++ = '[';
    out = writeText(out, clockText);
    out = writeText(out, "] ");
    out = writeNumber(out, number);
    out = writeText(out, ": ");
    out = writePrintable(out, line);
    out = writeText(out, " => ");
    endLine(writeNumber(out, errorLevel));
    flushEffects();
}

void Transcript::note(const std::string& text) {
    flushEffects();
    append(text);
}

void Transcript::maskAll(const std::function<std::string(const std::string&)>& mask) {
    std::unique_ptr<char, FreeBytes> text = std::move(text_);
    std::vector<std::size_t> ends = std::move(ends_);
    ends_.clear();
    used_ = capacity_ = 0;
    for (std::size_t i = 0, start = 0; i < ends.size(); start = ends[i++])
        append(mask(std::string(text.get() + start, ends[i] - start - 1)));
    for (std::string& line : pending_)
        line = mask(line);
}

std::size_t Transcript::size() {
    flushEffects();
    return ends_.size();
}

std::string_view Transcript::line(std::size_t index) const {
    std::size_t start = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_.get() + start, ends_[index] - start - 1);
}

std::vector<std::string> Transcript::lines() {
    std::vector<std::string> all;
    all.reserve(size());
    for (std::size_t i = 0; i < ends_.size(); ++i)
        all.emplace_back(line(i));
    return all;
}

bool Transcript::contains(std::string_view text) {
    for (std::size_t i = 0, count = size(); i < count; ++i)
        if (line(i).find(text) != std::string_view::npos) return true;
    return false;
}

void Transcript::write(std::ostream& out) {
    flushEffects();
    if (used_ > 0) out.write(text_.get(), static_cast<std::streamsize>(used_));
}

} // namespace zemok::dry
