/*
 * Collects the transcript line by line. Effects get their clock when they are reported but wait in
 * pending_, because the header above them carries the error level, known only after the line has
 * run. Writing a header moves them to lines_ in the order they came.
 */
#include "dry/Transcript.h"

#include <cstdio>

namespace zemok::dry {

std::string clockText(std::uint64_t ms) {
    char text[40];
    std::snprintf(text, sizeof text, "%llu:%02u:%02u.%03u", static_cast<unsigned long long>(ms / 3600000),
                  static_cast<unsigned>(ms / 60000 % 60), static_cast<unsigned>(ms / 1000 % 60),
                  static_cast<unsigned>(ms % 1000));
    return text;
}

std::string printable(const std::string& text) {
    std::string out;
    for (char ch : text) {
        // Where char is signed, bytes above 127 would be negative and be escaped by the test
        // below; as unsigned they pass through unchanged. A TAB becomes \x09.
        unsigned char byte = static_cast<unsigned char>(ch);
        if (byte >= 32 && byte != 127) {
            out += ch;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        out += escape;
    }
    return out;
}

std::string quoted(const std::string& text) { return "\"" + printable(text) + "\""; }

void Transcript::effect(std::uint64_t atMs, const std::string& text) {
    pending_.push_back("[" + clockText(atMs) + "]     " + text);
}

void Transcript::flushEffects() {
    lines_.insert(lines_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void Transcript::block(std::uint64_t atMs, const std::string& header) {
    lines_.push_back("[" + clockText(atMs) + "] " + header);
    flushEffects();
}

void Transcript::lineBlock(std::uint64_t startMs, int number, const std::string& line, int errorLevel) {
    lines_.push_back("[" + clockText(startMs) + "] " + std::to_string(number) + ": " + printable(line) + " => " +
                     std::to_string(errorLevel));
    flushEffects();
}

void Transcript::note(const std::string& text) {
    // Without this, effects still waiting would end up below the note.
    flushEffects();
    lines_.push_back(text);
}

void Transcript::maskAll(const std::function<std::string(const std::string&)>& mask) {
    for (std::string& line : lines_)
        line = mask(line);
    // Waiting effects need the mask too, or they would reach lines_ unmasked at the next flush.
    for (std::string& line : pending_)
        line = mask(line);
}

const std::vector<std::string>& Transcript::lines() {
    // Effects still waiting go under the last line written, so reading the transcript can change
    // it.
    flushEffects();
    return lines_;
}

} // namespace zemok::dry
