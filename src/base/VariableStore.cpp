#include "base/VariableStore.h"

#include <algorithm>
#include <new>

namespace zemok {

VariableStore::VariableStore(std::size_t initialCapacity) {
    entries_.reserve(std::min(initialCapacity, maxEntries));
    changed();
    moved();
}

// No two entries share a name, so the search may go either way: from the end, where the value
// set last stands, it finds a counter that is read and set again and again at its first look.
int VariableStore::findVariable(std::string_view upperName) const {
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (sameBytes(entries_[i]->name, upperName)) return static_cast<int>(i);
    return -1;
}

void VariableStore::remove(int index) {
    entries_.erase(entries_.begin() + index);
    moved();
}

// Moving the entry to the end and writing the value into it cannot fail. A counter set again and
// again is the last entry already, and stays where it is.
bool VariableStore::replace(int index, std::string_view value) {
    auto entry = entries_.begin() + index;
    if (entry + 1 != entries_.end()) {
        std::rotate(entry, entry + 1, entries_.end());
        moved();
    }
    entries_.back()->value.assign(value);
    return true;
}

// The room doubles (the vector's own growth), so filling the store costs linear time.
bool VariableStore::append(std::string_view upperName, std::string_view value) {
    if (entries_.size() >= maxEntries) return false;
    try {
        entries_.push_back(std::make_unique<VariableEntry>(upperName, value));
    } catch (const std::bad_alloc&) {
        return false;
    }
    changed();
    moved();
    return true;
}

bool VariableStore::assign(std::string_view upperName, std::string_view value) {
    int index = findVariable(upperName);
    if (value.empty()) {
        changed();
        if (index >= 0) remove(index);
        return true;
    }
    if (index < 0) return append(upperName, value);
    changed();
    return replace(index, value);
}

} // namespace zemok
