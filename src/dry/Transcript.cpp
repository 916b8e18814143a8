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

void Transcript::keepWhole(std::string_view line) { kept_.keepWhole(line); }

void Transcript::keepPending() {
    for (const std::string& effect : pending_)
        keepWhole(effect);
    pending_.clear();
}

void Transcript::block(std::uint64_t atMs, const std::string& header) {
    keepWhole("[" + clockText(atMs) + "] " + header);
    flushEffects();
}

void Transcript::note(const std::string& text) {
    flushEffects();
    keepWhole(text);
}

void Transcript::writeKept() {
    kept_.drain([this](const KeptLines::Line& line, std::string_view bytes) {
        if (line.whole)
            writeWhole(bytes);
        else
            writeLineBlock(line, bytes);
    });
}

void Transcript::writeWhole(std::string_view line) {
    char* end = writeText(text_.room(line.size() + 1), line);
    *end++ = '\n';
    text_.grew(end);
    ends_.push_back(text_.size());
}

// A busy script runs many lines at one virtual time: the clock's text is made once for it.
const std::string& Transcript::clock(std::uint64_t ms) {
    if (ms != clockMs_ || clockText_.empty()) {
        clockMs_ = ms;
        clockText_ = clockText(ms);
    }
    return clockText_;
}

// A line's header is written straight at the end of the text, in room for its widest.
void Transcript::writeLineBlock(const KeptLines::Line& block, std::string_view line) {
    const std::string& clockText = clock(block.startMs);
    char* out = text_.room(clockText.size() + widestByte * line.size() + 2 * widestNumber + 16);
    *out++ = '[';
    out = writeText(out, clockText);
    out = writeText(out, "] ");
    out = writeNumber(out, block.number);
    out = writeText(out, ": ");
    out = writePrintable(out, line);
    out = writeText(out, " => ");
    out = writeNumber(out, block.errorLevel);
    *out++ = '\n';
    text_.grew(out);
    ends_.push_back(text_.size());
}

void Transcript::maskAll(const std::function<std::string(const std::string&)>& mask) {
    writeKept();
    GrowingBytes text = std::move(text_);
    std::vector<std::size_t> ends = std::move(ends_);
    ends_.clear();
    for (std::size_t i = 0, start = 0; i < ends.size(); start = ends[i++])
        writeWhole(mask(std::string(text.data() + start, ends[i] - start - 1)));
    for (std::string& line : pending_)
        line = mask(line);
}

std::size_t Transcript::size() {
    flushEffects();
    return ends_.size() + kept_.count();
}

std::string_view Transcript::line(std::size_t index) {
    if (index >= ends_.size()) writeKept();
    std::size_t start = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_.data() + start, ends_[index] - start - 1);
}

std::vector<std::string> Transcript::lines() {
    flushEffects();
    writeKept();
    std::vector<std::string> all;
    all.reserve(ends_.size());
    for (std::size_t i = 0; i < ends_.size(); ++i)
        all.emplace_back(line(i));
    return all;
}

bool Transcript::contains(std::string_view text) {
    flushEffects();
    writeKept();
    for (std::size_t i = 0; i < ends_.size(); ++i)
        if (line(i).find(text) != std::string_view::npos) return true;
    return false;
}

void Transcript::write(std::ostream& out) {
    flushEffects();
    writeKept();
    if (text_.size() > 0) out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
}

std::string_view Transcript::text(std::size_t first, std::size_t end) {
    if (end <= first) return {};
    if (end > ends_.size()) writeKept();
    std::size_t start = first == 0 ? 0 : ends_[first - 1];
    return std::string_view(text_.data() + start, ends_[end - 1] - start);
}

} // namespace zemok::dry
