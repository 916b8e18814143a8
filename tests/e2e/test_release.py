"""The release: scripts/release.sh makes dist/zemok-<version>.zip; unpacked, it holds a stripped,
statically linked zemok.exe with the project's version in its version resource, the language
reference and the examples, and the zemok.exe from it runs an example from it. That zemok.exe
holds no test hook: the test build's switches are not in it, and setting them changes nothing.
Two fresh clones of the commit, in folders of different names, make the same zip byte for byte."""

from __future__ import annotations

import hashlib
import json
import os
import re
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path

import pytest

import menus
from leftovers import close_notepads
from example_scripts import notepad_example_shows
from zemok_e2e import (
    ROOT, SC_CLOSE, WM_SYSCOMMAND, HarnessError, ProgramRun, ZemokTestCase, ini_file, ini_sections, post, wait_window,
    windows_path,
)

# The names by which the test build's hooks are switched on or reached (its environment variables
# and the menu probe's message): none of them is in the shipped exe.
TEST_HOOK_NAMES = ("ZEMOK_TEST_FAULTS", "ZEMOK_MENU_PROBE", "ZemokMenuProbe")

# The DLLs every Windows has; a statically linked zemok.exe needs no other (no libstdc++-6.dll,
# libgcc_s_seh-1.dll or libwinpthread-1.dll beside it).
SYSTEM_DLLS = {"advapi32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "lz32.dll", "mpr.dll",
               "msvcrt.dll", "shell32.dll", "user32.dll", "winmm.dll", "winspool.drv"}


def project_version() -> str:
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(zemok VERSION (\d+\.\d+)", text).group(1)


@pytest.mark.slow
class ReleaseTest(ZemokTestCase):
    @classmethod
    def setUpClass(cls) -> None:
        made = subprocess.run(["bash", str(ROOT / "scripts" / "release.sh")], cwd=ROOT,
                              capture_output=True, text=True, timeout=900)
        if made.returncode != 0:
            raise AssertionError(f"release.sh failed:\n{made.stdout}\n{made.stderr}")
        cls.output = made.stdout

    def setUp(self) -> None:
        super().setUp()
        self.addCleanup(close_notepads)
        self.zip = ROOT / "dist" / f"zemok-{project_version()}.zip"
        with zipfile.ZipFile(self.zip) as archive:
            archive.extractall(self.work.path)
        self.unpacked = self.work.path / f"zemok-{project_version()}"

    def test_puts_the_editor_extension_beside_the_zip(self):
        vsix = ROOT / "dist" / f"zemok-{project_version()}.vsix"
        self.assertIn(f"pack-extension: dist/{vsix.name}", self.output)
        with zipfile.ZipFile(vsix) as package:
            self.assertIn("extension/syntaxes/zemok.tmLanguage.json", package.namelist())
            # F5 starts the debug adapter the package declares, so the program must be in it
            declared = json.loads(package.read("extension/package.json"))["contributes"]["debuggers"][0]
            adapter = "extension/" + declared["windows"]["program"].removeprefix("./")
            self.assertTrue(package.read(adapter).startswith(b"MZ"), adapter)
            self.assertTrue(package.read("extension/bin/zemok-check.exe").startswith(b"MZ"))

    def test_prints_the_zips_sha256(self):
        digest = hashlib.sha256(self.zip.read_bytes()).hexdigest()
        self.assertIn(f"{digest}  dist/{self.zip.name}", self.output)

    def test_holds_the_program_the_reference_and_the_examples(self):
        names = sorted(p.relative_to(self.unpacked).as_posix() for p in self.unpacked.rglob("*") if p.is_file())
        examples = sorted("examples/" + p.name for pattern in ("*.scr", "*_") for p in (ROOT / "examples").glob(pattern))
        self.assertIn("examples/NOTES.SC_", examples)
        self.assertEqual(names, sorted(["LANGUAGE.md", "zemok.exe", *examples]))
        reference = (ROOT / "docs" / "language.md").read_bytes()
        self.assertEqual((self.unpacked / "LANGUAGE.md").read_bytes(), reference)
        for name in examples:
            self.assertEqual((self.unpacked / name).read_bytes(), (ROOT / name).read_bytes(), name)

    def test_zemok_exe_is_stripped_static_and_carries_its_version(self):
        exe = self.unpacked / "zemok.exe"
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", "-p", str(exe)],
                                 capture_output=True, text=True, check=True).stdout
        self.assertNotIn(".debug", headers)
        symbols = subprocess.run(["x86_64-w64-mingw32-nm", str(exe)], capture_output=True, text=True)
        self.assertIn("no symbols", symbols.stderr)
        dlls = {m.lower() for m in re.findall(r"DLL Name: (\S+)", headers)}
        self.assertTrue(dlls and dlls <= SYSTEM_DLLS, dlls - SYSTEM_DLLS)
        data = exe.read_bytes()
        for key in ("FileVersion", "ProductVersion"):
            entry = (key + "\0").encode("utf-16-le")
            self.assertIn(entry, data, key)
            # the value follows its key, padded to a 4-byte boundary with zeros
            value = data[data.index(entry) + len(entry):].lstrip(b"\0").decode("utf-16-le", "ignore")
            self.assertTrue(value.startswith(project_version() + "\0"), f"{key}: {value[:10]!r}")

    def test_zemok_exe_holds_no_test_hook(self):
        data = (self.unpacked / "zemok.exe").read_bytes()
        for name in TEST_HOOK_NAMES:
            for encoding in ("ascii", "utf-16-le"):
                self.assertFalse(name.encode(encoding) in data, f"{name} ({encoding}) is in the shipped zemok.exe")

    def test_the_test_builds_switches_change_nothing(self):
        # A malformed fault list makes the test build exit at once, a valid one makes the INI
        # write fail there, and the probe answers with the menu's items; the shipped exe runs the
        # script as always, writes the INI file and gives no menu.
        ini = self.work.file("OUT.INI")
        script = self.work.write_script("T.SCR", [f"SET {ini.win}|S|Written=1", "WAIT 60"])
        for faults in ("NoSuchCall:1", "WritePrivateProfileStringA:1+"):
            with self.subTest(faults):
                env = dict(os.environ, ZEMOK_TEST_FAULTS=faults, ZEMOK_MENU_PROBE="1")
                run = self._track(ProgramRun(self.unpacked / "zemok.exe", [script.win], env=env))
                wait_window("ZemokOwn", "T.SCR")
                with self.assertRaises(HarnessError):
                    menus.menu_items("T.SCR")
                post("ZemokOwn", "T.SCR", WM_SYSCOMMAND, SC_CLOSE)
                self.assertEqual(run.wait(), 0, run.logs())
                self.assertEqual(ini_sections(ini_file(self.work.path, "OUT.INI")), {"S": [("Written", "1")]})
                ini.path.unlink()

    def test_its_zemok_exe_runs_its_notepad_example(self):
        today = self.work.write_bytes("TODAY.TXT", b"Unpacked and running.\r\n")
        run = self._track(ProgramRun(self.unpacked / "zemok.exe",
                                     [windows_path(self.unpacked / "examples" / "notepad.scr"), today.win, "2"]))
        notepad_example_shows(self, run, "TODAY.TXT", 2)


