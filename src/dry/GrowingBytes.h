// Bytes that grow at their end, for texts a long run writes a piece of on every line. The room
// doubles when more does not fit; it is grown in place where the system can (a large block is
// moved by remapping its pages, which neither copies the bytes nor touches fresh memory), and
// never filled before it is written.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <utility>

namespace zemok::dry {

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
    void clear() { used_ = 0; } // the room stays, for what is written next
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return used_; }

  private:
    void grow(std::size_t bytes);
    struct FreeBytes {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<char, FreeBytes> bytes_;
    std::size_t used_ = 0, capacity_ = 0;
};

} // namespace zemok::dry
