// Win32 backend: the clock, profiles and environment, as thin wrappers of their calls.
#pragma once

#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/Profiles.h"

namespace zemok::win32 {

// Works in local time, not UTC; the setters return false when the system refuses the change.
class Win32Clock : public Clock {
  public:
    DateTime now() override;
    bool setDate(int year, int month, int day) override;
    bool setTime(int hour, int minute, int second, int hundredths) override;
    // Milliseconds since the system started; the 32-bit count wraps to 0 after about 49.7 days, so
    // compare ticks by their unsigned difference.
    std::uint32_t tickCount() override;
};

// The forward declaration is enough here because the class below holds just a reference.
struct Win32Calls;

// Reads go straight to the system, while writeProfile and writePrivate go through calls_, where an
// entry can be replaced, as the test faults do, to make a write fail.
class Win32Profiles : public Profiles {
  public:
    explicit Win32Profiles(Win32Calls& calls) : calls_(calls) {}
    std::string readPrivate(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    // In Win32Profiles.cpp.
    std::string readProfile(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    bool writeProfile(const std::string& section, const std::optional<std::string>& key,
                      const std::optional<std::string>& value) override;
    bool writePrivate(const std::string& file, const std::string& section, const std::optional<std::string>& key,
                      const std::optional<std::string>& value) override;
    // In Win32WinIni.cpp.
    std::string winIniKeyList(const std::string& section, const std::string& defaultValue,
                              std::size_t bufferSize) override;
    void flushWinIni() override;

  private:
    // Not owned: the table must outlive this object.
    Win32Calls& calls_;
};

class Win32Environment : public Environment {
  public:
    std::vector<std::string> environmentStrings() override;
    unsigned runningCopies() override;
    // In Win32TextConversion.cpp.
    std::optional<std::string> utf8ToAnsi(std::string_view text) override;
};

} // namespace zemok::win32
