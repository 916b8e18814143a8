#include "platform/win32/Win32LateLibraries.h"

#include "platform/win32/Win32ProcAddress.h"

#include <optional>

namespace zemok::win32 {

namespace {

// The calls of one library, or none: `bindAll` resolves them all in the loaded module.
template <typename Calls, typename Bind> const Calls* loadedOnce(const char* library, Bind bindAll) {
    static const std::optional<Calls> calls = [&]() -> std::optional<Calls> {
        Calls found{};
        if (bindAll(LoadLibraryA(library), found)) return found;
        return std::nullopt;
    }();
    return calls ? &*calls : nullptr;
}

} // namespace

const ExpandCalls* expandCalls() {
    return loadedOnce<ExpandCalls>("lz32.dll", [](HMODULE module, ExpandCalls& c) {
        return resolve(module, "LZInit", c.init) && resolve(module, "LZCopy", c.copy) &&
               resolve(module, "LZRead", c.read) && resolve(module, "LZClose", c.close);
    });
}

const NetworkCalls* networkCalls() {
    return loadedOnce<NetworkCalls>("mpr.dll", [](HMODULE module, NetworkCalls& c) {
        return resolve(module, "WNetAddConnection2A", c.addConnection) &&
               resolve(module, "WNetCancelConnection2A", c.cancelConnection) &&
               resolve(module, "WNetGetConnectionA", c.getConnection);
    });
}

const SoundCalls* soundCalls() {
    return loadedOnce<SoundCalls>(
        "winmm.dll", [](HMODULE module, SoundCalls& c) { return resolve(module, "sndPlaySoundA", c.playSound); });
}

} // namespace zemok::win32
