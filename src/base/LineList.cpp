/*
 * Keeps a capped list of texts and turns both a full list and a lack of memory into a cleared flag
 * instead of an exception. The flag is never set back here, so one failure still shows after later
 * insertions succeed.
 */
#include "base/LineList.h"

#include <algorithm>
#include <new>

namespace zemok {

LineList::LineList(std::size_t initialCapacity, bool& capacityOk) : capacityOk_(capacityOk) {
    try {
        lines_.reserve(std::min(initialCapacity, maxEntries));
    } catch (const std::bad_alloc&) {
        capacityOk_ = false;
    }
}

// The room doubles, so filling the list costs linear time; it never grows past the limit.
bool LineList::makeRoom() {
    if (lines_.size() < lines_.capacity()) return true;
    if (lines_.size() >= maxEntries) return false;
    // The 1 lets a list without capacity start to grow. Near the limit, 10000 doubles to 20000 and
    // is cut to 16380 below.
    std::size_t doubled = std::max<std::size_t>(lines_.capacity() * 2, 1);
    try {
        lines_.reserve(std::min(doubled, maxEntries));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void LineList::append(const std::string& text) {
    if (!makeRoom()) {
        capacityOk_ = false;
        return;
    }
    try {
        // The slot is already reserved, but copying a long text can still run out of memory.
        lines_.push_back(text.empty() ? std::string(" ") : text);
    } catch (const std::bad_alloc&) {
        capacityOk_ = false;
    }
}

} // namespace zemok
