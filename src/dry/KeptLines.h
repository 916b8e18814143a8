// The lines of a transcript not yet made text, as they came, in as few bytes as they can be: a
// busy script keeps one for every line it runs, with no allocation of its own. A line block is
// kept as a tag byte, its number as a step from the number before (one byte for the next line or
// a jump back in a loop), its clock only when it differs from the block before, its error level
// only when it is not 0, and of its text only what differs from the text last kept under the same
// number: a loop's lines take a few bytes each. Any other line is kept whole.
//
// They are kept in blocks of a mebibyte, each given back as soon as its lines are made text, so
// that making a long run's transcript holds no more than one block beside the text.
#pragma once

#include "base/Bytes.h"
#include "dry/TextChange.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zemok::dry {

class KeptLines {
  public:
    struct Line {
        std::uint64_t startMs = 0;
        std::int32_t number = 0, errorLevel = 0;
        bool whole = false; // a line of text as it is, not a line block
    };

    KeptLines();
    ~KeptLines();
    KeptLines(const KeptLines&) = delete;
    KeptLines& operator=(const KeptLines&) = delete;

    void keepWhole(std::string_view bytes);
    // A line block is kept in two steps: its clock, number and text as the line begins, its error
    // level once it has run. A line begun and never kept (a run that ended inside it) leaves
    // nothing behind; a line begun again before it was kept starts over. A text that is the one
    // last kept under its number is compared, not copied.
    void beginLine(std::uint64_t startMs, std::int32_t number, std::string_view text) {
        begunMs_ = startMs;
        begunNumber_ = number;
        const Text& last = written_.lastOf(number);
        begunSame_ = last.holds(number, text);
        if (!begunSame_) hold(text);
    }
    // The text of the line begun last; valid until the next call that keeps or begins.
    std::string_view begunText() const;
    void keepLine(std::int32_t errorLevel) {
        // What a loop's lines mostly are: error level 0, the clock as before, the number a short
        // step on, and the text as the number showed it last (two bytes) or a short one that
        // differs from it in a few (five and those), written here, each number in one byte.
        std::int64_t step = static_cast<std::int64_t>(begunNumber_) - written_.lastNumber - 1;
        if (errorLevel == 0 && begunMs_ == written_.lastMs && static_cast<std::uint64_t>(step + 64) < 128 &&
            roomLeft() >= shortRoom && (begunSame_ || (!begunLong_ && written_.spare->size < 128))) {
            char* out = end_;
            out[1] = static_cast<char>(zigzag(step));
            if (begunSame_) {
                out[0] = static_cast<char>(textAsLast);
                out += 2;
            } else {
                out[0] = 0;
                out = writeChange(out + 2);
            }
            written_.lastNumber = begunNumber_;
            kept(out);
            return;
        }
        keepAnyLine(errorLevel);
    }
    // The same with the text the block is to show instead of its own (masked).
    void keepLine(std::int32_t errorLevel, std::string_view shown);

