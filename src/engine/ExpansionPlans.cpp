#include "engine/ExpansionPlans.h"

namespace zemok {

void ExpansionPlans::reset(const LineList* lines) {
    lines_ = lines;
    plans_.clear();
    plans_.resize(lines ? lines->count() : 0);
}

const ExpansionPlan* ExpansionPlans::planOf(std::size_t index) {
    if (!lines_ || index >= plans_.size()) return nullptr;
    std::unique_ptr<ExpansionPlan>& plan = plans_[index];
    if (!plan) plan = std::make_unique<ExpansionPlan>(lines_->at(index));
    return plan.get();
}

} // namespace zemok
