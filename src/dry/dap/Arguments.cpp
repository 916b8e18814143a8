/*
 * Reads the arguments of a JSON request by key, with a fallback for those left out. Each reader
 * first asks given(), which treats a null like a missing key, then checks the JSON type and throws
 * an ArgumentError naming the key if it is wrong.
 */
#include "dry/dap/Arguments.h"

#include <limits>

namespace zemok::dry::dap {

namespace {

[[noreturn]] void wrongType(const char* key, const char* what) {
    throw ArgumentError(std::string("\"") + key + "\" is " + what);
}

} // namespace

const Json& argumentsOf(const Json& request) {
    // Static, so the reference returned for a request without arguments stays valid. Otherwise the
    // result points into `request`, which must outlive it.
    static const Json none = Json::object();
    if (!request.is_object() || !given(request, "arguments")) return none;
    const Json& arguments = request["arguments"];
    if (!arguments.is_object()) wrongType("arguments", "no object");
    return arguments;
}

bool given(const Json& object, const char* key) {
    // The key is looked up before it is indexed, since indexing a const object with a missing key
    // is undefined.
    return object.is_object() && object.contains(key) && !object[key].is_null();
}

std::string textArgument(const Json& object, const char* key, const std::string& otherwise) {
    if (!given(object, key)) return otherwise;
    if (!object[key].is_string()) wrongType(key, "no text");
    return object[key].get<std::string>();
}

int numberArgument(const Json& object, const char* key, int otherwise) {
    if (!given(object, key)) return otherwise;
    const Json& value = object[key];
    if (!value.is_number_integer()) wrongType(key, "no whole number");
    // Unsigned values are compared as such: read as signed, 18446744073709551615 would become -1
    // and pass the range check.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                   : value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                         value.get<std::int64_t>() > std::numeric_limits<int>::max())
        wrongType(key, "out of range");
    return value.get<int>();
}

bool flagArgument(const Json& object, const char* key, bool otherwise) {
    if (!given(object, key)) return otherwise;
    if (!object[key].is_boolean()) wrongType(key, "neither true nor false");
    return object[key].get<bool>();
}

const Json& objectArgument(const Json& object, const char* key) {
    static const Json none = Json::object();
    if (!given(object, key)) return none;
    if (!object[key].is_object()) wrongType(key, "no object");
    return object[key];
}

const Json& listArgument(const Json& object, const char* key) {
    static const Json none = Json::array();
    if (!given(object, key)) return none;
    if (!object[key].is_array()) wrongType(key, "no list");
    return object[key];
}

} // namespace zemok::dry::dap
