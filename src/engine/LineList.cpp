/*
 * Keeps text lines in a vector whose capacity grows by a fixed step up to maxEntries. A refused
 * line or a failed allocation clears the caller's capacityOk flag, which nothing here sets back to
 * true.
 */
#include "engine/LineList.h"

#include <algorithm>
#include <new>

namespace zemok {

LineList::LineList(std::size_t initialCapacity, std::size_t growthStep, bool& capacityOk)
    : growthStep_(std::max<std::size_t>(growthStep, 1)), capacityOk_(capacityOk) {
    try {
        lines_.reserve(std::min(initialCapacity, maxEntries));
    } catch (const std::bad_alloc&) {
        capacityOk_ = false;
    }
}

bool LineList::grow() {
    if (lines_.size() < lines_.capacity()) return true;
    if (lines_.size() >= maxEntries) return false;
    try {
        lines_.reserve(std::min(lines_.capacity() + growthStep_, maxEntries));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void LineList::append(const std::string& text) {
    if (!grow()) {
        capacityOk_ = false;
        return;
    }
    // grow() has made room, so only copying the text can still run out of memory. An empty line is
    // stored as one blank.
    try {
        lines_.push_back(text.empty() ? std::string(" ") : text);
    } catch (const std::bad_alloc&) {
        capacityOk_ = false;
    }
}

} // namespace zemok
