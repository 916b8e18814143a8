"""The release: scripts/release.sh makes dist/zemok-<version>.zip; unpacked, it holds the stripped,
statically linked zemok.exe, zemok-check.exe and zemok-dry.exe, each with the project's version in
its version resource, the language reference and the examples, and the zemok.exe from it runs an
example from it. That zemok.exe holds no test hook: the test build's switches are not in it, and
setting them changes nothing. Beside the zip: an MSI that installs under Wine's msiexec, puts the
programs on the PATH and uninstalls cleanly, and the Scoop and winget manifests, which hold the
zip's SHA-256 and URL (Scoop's checked against its published schema). Unsigned, the release says
so; with a throwaway certificate made here, every program and the MSI pass osslsigncode verify.
Two fresh clones of the commit, in folders of different names, make the same zip byte for byte."""

from __future__ import annotations

import hashlib
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path

import jsonschema
import pytest
import yaml

import menus
from leftovers import close_notepads
from example_scripts import notepad_example_shows
from messages import wait_until
from zemok_e2e import (
    ROOT, SC_CLOSE, WM_SYSCOMMAND, HarnessError, ProgramRun, WineProcess, ZemokTestCase, ini_file, ini_sections, post,
    wait_window, windows_path, wineprefix,
)

# The names by which the test build's hooks are switched on or reached (its environment variables
# and the menu probe's message): none of them is in the shipped exe.
TEST_HOOK_NAMES = ("ZEMOK_TEST_FAULTS", "ZEMOK_MENU_PROBE", "ZemokMenuProbe")

# The DLLs every Windows has; a statically linked zemok.exe needs no other (no libstdc++-6.dll,
# libgcc_s_seh-1.dll or libwinpthread-1.dll beside it).
SYSTEM_DLLS = {"advapi32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "lz32.dll", "mpr.dll",
               "msvcrt.dll", "shell32.dll", "user32.dll", "winmm.dll", "winspool.drv"}


PROGRAMS = ("zemok.exe", "zemok-check.exe", "zemok-dry.exe")
RELEASE_URL = "https://downloads.example.org/zemok/zemok-{version}.zip"
SIGN_PASSWORD = "not-in-any-log-7f3a"


def make_certificate(folder: Path) -> tuple[Path, Path]:
    """A throwaway code-signing certificate: its PKCS#12 file (SIGN_PASSWORD) and its PEM."""
    key, pem, pfx = folder / "key.pem", folder / "cert.pem", folder / "cert.p12"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-keyout", str(key), "-out", str(pem),
                    "-days", "2", "-nodes", "-subj", "/CN=ZEMOK release test",
                    "-addext", "extendedKeyUsage=codeSigning"], check=True, capture_output=True)
    subprocess.run(["openssl", "pkcs12", "-export", "-inkey", str(key), "-in", str(pem), "-out", str(pfx),
                    "-passout", "pass:" + SIGN_PASSWORD], check=True, capture_output=True)
    return pfx, pem


def release(env: dict[str, str]) -> str:
    made = subprocess.run(["bash", str(ROOT / "scripts" / "release.sh")], cwd=ROOT, capture_output=True, text=True,
                          timeout=900, env=dict(os.environ, **env))
    if made.returncode != 0:
        raise AssertionError(f"release.sh failed:\n{made.stdout}\n{made.stderr}")
    return made.stdout + made.stderr


def version_value(data: bytes, key: str) -> str:
    """A text of an exe's version resource: it follows its key, padded to 4 bytes with zeros."""
    entry = (key + "\0").encode("utf-16-le")
    if entry not in data:
        return ""
    value = data[data.index(entry) + len(entry):].lstrip(b"\0").decode("utf-16-le", "ignore")
    return value.split("\0", 1)[0]


