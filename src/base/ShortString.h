// ShortString: the text type of the whole interpreter. It never holds more than 255 bytes; an
// assignment or concatenation that would be longer keeps the first 255. The bytes live inside
// the object, always followed by a zero, so making, copying and cutting texts never touches the
// heap: the run loop handles every line without an allocation.
#pragma once

#include "base/Bytes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zemok {

class ShortString {
  public:
    static constexpr std::size_t maxLength = 255;
    static constexpr std::size_t npos = std::string_view::npos;

    ShortString() { text_[0] = '\0'; }
    ShortString(const char* text) : ShortString(std::string_view(text)) {}
    ShortString(std::string_view text) { assign(text); }
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
    // A copy takes the text with its zero in whole words; the buffers are the same size.
    ShortString(const ShortString& other) : size_(other.size_) { copyWords(text_, other.text_, size_ + 1); }
    ShortString& operator=(const ShortString& other) {
        if (this == &other) return *this;
        size_ = other.size_;
        copyWords(text_, other.text_, size_ + 1);
        return *this;
    }

    // Keeps the first 255 bytes. `text` may be a piece of this text itself: it then lies at or
    // after the start, and a copy from the front is right.
    void assign(std::string_view text) { assignBytes(text.data(), text.size()); }

    std::string_view view() const { return {text_, size_}; }
    std::string str() const { return std::string(text_, size_); }
    const char* c_str() const { return text_; }
    operator std::string_view() const { return view(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t i) const { return text_[i]; }
    char front() const { return text_[0]; }
    char back() const { return text_[size_ - 1]; }

    std::size_t find(std::string_view what, std::size_t from = 0) const { return findText(view(), what, from); }
    std::size_t find(char what, std::size_t from = 0) const { return findByte(view(), what, from); }
    bool contains(std::string_view what) const { return find(what) != npos; }
    bool startsWith(std::string_view prefix) const { return sameBytes(view().substr(0, prefix.size()), prefix); }
    ShortString substr(std::size_t from, std::size_t count = npos) const {
        return from >= size_ ? ShortString() : ShortString(view().substr(from, count));
    }

    ShortString& operator+=(std::string_view more) {
        appendBytes(more.data(), more.size());
        return *this;
    }
    ShortString& operator+=(char ch) {
        if (size_ < maxLength) {
            text_[size_++] = ch;
            text_[size_] = '\0';
        }
        return *this;
    }
    void erase(std::size_t from, std::size_t count = npos) {
        if (from >= size_) return;
        std::size_t n = count < size_ - from ? count : size_ - from;
        moveWordsDown(text_ + from, text_ + from + n, size_ - from - n);
        size_ -= n;
        text_[size_] = '\0';
    }
    void cut(std::size_t length) {
        if (length >= size_) return;
        size_ = length;
        text_[size_] = '\0';
    }
    // Direct access for the text operations that write a text byte by byte (upperCase).
    char* data() { return text_; }
    void setSize(std::size_t size) {
        size_ = size < maxLength ? size : maxLength;
        text_[size_] = '\0';
    }

    friend ShortString operator+(ShortString left, std::string_view right) { return left += right; }
    friend bool operator==(const ShortString& a, const ShortString& b) { return sameBytes(a.view(), b.view()); }
    friend bool operator!=(const ShortString& a, const ShortString& b) { return !(a == b); }
    friend bool operator==(const ShortString& a, const char* b) { return sameBytes(a.view(), b); }
    friend bool operator!=(const ShortString& a, const char* b) { return !(a == b); }

  private:
    // assign and += hand their text on as a pointer and a length: where these are not inlined,
    // the Windows calling convention would pass a string_view through a copy in memory, which
    // is read back more slowly than it was written.
    void assignBytes(const char* bytes, std::size_t size) {
        std::size_t n = size < maxLength ? size : maxLength;
        if (holds(bytes))
            moveBytesDown(text_, bytes, n);
        else
            copyBytes(text_, bytes, n);
        size_ = n;
        text_[size_] = '\0';
    }
    void appendBytes(const char* bytes, std::size_t size) {
        if (size_ >= maxLength) return; // full (and the compiler sees the room left)
        std::size_t room = maxLength - size_;
        std::size_t n = size < room ? size : room;
        if (holds(bytes))
            moveBytesDown(text_ + size_, bytes, n); // a piece of this text lies before its end
        else
            copyBytes(text_ + size_, bytes, n);
        size_ += n;
        text_[size_] = '\0';
    }

    bool holds(const char* p) const {
        return !std::less<const char*>()(p, text_) && std::less<const char*>()(p, text_ + sizeof text_);
    }

    std::size_t size_ = 0;
    char text_[maxLength + 1]; // bytes past the zero are copied along, never used
};

} // namespace zemok
