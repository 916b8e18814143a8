// The transcript of a dry run: a block for the start, one for every executed script line and one
// for the end. A block opens with its header line ("[0:00:05.000] 4: RUN NOTEPAD.EXE => 0": the
// virtual clock when the line began, its number, the line as expanded, the error level after
// it) and goes on with the effects the line had on the desktop, each with its own clock.
//
// The lines are kept as they come (a line block as its parts: 24 bytes and the line's own) and
// made text only once one is read, so a run whose transcript nobody reads makes none of it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zemok::dry {

// "1:02:03.004" for the virtual milliseconds since the run began.
std::string clockText(std::uint64_t ms);
// The text with every control character written as \xNN, so one transcript line stays one line.
std::string printable(const std::string& text);
// The text in double quotes, made printable.
std::string quoted(const std::string& text);

// Bytes that grow at their end. The room doubles when more does not fit; it is grown in place
// where the system can (a large block is moved by remapping its pages, which neither copies the
// bytes nor touches fresh memory), and never filled before it is written.
class GrowingBytes {
  public:
    GrowingBytes() = default;
    GrowingBytes(GrowingBytes&& other) noexcept { *this = std::move(other); }
    GrowingBytes& operator=(GrowingBytes&& other) noexcept {
        bytes_ = std::move(other.bytes_);
        used_ = std::exchange(other.used_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        return *this;
    }

    // Where the next bytes go, with room for `bytes` of them (at least one).
    char* room(std::size_t bytes) {
        if (capacity_ - used_ < bytes) grow(bytes);
        return bytes_.get() + used_;
    }
    void grew(char* end) { used_ = static_cast<std::size_t>(end - bytes_.get()); } // written up to `end`
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return used_; }
    void clear() { used_ = 0; }
    void release(); // empty, and its room given back

  private:
    void grow(std::size_t bytes);
    struct FreeBytes {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<char, FreeBytes> bytes_;
    std::size_t used_ = 0, capacity_ = 0;
};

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
    // A script line ran; the effects pending are its own.
    void lineBlock(std::uint64_t startMs, int number, std::string_view line, int errorLevel);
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
    // A line not yet made text: a line block's parts, or a line of text as it is (`whole`). In
    // kept_ each is followed by its line's bytes.
    struct KeptLine {
        std::uint64_t startMs;
        std::int32_t number, errorLevel;
        std::uint32_t size;
        std::uint32_t whole;
    };
    void keep(const KeptLine& kept, std::string_view line) {
        char* at = kept_.room(sizeof kept + line.size());
        std::memcpy(at, &kept, sizeof kept);
        std::memcpy(at + sizeof kept, line.data(), line.size());
        kept_.grew(at + sizeof kept + line.size());
        ++keptLines_;
    }
    void keepWhole(std::string_view line);
    void keepPending();
    void writeKept(); // every kept line, as text
    void writeLineBlock(const KeptLine& block, std::string_view line);
    void writeWhole(std::string_view line);
    const std::string& clock(std::uint64_t ms); // clockText(ms), made again only for another ms

    // The lines made text, each ended by a newline, and where each ends; then the lines kept as
    // they came, to be made text once one is read. A busy script writes a line for every line it
    // runs: a kept block costs no allocation of its own and none of the work of its text.
    GrowingBytes text_;
    std::vector<std::size_t> ends_; // the offset after each line's newline
    GrowingBytes kept_;
    std::size_t keptLines_ = 0;
    std::vector<std::string> pending_; // effects whose block header is not written yet
    std::uint64_t clockMs_ = 0;
    std::string clockText_;
};

} // namespace zemok::dry
