// The transcript of a dry run: a block for the start, one for every executed script line and one
// for the end. A block opens with its header line ("[0:00:05.000] 4: RUN NOTEPAD.EXE => 0": the
// virtual clock when the line began, its number, the line as expanded, the error level after
// it) and goes on with the effects the line had on the desktop, each with its own clock.
//
// The lines are kept as they come (KeptLines) and made text only once one is read, so a run
// whose transcript nobody reads makes none of it.
#pragma once

#include "dry/GrowingBytes.h"
#include "dry/KeptLines.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zemok::dry {

// "1:02:03.004" for the virtual milliseconds since the run began.
std::string clockText(std::uint64_t ms);
// The text with every control character written as \xNN, so one transcript line stays one line.
std::string printable(const std::string& text);
// The text in double quotes, made printable.
std::string quoted(const std::string& text);

class Transcript {
  public:
    // An effect of the block that is open now.
    void effect(std::uint64_t atMs, const std::string& text);
    // Writes the header of a block ("start ...", "end ...") followed by the effects pending.
    void block(std::uint64_t atMs, const std::string& header);
    // The effects pending belong to the block written last.
    void flushEffects() {
        if (!pending_.empty()) keepPending();
    }
    // A script line's block, in two steps, so that a run hands each line's text over only once,
    // as it begins (the line that runs may change what the text was taken from): the line begins,
    // and has run; the effects pending then are its own. A line begun that never runs to its end
    // leaves no block.
    void lineStarts(std::uint64_t startMs, int number, std::string_view line) {
        kept_.beginLine(startMs, number, line);
    }
    // The text of the line begun last, as it began.
    std::string_view begunLine() const { return kept_.begunText(); }
    void lineRan(int errorLevel) {
        kept_.keepLine(errorLevel);
        flushEffects();
    }
    // With the text the block is to show instead (masked).
    void lineRan(int errorLevel, std::string_view shown) {
        kept_.keepLine(errorLevel, shown);
        flushEffects();
    }
    // A note on a line of its own, as the last line of the transcript (limits, unused answers).
    void note(const std::string& text);

    // The lines written so far (the effects pending go with the block written last).
    std::size_t size();
    bool empty() { return size() == 0; }
    std::string_view line(std::size_t index); // valid until the next call that writes
    std::vector<std::string> lines();
    bool contains(std::string_view text);
    // Every line, each ended by a newline.
    void write(std::ostream& out);
    // Passes every line written so far through `mask` (secrets learnt late in the run).
    void maskAll(const std::function<std::string(const std::string&)>& mask);

  private:
    void keepWhole(std::string_view line);
    void keepPending();
    void writeKept(); // every kept line, as text
    void writeLineBlock(const KeptLines::Line& block, std::string_view line);
    void writeWhole(std::string_view line);
    const std::string& clock(std::uint64_t ms); // clockText(ms), made again only for another ms

    // The lines made text, each ended by a newline, and where each ends; then the lines kept as
    // they came, to be made text once one is read.
    GrowingBytes text_;
    std::vector<std::size_t> ends_; // the offset after each line's newline
    KeptLines kept_;
    std::vector<std::string> pending_; // effects whose block header is not written yet
    std::uint64_t clockMs_ = 0;
    std::string clockText_;

  public:
    // The lines from `first` up to `end` as one text, each ended by a newline, as they stand one
    // after the other in the text (valid until the next call that writes).
    std::string_view text(std::size_t first, std::size_t end);
    // Forgets the lines made text so far, for a reader that has taken them all and reads none of
    // them again: the lines still kept or pending, and the line begun, stay, and are counted
    // from 0 again.
    void forgetRead() {
        text_.clear();
        ends_.clear();
    }
};

} // namespace zemok::dry
