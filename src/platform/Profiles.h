// The profile services: WIN.INI and private INI files, read and written key by key.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zemok {

constexpr std::size_t privateValueLimit = 255;
constexpr std::size_t winIniValueLimit = 1023;

class Profiles {
  public:
    virtual ~Profiles() = default;
    // GetPrivateProfileString of a private INI file (a bare name lies in the Windows directory):
    // at most the first 255 characters of the value, which is all the interpreter reads.
    virtual std::string readPrivate(const std::string& file, const std::string& section, const std::string& key,
                                    const std::string& defaultValue) = 0;
    // GetProfileString of WIN.INI: at most the first 1023 characters of the value.
    virtual std::string readProfile(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) = 0;
    // WriteProfileString and WritePrivateProfileString: no key deletes the whole section, a key
    // without a value deletes that key. False when the system refuses the write.
    virtual bool writeProfile(const std::string& section, const std::optional<std::string>& key,
                              const std::optional<std::string>& value) = 0;
    virtual bool writePrivate(const std::string& file, const std::string& section,
                              const std::optional<std::string>& key, const std::optional<std::string>& value) = 0;
    // GetProfileString of WIN.INI with no key name: the key names of `section`, each ended by a
    // zero byte, as many as fit into `bufferSize` bytes; `defaultValue` when the section is
    // missing or empty.
    virtual std::string winIniKeyList(const std::string& section, const std::string& defaultValue,
                                      std::size_t bufferSize) = 0;
    // WriteProfileString with all three arguments null: WIN.INI's cache is written out, so every
    // program sees the changes.
    // It answers nothing: Windows says false after every flush.
    virtual void flushWinIni() = 0;
};

} // namespace zemok
