#include "engine/MemoryLineCache.h"

#include "base/Bytes.h"

namespace zemok {

void MemoryLineCache::reset(const LineList* lines) {
    lines_ = lines;
    std::size_t count = lines ? lines->count() : 0;
    kinds_.assign(count, Kind::Unknown);
    parsed_.clear();
    parsed_.resize(count);
    plans_.clear();
    plans_.resize(count);
}

// A line's kind needs no parse but for a label, whose name a search compares.
MemoryLineCache::Kind MemoryLineCache::kindOf(std::size_t index) {
    Kind& kind = kinds_[index];
    if (kind != Kind::Unknown) return kind;
    const std::string& text = lines_->at(index);
    if (findByte(text, '%') != std::string_view::npos) return kind = Kind::Reference;
    kind = parse(index).command == CommandId::LabelLine ? Kind::Label : Kind::Other;
    return kind;
}

const ParsedLine& MemoryLineCache::parse(std::size_t index) {
    std::unique_ptr<ParsedLine>& entry = parsed_[index];
    if (!entry) {
        entry = std::make_unique<ParsedLine>();
        entry->line.assign(lines_->at(index));
        entry->parseLine(false);
    }
    return *entry;
}

const ParsedLine* MemoryLineCache::parsed(std::size_t index) {
    if (!lines_ || index >= kinds_.size() || kindOf(index) == Kind::Reference) return nullptr;
    return &parse(index);
}

const ExpansionPlan* MemoryLineCache::plan(std::size_t index) {
    if (!lines_ || index >= kinds_.size() || kindOf(index) != Kind::Reference) return nullptr;
    std::unique_ptr<ExpansionPlan>& entry = plans_[index];
    if (!entry) entry = std::make_unique<ExpansionPlan>(lines_->at(index));
    return entry.get();
}

MemoryLineCache::Search MemoryLineCache::inSearch(std::size_t index, const ShortString& label) {
    if (!lines_ || index >= kinds_.size()) return Search::Read;
    Kind kind = kindOf(index);
    if (kind == Kind::Reference) return Search::Read;
    return kind == Kind::Label && parsed_[index]->argument == label ? Search::Found : Search::Passed;
}

} // namespace zemok
