#include "platform/win32/Win32Calls.h"

#include <lzexpand.h>

namespace zemok::win32 {

Win32Calls::Win32Calls()
    : globalAddAtom(GlobalAddAtomA), writeProfileString(WriteProfileStringA),
      writePrivateProfileString(WritePrivateProfileStringA), lzCopy(LZCopy), moveFileEx(MoveFileExA),
      shellExecuteEx(ShellExecuteExA) {}

} // namespace zemok::win32
