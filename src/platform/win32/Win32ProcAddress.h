// A call of a library loaded while the program runs, found by its name.
#pragma once

#include <windows.h>

namespace zemok::win32 {

// GetProcAddress answers with a generic pointer; the call's own type is the caller's to know.
template <typename Call> bool resolve(HMODULE module, const char* name, Call& call) {
    FARPROC proc = module ? GetProcAddress(module, name) : nullptr;
    call = reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc));
    return proc != nullptr;
}

} // namespace zemok::win32
