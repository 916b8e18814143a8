/*
 * Keeps variables as separately allocated entries in a vector, in the order they were appended; a
 * lookup walks it from the front and compares names exactly, so they must arrive in upper case.
 */
#include "variables/VariableStore.h"

#include <algorithm>
#include <new>

namespace zemok {

VariableStore::VariableStore(std::size_t initialCapacity, std::size_t growthStep)
    : growthStep_(std::max<std::size_t>(growthStep, 1)) {
    entries_.reserve(initialCapacity);
}

int VariableStore::findVariable(std::string_view upperName) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->name == upperName) return static_cast<int>(i);
    return -1;
}

// Later entries move down by one, so indexes found earlier go stale; the -1 of a failed search
// must not come here.
void VariableStore::remove(int index) { entries_.erase(entries_.begin() + index); }

bool VariableStore::append(std::string_view upperName, std::string_view value) {
    if (entries_.size() >= maxEntries) return false;
    // A failed allocation leaves the entries as they were.
    try {
        if (entries_.size() == entries_.capacity()) entries_.reserve(entries_.capacity() + growthStep_);
        entries_.push_back(std::make_unique<VariableEntry>(upperName, value));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace zemok
