"""scripts/run.sh, the first command of the README, started from a test: it runs a script on our
Xvfb, answers each box the script shows and ends when the script ends."""

import os
import subprocess
import tempfile
import time

from zemok_e2e import LOG_DIR, ROOT, ZemokTestCase


class RunScriptTest(ZemokTestCase):
    def run_sh(self, script_path, timeout: float) -> tuple[int, float, list[str]]:
        """Exit code, seconds taken and the lines run.sh printed. Its output goes to a file, as
        the output of everything that starts Wine programs does."""
        LOG_DIR.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryFile(dir=LOG_DIR) as out:
            started = time.monotonic()
            rc = subprocess.run(
                ["bash", str(ROOT / "scripts" / "run.sh"), str(script_path)],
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
