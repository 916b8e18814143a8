#include "variables/IniReference.h"

#include "base/IniWrites.h"
#include "base/TextOps.h"

#include <optional>

namespace zemok {

namespace {

// The profile services read into a buffer of 255 bytes: at most 254 characters and the zero.
constexpr std::size_t maxIniValue = 254;

} // namespace

IniReference splitIniReference(std::string_view name) {
    std::size_t first = name.find('|');
    std::size_t second = name.find('|', first + 1);
    IniReference ref;
    ref.file = upperCase(name.substr(0, first));
    // Done before the WIN.INI test below, so "win|a|b|c" gives the file WIN.INI, section a and key
    // b|c.
    if (!ref.file.contains(".")) ref.file += ".INI";
    ref.section = ShortString(name.substr(first + 1, second - first - 1));
    ref.key = ShortString(name.substr(second + 1));
    ref.winIni = ref.file.str().compare(0, 7, "WIN.INI") == 0;
    return ref;
}

ShortString readIniReference(Interpreter& interpreter, std::string_view upperName) {
    IniReference ref = splitIniReference(upperName);
    Profiles& profiles = interpreter.platform.profiles;
    std::string value = ref.winIni ? profiles.readProfile(ref.section.str(), ref.key.str(), "")
                                   : profiles.readPrivate(ref.file.str(), ref.section.str(), ref.key.str(), "");
    return ShortString(std::string_view(value).substr(0, maxIniValue));
}

// The write's result is not examined: a refused write changes nothing and reports nothing.
void writeIniReference(Interpreter& interpreter, std::string_view name, std::string_view value) {
    IniReference ref = splitIniReference(name);
    std::optional<std::string> key, text;
    if (!value.empty()) text = std::string(value);
    // What stays unset tells the writer what to delete: "f|s|k" with an empty value leaves only
    // the text unset and drops the key, while "f|s|" leaves both unset and drops the section.
    if (!value.empty() || !ref.key.empty()) key = ref.key.str();
    if (ref.winIni)
        writeWinIni(interpreter.platform, ref.section.str(), key, text);
    else
        writePrivateIni(interpreter.platform, ref.file.str(), ref.section.str(), key, text);
}

} // namespace zemok
