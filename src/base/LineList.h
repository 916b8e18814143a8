// LineList: an ordered list of copies of texts (the script in memory mode, a message block).
// Insertion appends; the list never holds more than 16380 entries; a refused insertion clears
// the flag the owner hands in and changes nothing else.
#pragma once

#include <string>
#include <vector>

namespace zemok {

class LineList {
  public:
    static constexpr std::size_t maxEntries = 16380;

    LineList(std::size_t initialCapacity, bool& capacityOk);

    // Appends a copy of `text`; an empty text is stored as a single blank.
    void append(const std::string& text);
    std::size_t count() const { return lines_.size(); }
    const std::string& at(std::size_t index) const { return lines_[index]; }

  private:
    bool makeRoom();

    std::vector<std::string> lines_;
    bool& capacityOk_;
};

} // namespace zemok
