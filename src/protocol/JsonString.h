// A text as a JSON string, byte for byte as the channel's serializer writes it. A long text of
// plain ASCII (the debug adapter's transcript output, 1024 lines or more at a time) is escaped here in
// one pass; any other text goes to the serializer, which also replaces what is no valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zemok::protocol {

// The text in double quotes, escaped, at the end of `out`.
void appendJsonString(std::string& out, std::string_view text);
// The same for a text of ASCII only; false, with `out` as it was, for any other.
bool appendAsciiJsonString(std::string& out, std::string_view text);

} // namespace zemok::protocol