def project_version() -> str:
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(zemok VERSION (\d+\.\d+)", text).group(1)


@pytest.mark.slow
class ReleaseTest(ZemokTestCase):
    @classmethod
    def setUpClass(cls) -> None:
        # The release as a maintainer makes it, unsigned, with the download URL of its manifests;
        # then one signed with a throwaway certificate, in a folder of its own.
        cls.url = RELEASE_URL.format(version=project_version())
        cls.output = release({"ZEMOK_RELEASE_URL": cls.url})
        cls.signing = Path(tempfile.mkdtemp(prefix="zemok-signed-"))
        cls.pfx, cls.pem = make_certificate(cls.signing)
        cls.signed_output = release({"ZEMOK_SIGN_PFX": str(cls.pfx), "ZEMOK_SIGN_PASSWORD": SIGN_PASSWORD,
                                     "ZEMOK_DIST_DIR": str(cls.signing / "dist")})

    @classmethod
    def tearDownClass(cls) -> None:
        shutil.rmtree(cls.signing, ignore_errors=True)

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
        self.assertEqual(names, sorted(["LANGUAGE.md", *PROGRAMS, *examples]))
        reference = (ROOT / "docs" / "language.md").read_bytes()
        self.assertEqual((self.unpacked / "LANGUAGE.md").read_bytes(), reference)
        for name in examples:
            self.assertEqual((self.unpacked / name).read_bytes(), (ROOT / name).read_bytes(), name)

    def test_its_programs_are_stripped_static_and_carry_their_version(self):
        for program in PROGRAMS:
            with self.subTest(program):
                exe = self.unpacked / program
                headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", "-p", str(exe)],
                                         capture_output=True, text=True, check=True).stdout
                self.assertNotIn(".debug", headers)
                symbols = subprocess.run(["x86_64-w64-mingw32-nm", str(exe)], capture_output=True, text=True)
                self.assertIn("no symbols", symbols.stderr)
                dlls = {m.lower() for m in re.findall(r"DLL Name: (\S+)", headers)}
                self.assertTrue(dlls and dlls <= SYSTEM_DLLS, dlls - SYSTEM_DLLS)
                data = exe.read_bytes()
                self.assertEqual(version_value(data, "FileVersion"), project_version())
                self.assertEqual(version_value(data, "ProductVersion"), project_version())
                self.assertEqual(version_value(data, "ProductName"), "ZEMOK")
                self.assertEqual(version_value(data, "OriginalFilename"), program)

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
                self.assertEqual(run.wait(), 106, run.logs())  # closed before the script's end
                self.assertEqual(ini_sections(ini_file(self.work.path, "OUT.INI")), {"S": [("Written", "1")]})
                ini.path.unlink()

    def test_unsigned_it_says_so_and_nothing_is_signed(self):
        self.assertIn("release: NOT SIGNED", self.output)
        for path in (self.unpacked / "zemok.exe", self.zip.with_suffix(".msi")):
            verified = subprocess.run(["osslsigncode", "verify", "-in", str(path)], capture_output=True, text=True)
            self.assertNotEqual(verified.returncode, 0, path)

    def test_signed_every_program_and_the_msi_verify_and_the_password_is_never_shown(self):
        self.assertIn("release: the programs and the MSI are signed", self.signed_output)
        self.assertNotIn(SIGN_PASSWORD, self.signed_output)
        dist = self.signing / "dist"
        signed = self.work.path / "signed"
        with zipfile.ZipFile(dist / self.zip.name) as archive:
            archive.extractall(signed)
        files = [signed / self.unpacked.name / p for p in PROGRAMS] + [dist / self.zip.with_suffix(".msi").name]
        for path in files:
            with self.subTest(path.name):
                verified = subprocess.run(["osslsigncode", "verify", "-in", str(path), "-CAfile", str(self.pem)],
                                          capture_output=True, text=True)
                self.assertEqual(verified.returncode, 0, verified.stdout + verified.stderr)
                self.assertIn("Signature verification: ok", verified.stdout)
        # The signed programs still run: the signature sits where Windows looks for it.
        run = self._track(ProgramRun(signed / self.unpacked.name / "zemok.exe", ["/C", "EXIT 5"]))
        self.assertEqual(run.wait(), 5, run.logs())

    def test_the_manifests_hold_the_zips_hash_and_url_and_scoops_meets_its_schema(self):
        digest = hashlib.sha256(self.zip.read_bytes()).hexdigest()
        scoop = json.loads((ROOT / "dist" / "scoop" / "zemok.json").read_text())
        schema = json.loads((ROOT / "packaging" / "schemas" / "scoop-manifest.schema.json").read_text())
        jsonschema.validate(scoop, schema, format_checker=jsonschema.FormatChecker())
        self.assertEqual(scoop["architecture"]["64bit"], {"url": self.url, "hash": digest})
        self.assertEqual(scoop["version"], project_version())
        for program in scoop["bin"]:
            self.assertTrue((self.unpacked.parent / scoop["extract_dir"] / program).is_file(), program)
        # The schema tells a broken manifest: one without a license, one with a hash that is none.
        for broken in ({k: v for k, v in scoop.items() if k != "license"},
                       dict(scoop, architecture={"64bit": {"url": self.url, "hash": "not a hash"}})):
            with self.assertRaises(jsonschema.ValidationError):
                jsonschema.validate(broken, schema, format_checker=jsonschema.FormatChecker())
        winget = {path.name: yaml.safe_load(path.read_text()) for path in (ROOT / "dist" / "winget").glob("*.yaml")}
        self.assertEqual(sorted(m["ManifestType"] for m in winget.values()), ["defaultLocale", "installer", "version"])
        self.assertEqual({m["PackageVersion"] for m in winget.values()}, {project_version()})
        installer = next(m for m in winget.values() if m["ManifestType"] == "installer")
        self.assertEqual((installer["InstallerType"], installer["NestedInstallerType"]), ("zip", "portable"))
        self.assertEqual(installer["Installers"], [{"Architecture": "x64", "InstallerUrl": self.url,
                                                    "InstallerSha256": digest.upper()}])
        nested = [f["RelativeFilePath"].replace("\\", "/") for f in installer["NestedInstallerFiles"]]
        self.assertEqual(nested, [f"{self.unpacked.name}/{p}" for p in PROGRAMS])
        for path in nested:
            self.assertTrue((self.unpacked.parent / path).is_file(), path)

    def wine(self, *args: str, timeout: float = 120) -> tuple[int, str]:
        process = WineProcess(Path(args[0]), list(args[1:]), Path(args[0]).stem)
        rc = process.wait(timeout)
        return rc, process.stdout()

    def system_path(self) -> str:
        rc, out = self.wine("reg", "query", r"HKLM\System\CurrentControlSet\Control\Session Manager\Environment",
                            "/v", "PATH")
        self.assertEqual(rc, 0, out)
        return out

    def test_the_msi_installs_puts_the_programs_on_the_path_and_uninstalls_cleanly(self):
        msi = windows_path(self.zip.with_suffix(".msi"))
        folder = wineprefix() / "drive_c" / "Program Files" / "ZEMOK"
        self.assertFalse(folder.exists())
        _, scr_before = self.wine("reg", "query", r"HKCR\.scr")
        rc, out = self.wine("msiexec", "/i", msi, "/qn")
        self.addCleanup(self.wine, "msiexec", "/x", msi, "/qn")
        self.assertEqual(rc, 0, out)
        installed = sorted(p.relative_to(folder).as_posix() for p in folder.rglob("*") if p.is_file())
        unpacked = sorted(p.relative_to(self.unpacked).as_posix() for p in self.unpacked.rglob("*") if p.is_file())
        self.assertEqual(installed, unpacked)
        for name in unpacked:
            self.assertEqual((folder / name).read_bytes(), (self.unpacked / name).read_bytes(), name)
        self.assertIn(r"C:\Program Files\ZEMOK", self.system_path())
        self.assertEqual(self.wine("reg", "query", r"HKCR\.scr")[1], scr_before)  # no file type is taken
        # From the PATH, as a build pipeline calls them: a new process finds them by name.
        script = self.work.write_script("CLEAN.SCR", ["SET $A=1"])
        rc, out = self.wine("cmd", "/c", "zemok-check", script.win)
        self.assertEqual(rc, 0, out)
        rc, out = self.wine("cmd", "/c", "zemok-dry", "--quiet", script.win)
        self.assertEqual(rc, 0, out)
        made = self.work.file("FROMPATH")
        rc, out = self.wine("cmd", "/c", "start", "/wait", "zemok", "/C", "MD", made.win)
        wait_until(made.path.is_dir, timeout=20, what="the directory zemok.exe makes")
        rc, out = self.wine("msiexec", "/x", msi, "/qn")
        self.assertEqual(rc, 0, out)
        self.assertFalse(folder.exists(), list(folder.rglob("*")) if folder.exists() else None)
        self.assertNotIn(r"C:\Program Files\ZEMOK", self.system_path())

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


# Two builds from scratch take about two minutes on fifteen busy processors and far longer on two;
# the limit only ends a build that hangs.
BUILD_LIMIT = 2400  # seconds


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
            # run beside them with their time limits. The processors are those this run may use
            # (taskset), not all the machine has.
            processors = len(os.sched_getaffinity(0))
            jobs = str(max(1, int(os.environ.get("ZEMOK_JOBS", processors)) // 2))
            logs = [open(clone.parent / (clone.name + ".log"), "w+") for clone in clones]
            builds = [subprocess.Popen(["nice", "-n", "19", "bash", "scripts/release.sh"], cwd=clone,
                                       stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT, env=dict(os.environ, ZEMOK_JOBS=jobs))
                      for clone, log in zip(clones, logs)]
            for build, log in zip(builds, logs):
                rc = build.wait(BUILD_LIMIT)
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
