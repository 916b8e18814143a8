// The arguments of a request, read with their types checked. A value of the wrong type is the
// editor's mistake, answered in the adapter's own words ("\"line\" is no whole number"); an
// argument that is absent (or null) takes its default.
#pragma once

#include "dry/dap/DapChannel.h"

#include <stdexcept>
#include <string>

namespace zemok::dry::dap {

class ArgumentError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A request's arguments; an empty object when it has none. Throws when they are no object.
const Json& argumentsOf(const Json& request);
bool given(const Json& object, const char* key);
std::string textArgument(const Json& object, const char* key, const std::string& otherwise = "");
int numberArgument(const Json& object, const char* key, int otherwise = 0);
bool flagArgument(const Json& object, const char* key, bool otherwise = false);
const Json& objectArgument(const Json& object, const char* key);
const Json& listArgument(const Json& object, const char* key);

} // namespace zemok::dry::dap
