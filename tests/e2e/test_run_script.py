"""scripts/run.sh, the first command of the README, started from a test: it runs a script on our
Xvfb, answers each box the script shows and ends when the script ends."""

import os
import subprocess
import tempfile
import time

from example_scripts import EXAMPLES, windows_ini
from zemok_e2e import LOG_DIR, ROOT, ZemokTestCase


class RunScriptTest(ZemokTestCase):
    def run_sh(self, script_path, timeout: float, *options: str, parameters: tuple[str, ...] = ()
               ) -> tuple[int, float, list[str]]:
        """Exit code, seconds taken and the lines run.sh printed. Its output goes to a file, as
        the output of everything that starts Wine programs does."""
        LOG_DIR.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryFile(dir=LOG_DIR) as out:
            started = time.monotonic()
            rc = subprocess.run(
                ["bash", str(ROOT / "scripts" / "run.sh"), *options, str(script_path), *parameters],
                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT, timeout=timeout,
                env=dict(os.environ, ZEMOK_RUN_TIMEOUT="60"),
            ).returncode
            elapsed = time.monotonic() - started
            out.seek(0)
            return rc, elapsed, out.read().decode("utf-8", "replace").splitlines()

    def test_a_box_captioned_with_a_path_is_pressed_and_the_run_ends_at_once(self):
        # LF line ends: the script is refused with a box whose caption is its path, backslashes
        # and all.
        script = self.work.write_bytes("LF.SCR", b"REM x\n")
        rc, elapsed, lines = self.run_sh(script.path, timeout=90)
        printed = "\n".join(lines)
        caption = ("Z:" + str(script.path.resolve()).replace("/", "\\")).upper()
        self.assertEqual([line for line in lines if line.startswith("run: box")],
                         [f'run: box "{caption}": Error loading script file. [OK]'], printed)
        self.assertEqual((rc, lines[-1]), (0, "run: zemok.exe ended with exit code 0"), printed)
        self.assertLess(elapsed, 30, printed)  # a box left unanswered runs into the 60 s limit
        shots = [line.split(" ", 2)[2] for line in lines if line.startswith("run: screenshot ")]
        self.assertTrue(shots, printed)  # the box was on screen
        for shot in shots:
            colours = subprocess.run(["identify", "-format", "%k", str(ROOT / shot)], capture_output=True,
                                     text=True, check=True).stdout
            self.assertGreater(int(colours), 1, f"{shot} shows nothing")

    def make_disk(self) -> str:
        """The installer's disk in the work directory: INSTALL.SCR and its compressed files (the
        test's name is short: the disk's path and the target's share one line of 255 characters)."""
        disk = self.work.path / "DISK"
        disk.mkdir()
        (disk / "INSTALL.SCR").write_bytes((EXAMPLES / "install.scr").read_bytes())
        for name in ("NOTES.EXE", "README.TXT"):
            (disk / name).write_bytes(b"Notes\r\n" * 50)
            subprocess.run(["mscompress", str(disk / name)], check=True, capture_output=True)
            (disk / name).unlink()
            (disk / (name + "_")).rename(disk / (name[:-1] + "_"))
        return str(disk / "INSTALL.SCR")

    def test_dialogs_printed_and_answered(self):
        installer = self.make_disk()
        target = self.work.win + "\\NOTES"
        ready = ['run: choice "Install Notes: ready?"', f"run:   | Install Notes in {target.upper()} now?",
                 "run:   | Y = install    N = do not install"]
        where = ['run: question "Install Notes: where"', "run:   | Notes will be installed in this directory:"]
        # The defaults: the suggested directory, then the choice's first item, N: nothing installed.
        rc, _, lines = self.run_sh(installer, 120, parameters=(target,))
        printed = "\n".join(lines)
        said = [line for line in lines if line.startswith("run:") and not line.startswith(("run: screenshot", "run: zemok"))]
        self.assertEqual(said, where + [f'run:   answered "{target.upper()}" (the default), OK'] + ready +
                         ["run:   keys: - Esc                   C, N, Y", "run:   answered the first item (the default)"],
                         printed)
        self.assertEqual(rc, 0, printed)
        self.assertFalse((self.work.path / "NOTES").exists(), printed)
        # The answers given, in order: the default directory kept, Y, then the last message pressed.
        rc, _, lines = self.run_sh(installer, 120, "--answer", "", "--answer", "y", parameters=(target,))
        printed = "\n".join(lines)
        self.assertIn("run:   answered y (--answer)", lines, printed)
        self.assertIn(f"run:   | Notes is installed in {target.upper()}.", lines, printed)
        self.assertIn("run:   answered OK", lines, printed)
        self.assertEqual(rc, 0, printed)
        self.assertEqual((self.work.path / "NOTES" / "NOTES.EXE").read_bytes(), b"Notes\r\n" * 50)
        self.assertEqual(windows_ini("NOTES", "Setup")["Directory"], target.upper())
