// ShortString: the text type of the whole interpreter. It never holds more than 255 bytes; an
// assignment or concatenation that would be longer keeps the first 255.
#pragma once

#include <string>
#include <string_view>

namespace zemok {

class ShortString {
  public:
    static constexpr std::size_t maxLength = 255;
    static constexpr std::size_t npos = std::string::npos;

    ShortString() = default;
    ShortString(const char* text) : ShortString(std::string_view(text)) {}
    ShortString(std::string_view text) : text_(text.substr(0, maxLength)) {}
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}

    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    operator std::string_view() const { return text_; }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    char operator[](std::size_t i) const { return text_[i]; }
    char front() const { return text_.front(); }
    char back() const { return text_.back(); }

    std::size_t find(std::string_view what, std::size_t from = 0) const { return text_.find(what, from); }
    std::size_t find(char what, std::size_t from = 0) const { return text_.find(what, from); }
    bool contains(std::string_view what) const { return text_.find(what) != npos; }
    bool startsWith(std::string_view prefix) const { return text_.compare(0, prefix.size(), prefix) == 0; }
    ShortString substr(std::size_t from, std::size_t count = npos) const {
        return from >= text_.size() ? ShortString() : ShortString(std::string_view(text_).substr(from, count));
    }

    ShortString& operator+=(std::string_view more) {
        text_.append(more.substr(0, maxLength - text_.size()));
        return *this;
    }
    ShortString& operator+=(char ch) {
        if (text_.size() < maxLength) text_.push_back(ch);
        return *this;
    }
    void erase(std::size_t from, std::size_t count = npos) { text_.erase(from, count); }
    void cut(std::size_t length) {
        if (length < text_.size()) text_.resize(length);
    }

    friend ShortString operator+(ShortString left, std::string_view right) { return left += right; }
    friend bool operator==(const ShortString& a, const ShortString& b) { return a.text_ == b.text_; }
    friend bool operator!=(const ShortString& a, const ShortString& b) { return a.text_ != b.text_; }
    friend bool operator==(const ShortString& a, const char* b) { return a.text_ == b; }
    friend bool operator!=(const ShortString& a, const char* b) { return a.text_ != b; }

  private:
    std::string text_;
};

} // namespace zemok
