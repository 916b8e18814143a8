// The test build's fault switch (zemok-test.exe only, never the shipped program): the
// environment variable ZEMOK_TEST_FAULTS names calls of the table of replaceable calls
// (Win32Calls) that are to fail, so the end-to-end tests see each failure handled under Wine.
#pragma once

#include "platform/win32/Win32Calls.h"

#include <string>

namespace zemok::win32 {

// The name of the environment variable that asks for test faults.
constexpr const char* testFaultsVariable = "ZEMOK_TEST_FAULTS";

// Makes the calls named in `request` fail: entries "Name:n" separated by ",", the n-th call of that
// name (counted from 1) failing once, or from then on with "Name:n+". The names are those of the
// system calls, as the table's list (ZEMOK_WIN32_CALLS) gives them. False when an entry is
// malformed or names no call of the table.
bool installTestFaults(Win32Calls& calls, const std::string& request);

} // namespace zemok::win32