    std::size_t count() const { return count_; }
    // Hands every line to `take` in order, (Line, bytes), and is empty afterwards. The bytes are
    // valid until `take` returns.
    template <typename Take> void drain(Take take) {
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            const char* at = blocks_[i].bytes.get();
            const char* end = i + 1 == blocks_.size() ? end_ : blocks_[i].end;
            Line line;
            std::string_view bytes;
            while (at < end) {
                at = read(at, line, bytes);
                take(static_cast<const Line&>(line), bytes);
            }
            if (i + 1 < blocks_.size()) blocks_[i].bytes.reset();
        }
        reuseLastBlock();
    }

  private:
    // A kept line begins with a tag byte.
    static constexpr unsigned char wholeLine = 1;    // then its size and bytes
    static constexpr unsigned char clockFollows = 2; // else the clock is the last line block's
    static constexpr unsigned char levelFollows = 4; // else the error level is 0
    static constexpr unsigned char textAsLast = 8;   // else front, back, size and bytes of the change
    // A signed step as an unsigned number that is small when the step is: 0, -1, 1, -2 ... as 0, 1, 2, 3 ...
    static std::uint64_t zigzag(std::int64_t value) {
        return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    }

    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        char* end = nullptr; // where its lines end, once the next block is begun
    };
    // A line's text as a number last showed it. Every text a script line has fits (255 bytes); a
    // longer one (a line masked) is kept whole and leaves its number with no last text.
    struct Text {
        static constexpr std::size_t room = 256;
        std::int64_t number = -1; // none
        std::size_t size = 0;
        char bytes[room + 8]; // a text's bytes are copied in whole words
        bool holds(std::int32_t line, std::string_view text) const {
            return number == line && size == text.size() && sameText(bytes, text.data(), size);
        }
        std::string_view view() const { return std::string_view(bytes, size); }
    };
    // What the writing and the reading side each hold, alike once the same lines have passed:
    // the clock and number of the last line block, and the text last kept under each number (the
    // numbers share the slots, 256 lines apart), with a spare text to make the next one in.
    struct Sequence {
        static constexpr std::size_t slotCount = 256;
        Sequence();
        Text& lastOf(std::int32_t number) { return *slots[static_cast<std::uint32_t>(number) % slotCount]; }
        const Text& lastOf(std::int32_t number) const { return *slots[static_cast<std::uint32_t>(number) % slotCount]; }
        void spareBecomesLast(std::int32_t number) { // the spare holds the number's text now
            Text*& slot = slots[static_cast<std::uint32_t>(number) % slotCount];
            spare->number = number;
            std::swap(slot, spare);
        }
        std::uint64_t lastMs = 0;
        std::int32_t lastNumber = 0;
        std::vector<Text> texts;
        std::array<Text*, slotCount> slots{};
        Text* spare = nullptr;
    };

    // Room for a line kept the short way: five bytes and a change of up to 127, in whole words.
    static constexpr std::size_t shortRoom = 5 + 128 + 8;

    void hold(std::string_view text);
    void keepAnyLine(std::int32_t errorLevel);
    // The begun text, in the spare, as its change from the number's last text: its front, back
    // and size (one byte each: the text is shorter than 128) and its bytes. The spare becomes the
    // number's last text.
    char* writeChange(char* out) {
        Text& last = written_.lastOf(begunNumber_);
        const Text& now = *written_.spare;
        TextChange change;
        if (last.number == begunNumber_) change = changeBetween(last.bytes, last.size, now.bytes, now.size);
        std::size_t middle = now.size - change.front - change.back;
        out[0] = static_cast<char>(change.front);
        out[1] = static_cast<char>(change.back);
        out[2] = static_cast<char>(middle);
        copyWords(out + 3, now.bytes + change.front, middle);
        written_.spareBecomesLast(begunNumber_);
        return out + 3 + middle;
    }
    char* room(std::size_t bytes) {
        if (roomLeft() < bytes) newBlock(bytes);
        return end_;
    }
    void kept(char* end) {
        end_ = end;
        ++count_;
    }
    const char* read(const char* at, Line& line, std::string_view& bytes);
    void newBlock(std::size_t need);
    void reuseLastBlock();

    std::vector<Block> blocks_;
    char* end_ = nullptr;   // where the last block's lines end
    char* limit_ = nullptr; // where the last block ends
    std::size_t roomLeft() const { return static_cast<std::size_t>(limit_ - end_); }
    std::size_t count_ = 0;

    Sequence written_, read_;
    // The line begun and not yet kept. Its text is the number's last when begunSame_, else in the
    // writing side's spare, or in longText_ when it does not fit there.
    std::uint64_t begunMs_ = 0;
    std::int32_t begunNumber_ = 0;
    bool begunSame_ = false;
    bool begunLong_ = false;
    std::string longText_;
};

} // namespace zemok::dry
