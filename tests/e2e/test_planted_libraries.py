"""zemok.exe takes its libraries from the system directory only. A winmm.dll and an mpr.dll laid
beside the exe (a Downloads folder), which Windows would find there first by their bare names,
are never loaded: a script that plays a sound and connects a network drive leaves no mark of
theirs. Wine, told to prefer a native library, searches as Windows does; a small program that
loads the two by their bare names shows that the planted ones are then found."""

import os
import shutil
import subprocess
import textwrap
import unittest

from zemok_e2e import ZEMOK_EXE, ProgramRun, ZemokTestCase

MINGW_GCC = "x86_64-w64-mingw32-gcc"
MINGW_OBJDUMP = "x86_64-w64-mingw32-objdump"
PLANTED = ("winmm", "mpr")

# A library that marks its loading: a file NAME.mark beside itself.
MARKING_DLL = textwrap.dedent(r"""
    #include <windows.h>
    #include <string.h>
    BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
        (void)reserved;
        if (reason == DLL_PROCESS_ATTACH) {
            char name[MAX_PATH];
            DWORD n = GetModuleFileNameA(self, name, MAX_PATH - 8);
            if (n > 4 && n < MAX_PATH - 8) {
                strcpy(name + n - 4, ".mark");
                HANDLE mark = CreateFileA(name, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
                if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
            }
        }
        return TRUE;
    }
""")

# What a program that names its libraries by their bare names gets.
BARE_LOADER = textwrap.dedent(r"""
    #include <windows.h>
    int main(void) {
        return (LoadLibraryA("winmm.dll") ? 0 : 1) + (LoadLibraryA("mpr.dll") ? 0 : 2);
    }
""")

# The libraries Windows loads from the system directory whatever the program's folder holds
# (the KnownDLLs), among them every library zemok.exe imports.
KNOWN_SYSTEM_LIBRARIES = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "comdlg32.dll", "msvcrt.dll",
                          "advapi32.dll", "ole32.dll", "oleaut32.dll", "shlwapi.dll", "ws2_32.dll", "imm32.dll"}


class PlantedLibrariesTest(ZemokTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.folder = self.work.file("downloads").path
        self.folder.mkdir()
        for name in PLANTED:
            self.mingw("-shared", "-o", self.folder / f"{name}.dll", source=MARKING_DLL)
        # Wine searches for these two as Windows does: the program's folder first.
        overrides = os.environ.get("WINEDLLOVERRIDES", "")
        self.env = dict(os.environ, WINEDLLOVERRIDES=";".join(filter(None, [overrides, "winmm,mpr=n,b"])))

    def mingw(self, *args, source: str) -> None:
        c_file = self.work.file("source.c").path
        c_file.write_text(source)
        subprocess.run([MINGW_GCC, "-O1", "-Wall", "-Werror", str(c_file), *map(str, args)], check=True, timeout=120)

    def marks(self) -> list[str]:
        return sorted(p.name for p in self.folder.iterdir() if p.suffix == ".mark")

    def test_the_planted_libraries_would_be_found_by_their_bare_names(self):
        self.mingw("-o", self.folder / "bare.exe", source=BARE_LOADER)
        self.assertEqual(self.run_in_folder(self.folder / "bare.exe"), 0)
        self.assertEqual(self.marks(), ["mpr.mark", "winmm.mark"])

    def test_play_and_netadd_load_no_library_from_the_program_folder(self):
        shutil.copy(ZEMOK_EXE, self.folder / "zemok.exe")
        script = self.folder / "PLANTED.SCR"
        script.write_bytes(b"PLAY C:\\windows\\win.ini\r\nNETADD Q: \\\\nowhere\\share\r\n")
        self.assertEqual(self.run_in_folder(self.folder / "zemok.exe", "PLANTED.SCR"), 0)
        self.assertEqual(self.marks(), [])

    def test_zemok_imports_only_known_system_libraries(self):
        dump = subprocess.run([MINGW_OBJDUMP, "-p", str(ZEMOK_EXE)], check=True, capture_output=True, text=True,
                              timeout=60).stdout
        imported = {line.split(":", 1)[1].strip().lower() for line in dump.splitlines()
                    if line.strip().startswith("DLL Name:")}
        self.assertTrue(imported)
        self.assertLessEqual(imported, KNOWN_SYSTEM_LIBRARIES)

    def run_in_folder(self, exe, *args: str) -> int:
        """The exit code of the program, started in the planted folder as its current directory."""
        run = self._track(ProgramRun(exe, list(args), cwd=self.folder, env=self.env))
        return run.wait()


if __name__ == "__main__":
    unittest.main()
