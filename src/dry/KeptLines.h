// The lines of a transcript not yet made text, as they came: a line block as its parts (its
// clock, number and error level, 24 bytes with its line's size, and the line's own bytes), any
// other line whole. A busy script keeps one for every line it runs, with no allocation of its
// own. They are kept in blocks of a mebibyte, each given back as soon as its lines are made
// text, so that making a long run's transcript holds no more than one block beside the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zemok::dry {

class KeptLines {
  public:
    struct Line {
        std::uint64_t startMs;
        std::int32_t number, errorLevel;
        std::uint32_t size;  // of its bytes
        std::uint32_t whole; // a line of text as it is, not a line block
    };

    void keep(const Line& line, std::string_view bytes) {
        std::size_t need = sizeof line + bytes.size();
        if (room_ < need) newBlock(need);
        std::memcpy(end_, &line, sizeof line);
        if (!bytes.empty()) std::memcpy(end_ + sizeof line, bytes.data(), bytes.size());
        end_ += need;
        room_ -= need;
        ++count_;
    }
    std::size_t count() const { return count_; }
    // Hands every line to `take` in order, (Line, bytes), and is empty afterwards.
    template <typename Take> void drain(Take take) {
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            const char* at = blocks_[i].bytes.get();
            const char* end = i + 1 == blocks_.size() ? end_ : blocks_[i].end;
            while (at < end) {
                Line line;
                std::memcpy(&line, at, sizeof line);
                take(line, std::string_view(at + sizeof line, line.size));
                at += sizeof line + line.size;
            }
            if (i + 1 < blocks_.size()) blocks_[i].bytes.reset();
        }
        reuseLastBlock();
    }

  private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        char* end = nullptr; // where its lines end, once the next block is begun
    };
    void newBlock(std::size_t need);
    void reuseLastBlock();

    std::vector<Block> blocks_;
    char* end_ = nullptr; // where the last block's lines end
    std::size_t room_ = 0;
    std::size_t count_ = 0;
};

} // namespace zemok::dry