def zip_entries(path: Path) -> list[tuple]:
    """What tells two zips apart: each entry's name, time, modes and contents' checksum."""
    with zipfile.ZipFile(path) as archive:
        return [(i.filename, i.date_time, i.external_attr, i.create_system, i.CRC, i.extra)
                for i in archive.infolist()]


@pytest.mark.slow
class ReproducibleReleaseTest(unittest.TestCase):
    def test_two_fresh_clones_of_the_commit_make_the_same_zip(self):
        commit = subprocess.run(["git", "rev-parse", "HEAD"], cwd=ROOT, capture_output=True, text=True,
                                check=True).stdout.strip()
        with tempfile.TemporaryDirectory(prefix="zemok-release-") as temporary:
            # Folders of different lengths: a path of the build machine in the exe would show.
            clones = [Path(temporary) / "one", Path(temporary) / "the-second-clone"]
            for clone in clones:
                subprocess.run(["git", "clone", "-q", "--no-checkout", str(ROOT), str(clone)], check=True)
                subprocess.run(["git", "checkout", "-q", commit], cwd=clone, check=True)
            # Both at once, each with half the build jobs, and at the lowest priority: the two builds
            # from scratch would take every processor for half a minute, and the other workers' tests
            # run beside them with their time limits.
            jobs = str(max(1, int(os.environ.get("ZEMOK_JOBS", os.cpu_count() or 2)) // 2))
            logs = [open(clone.parent / (clone.name + ".log"), "w+") for clone in clones]
            builds = [subprocess.Popen(["nice", "-n", "19", "bash", "scripts/release.sh"], cwd=clone,
                                       stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT, env=dict(os.environ, ZEMOK_JOBS=jobs))
                      for clone, log in zip(clones, logs)]
            for build, log in zip(builds, logs):
                rc = build.wait(900)
                log.seek(0)
                self.assertEqual(rc, 0, log.read()[-3000:])
                log.close()
            zips = [clone / "dist" / f"zemok-{project_version()}.zip" for clone in clones]
            digests = [hashlib.sha256(z.read_bytes()).hexdigest() for z in zips]
            if digests[0] != digests[1]:
                first, second = (zip_entries(z) for z in zips)
                differ = [(a, b) for a, b in zip(first, second) if a != b]
                self.fail(f"the zips differ: {digests}; entries that differ: {differ[:5]}; "
                          f"entries {len(first)} and {len(second)}")


if __name__ == "__main__":
    unittest.main()
