"""scripts/run.sh, the first command of the README, started from a test: it runs a script on our
Xvfb, answers each box the script shows and ends when the script ends."""

import os
import shutil
import subprocess
import tempfile
import time

from example_scripts import EXAMPLES, expanded, windows_ini
from zemok_e2e import LOG_DIR, ROOT, ZemokTestCase, wineprefix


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
        self.assertEqual((rc, lines[-1]), (101, "run: zemok.exe ended with exit code 101"), printed)
        self.assertLess(elapsed, 30, printed)  # a box left unanswered runs into the 60 s limit
        shots = [line.split(" ", 2)[2] for line in lines if line.startswith("run: screenshot ")]
        self.assertTrue(shots, printed)  # the box was on screen
        for shot in shots:
            colours = subprocess.run(["identify", "-format", "%k", str(ROOT / shot)], capture_output=True,
                                     text=True, check=True).stdout
            self.assertGreater(int(colours), 1, f"{shot} shows nothing")

    def test_the_installer_installs_with_the_default_answers_and_declines_when_told(self):
        # The README's command: examples/install.scr from its own folder, beside its setup disk,
        # installing in the suggested C:\NOTES of the worker's prefix.
        target = wineprefix() / "drive_c" / "NOTES"
        shutil.rmtree(target, ignore_errors=True)
        self.addCleanup(shutil.rmtree, target, True)
        installer = EXAMPLES / "install.scr"
        ready = ['run: choice "Install Notes: ready?"', "run:   | Install Notes in C:\\NOTES now?",
                 "run:   | Y = install    N = do not install    (Y in 60 seconds)",
                 "run:   keys: - Esc                   C, N, Y"]
        where = ['run: question "Install Notes: where"', "run:   | Notes will be installed in this directory:"]
        rc, _, lines = self.run_sh(installer, 120)
        printed = "\n".join(lines)
        said = [line for line in lines if line.startswith("run:") and not line.startswith(("run: screenshot", "run: zemok"))]
        self.assertEqual(said, where + ['run:   answered "C:\\NOTES" (the default), OK'] + ready +
                         ["run:   answered the first item (the default)", 'run: message "Install Notes: done"',
                          "run:   | Notes is installed in C:\\NOTES.", "run:   button: OK", "run:   answered OK"],
                         printed)
        self.assertEqual(rc, 0, printed)
        for name, packed in (("NOTES.SCR", "NOTES.SC_"), ("DOCS/README.TXT", "README.TX_")):
            self.assertEqual((target / name).read_bytes(), expanded(EXAMPLES / packed), name)
        self.assertEqual(windows_ini("NOTES", "Setup")["Directory"], "C:\\NOTES")
        # The answers given, in order: the suggested directory kept, then N: nothing more is done.
        shutil.rmtree(target)
        rc, _, lines = self.run_sh(installer, 120, "--answer", "", "--answer", "n")
        printed = "\n".join(lines)
        self.assertIn("run:   answered n (--answer)", lines, printed)
        self.assertNotIn('run: message "Install Notes: done"', lines, printed)
        self.assertEqual(rc, 0, printed)
        self.assertFalse(target.exists(), printed)
