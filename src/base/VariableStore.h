// The script's own variables: names stored in upper case, values as given, in the order they
// were set (replacing a value moves the variable to the end). No entry has an empty value.
#pragma once

#include "base/ShortString.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace zemok {

// Names and values are at most 255 bytes, kept inside the entry: giving a variable a new value
// never allocates, so it cannot fail.
struct VariableEntry {
    VariableEntry(std::string_view name, std::string_view value) : name(name), value(value) {}
    ShortString name;
    ShortString value;
};

class VariableStore {
  public:
    static constexpr std::size_t maxEntries = 16380;

    explicit VariableStore(std::size_t initialCapacity = 16);

    // Index of the entry named exactly `upperName` (already upper case), or -1.
    int findVariable(std::string_view upperName) const;
    const VariableEntry& at(int index) const { return *entries_[static_cast<std::size_t>(index)]; }
    std::size_t count() const { return entries_.size(); }
    // A number that changes whenever the store does and that no other store ever had: what was
    // read from the store (a value shown masked) still holds while its version is the same.
    std::uint64_t version() const { return version_; }
    // The same for the entries' places alone: it changes when an entry is added, removed or
    // moved, never when a value is written in place, so an index found while it stays still
    // names the same entry.
    std::uint64_t layoutVersion() const { return layoutVersion_; }

    // Gives `upperName` the value (an empty value removes the entry), moving it to the end. False
    // when the store is full or memory runs out; then the store is as it was, old value included.
    bool assign(std::string_view upperName, std::string_view value);
    // Appends an entry for a name the store does not hold yet; false when the store is full or
    // memory runs out (nothing changes).
    bool append(std::string_view upperName, std::string_view value);

  private:
    void remove(int index);
    bool replace(int index, std::string_view value);
    void changed() { version_ = lastVersion_.fetch_add(1, std::memory_order_relaxed) + 1; }
    void moved() { layoutVersion_ = version_; } // after changed()

    inline static std::atomic<std::uint64_t> lastVersion_{0};
    std::vector<std::unique_ptr<VariableEntry>> entries_;
    std::uint64_t version_ = 0;
    std::uint64_t layoutVersion_ = 0;
};

} // namespace zemok
