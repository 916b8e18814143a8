#include "dry/KeptLines.h"

#include <cstring>

namespace zemok::dry {

namespace {

constexpr std::size_t blockBytes = std::size_t(1) << 20;
// Numbers are kept seven bits a byte, low bits first, the top bit set on every byte but the last.
constexpr std::size_t widestNumber = 10;
// A tag and the most numbers any kept line has after it (number, clock, level, front, back, size).
constexpr std::size_t widestHead = 1 + 6 * widestNumber;

char* putNumber(char* out, std::uint64_t value) {
    while (value >= 0x80) {
        *out++ = static_cast<char>(value | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
    return out;
}

const char* getNumber(const char* at, std::uint64_t& value) {
    value = 0;
    for (unsigned shift = 0;; shift += 7) {
        auto byte = static_cast<unsigned char>(*at++);
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80) return at;
    }
}

std::int64_t unzigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

} // namespace

KeptLines::Sequence::Sequence() : texts(slotCount + 1) {
    for (std::size_t i = 0; i < slotCount; ++i)
        slots[i] = &texts[i];
    spare = &texts[slotCount];
}

KeptLines::KeptLines() = default;
KeptLines::~KeptLines() = default;

void KeptLines::keepWhole(std::string_view bytes) {
    char* out = room(1 + widestNumber + bytes.size());
    *out++ = static_cast<char>(wholeLine);
    out = putNumber(out, bytes.size());
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    kept(out + bytes.size());
}

void KeptLines::hold(std::string_view text) {
    begunLong_ = text.size() > Text::room;
    if (begunLong_) {
        longText_.assign(text.data(), text.size());
        return;
    }
    Text& spare = *written_.spare;
    copyBytes(spare.bytes, text.data(), text.size());
    spare.size = text.size();
}

std::string_view KeptLines::begunText() const {
    if (begunSame_) return written_.lastOf(begunNumber_).view();
    return begunLong_ ? std::string_view(longText_) : written_.spare->view();
}

void KeptLines::keepLine(std::int32_t errorLevel, std::string_view shown) {
    if (shown != begunText()) {
        std::string copy(shown); // it may lie in what hold() writes
        begunSame_ = written_.lastOf(begunNumber_).holds(begunNumber_, copy);
        if (!begunSame_) hold(copy);
    }
    keepLine(errorLevel);
}

void KeptLines::keepAnyLine(std::int32_t errorLevel) {
    std::string_view text = begunSame_ ? std::string_view() : begunText();
    char* out = room(widestHead + text.size());
    char* tag = out++;
    *tag = 0;
    out = putNumber(out, zigzag(static_cast<std::int64_t>(begunNumber_) - written_.lastNumber - 1));
    if (begunMs_ != written_.lastMs) {
        *tag |= clockFollows;
        out = putNumber(out, begunMs_);
    }
    if (errorLevel != 0) {
        *tag |= levelFollows;
        out = putNumber(out, zigzag(errorLevel));
    }
    if (begunSame_) {
        *tag |= textAsLast;
    } else {
        Text& last = written_.lastOf(begunNumber_);
        TextChange change;
        if (!begunLong_ && last.number == begunNumber_)
            change = changeBetween(last.bytes, last.size, text.data(), text.size());
        std::size_t middle = text.size() - change.front - change.back;
        out = putNumber(out, change.front);
        out = putNumber(out, change.back);
        out = putNumber(out, middle);
        copyBytes(out, text.data() + change.front, middle);
        out += middle;
        if (begunLong_)
            last.number = -1;
        else
            written_.spareBecomesLast(begunNumber_);
    }
    written_.lastMs = begunMs_;
    written_.lastNumber = begunNumber_;
    kept(out);
    // Kept again, the line would be the number's last text.
    begunSame_ = !begunLong_;
}

// The reading side goes through the same steps as the writing side did, so each text it makes
// from a change has the same text to start from.
const char* KeptLines::read(const char* at, Line& line, std::string_view& bytes) {
    auto tag = static_cast<unsigned char>(*at++);
    std::uint64_t value = 0;
    at = getNumber(at, value);
    if (tag & wholeLine) {
        line = Line{0, 0, 0, true};
        bytes = std::string_view(at, value);
        return at + value;
    }
    line.whole = false;
    line.number = static_cast<std::int32_t>(read_.lastNumber + 1 + unzigzag(value));
    if (tag & clockFollows) at = getNumber(at, read_.lastMs);
    line.startMs = read_.lastMs;
    line.errorLevel = 0;
    if (tag & levelFollows) {
        at = getNumber(at, value);
        line.errorLevel = static_cast<std::int32_t>(unzigzag(value));
    }
    read_.lastNumber = line.number;
    Text& last = read_.lastOf(line.number);
    if (tag & textAsLast) {
        bytes = last.view();
        return at;
    }
    std::uint64_t front = 0, back = 0, middle = 0;
    at = getNumber(getNumber(getNumber(at, front), back), middle);
    std::size_t size = front + back + middle;
    if (size > Text::room) { // kept whole: nothing of it comes from the last text
        last.number = -1;
        bytes = std::string_view(at, middle);
        return at + middle;
    }
    Text& made = *read_.spare;
    copyBytes(made.bytes, last.bytes, front);
    copyBytes(made.bytes + front, at, middle);
    copyBytes(made.bytes + front + middle, last.bytes + last.size - back, back);
    made.size = size;
    read_.spareBecomesLast(line.number);
    bytes = made.view();
    return at + middle;
}

void KeptLines::newBlock(std::size_t need) {
    if (!blocks_.empty()) blocks_.back().end = end_;
    Block block;
    block.size = need > blockBytes ? need : blockBytes;
    block.bytes.reset(new char[block.size]); // written before it is read
    end_ = block.bytes.get();
    limit_ = end_ + block.size;
    blocks_.push_back(std::move(block));
}

// The blocks before the last were given back as their lines were taken; the last, all room
// again, takes the lines that come next.
void KeptLines::reuseLastBlock() {
    if (blocks_.empty()) return;
    Block last = std::move(blocks_.back());
    blocks_.clear();
    end_ = last.bytes.get();
    limit_ = end_ + last.size;
    blocks_.push_back(std::move(last));
    count_ = 0;
}

} // namespace zemok::dry
