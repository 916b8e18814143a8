#include "dry/KeptLines.h"

namespace zemok::dry {

namespace {

constexpr std::size_t blockBytes = std::size_t(1) << 20;

} // namespace

void KeptLines::newBlock(std::size_t need) {
    if (!blocks_.empty()) blocks_.back().end = end_;
    Block block;
    block.size = need > blockBytes ? need : blockBytes;
    block.bytes.reset(new char[block.size]); // written before it is read
    end_ = block.bytes.get();
    room_ = block.size;
    blocks_.push_back(std::move(block));
}

// The blocks before the last were given back as their lines were taken; the last, all room
// again, takes the lines that come next.
void KeptLines::reuseLastBlock() {
    if (blocks_.empty()) return;
    Block last = std::move(blocks_.back());
    blocks_.clear();
    end_ = last.bytes.get();
    room_ = last.size;
    blocks_.push_back(std::move(last));
    count_ = 0;
}

} // namespace zemok::dry
