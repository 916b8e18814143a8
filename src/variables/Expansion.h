// Expansion of %...% references in a script line, and evaluateName, the one place where a
// name becomes a value.
#pragma once

#include "base/Interpreter.h"
#include "base/ShortString.h"
#include "variables/VariableName.h"

#include <string>
#include <string_view>
#include <vector>

namespace zemok {

ShortString expandLine(Interpreter& interpreter, const ShortString& line);
// Expands `line` where it stands; a line without a reference is not copied at all.
void expandInPlace(Interpreter& interpreter, ShortString& line);
ShortString evaluateName(Interpreter& interpreter, std::string_view name);
// The same for a name already read.
ShortString evaluateName(Interpreter& interpreter, const VariableName& name);
ShortString environmentValue(Interpreter& interpreter, std::string_view name);

// A line's texts and names as the reading of references finds them, in their order, each name
// already read: a line of a script in memory that runs again and again is expanded from its
// plan, the same values put in the same places, without being read again.
class ExpansionPlan {
  public:
    explicit ExpansionPlan(std::string_view line);
    // out := the line expanded.
    void expandInto(Interpreter& interpreter, ShortString& out) const;

  private:
    struct Piece {
        bool isName;
        std::string text; // a text as it stands, or a name in upper case
        NameKind kind;    // a name's
    };
    std::vector<Piece> pieces_;
};

} // namespace zemok
