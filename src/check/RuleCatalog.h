// Every rule of the checker by name, with a line saying what it reports. The language reference
// has a section of the same name for each (docs/language.md), which each finding links to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemok::check {

struct RuleInfo {
    std::string_view name;
    std::string_view summary;
};

const std::vector<RuleInfo>& ruleCatalog();
bool isKnownRule(std::string_view name);
// The address of the rule's section in the language reference.
std::string ruleUrl(std::string_view name);

} // namespace zemok::check
