// ShortString: the text type of the whole interpreter. It never holds more than 255 bytes; an
// assignment or concatenation that would be longer keeps the first 255. The bytes live inside
// the object, always followed by a zero, so making, copying and cutting texts never touches the
// heap: the run loop handles every line without an allocation.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zemok {

// The first `what` in `text` at or after `from`, or npos. A plain loop: the interpreter's texts
// are short, and a library search costs more to start than it saves on them.
inline std::size_t findByte(std::string_view text, char what, std::size_t from = 0) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] == what) return i;
    return std::string_view::npos;
}

class ShortString {
  public:
    static constexpr std::size_t maxLength = 255;
    static constexpr std::size_t npos = std::string_view::npos;

    ShortString() { text_[0] = '\0'; }
    ShortString(const char* text) : ShortString(std::string_view(text)) {}
    ShortString(std::string_view text) { assign(text); }
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
    ShortString(const ShortString& other) { assign(other.view()); }
    ShortString& operator=(const ShortString& other) {
        if (this != &other) assign(other.view());
        return *this;
    }

    // Keeps the first 255 bytes; `text` may lie inside this text itself.
    void assign(std::string_view text) {
        size_ = text.size() < maxLength ? text.size() : maxLength;
        std::memmove(text_, text.data(), size_);
        text_[size_] = '\0';
    }

    std::string_view view() const { return {text_, size_}; }
    std::string str() const { return std::string(text_, size_); }
    const char* c_str() const { return text_; }
    operator std::string_view() const { return view(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t i) const { return text_[i]; }
    char front() const { return text_[0]; }
    char back() const { return text_[size_ - 1]; }

    std::size_t find(std::string_view what, std::size_t from = 0) const { return view().find(what, from); }
    std::size_t find(char what, std::size_t from = 0) const { return findByte(view(), what, from); }
    bool contains(std::string_view what) const { return view().find(what) != npos; }
    bool startsWith(std::string_view prefix) const { return view().substr(0, prefix.size()) == prefix; }
    ShortString substr(std::size_t from, std::size_t count = npos) const {
        return from >= size_ ? ShortString() : ShortString(view().substr(from, count));
    }

    ShortString& operator+=(std::string_view more) {
        std::size_t n = more.size() < maxLength - size_ ? more.size() : maxLength - size_;
        std::memmove(text_ + size_, more.data(), n);
        size_ += n;
        text_[size_] = '\0';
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
        std::memmove(text_ + from, text_ + from + n, size_ - from - n);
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
    friend bool operator==(const ShortString& a, const ShortString& b) { return a.view() == b.view(); }
    friend bool operator!=(const ShortString& a, const ShortString& b) { return a.view() != b.view(); }
    friend bool operator==(const ShortString& a, const char* b) { return a.view() == b; }
    friend bool operator!=(const ShortString& a, const char* b) { return a.view() != b; }

  private:
    std::size_t size_ = 0;
    char text_[maxLength + 1]; // bytes past the zero are never read
};

} // namespace zemok
