"""A PATH far longer than 4096 bytes is searched whole: a script and a program found only
through its last directory start by their plain names."""

import os
import shutil
from unittest import mock

from zemok_e2e import TOOLS_DIR, ZemokTestCase, answer_box, wait_gone


class LongPathTest(ZemokTestCase):
    def test_script_and_program_found_through_the_last_directory_of_a_long_path(self):
        last = self.work.file("last")
        last.path.mkdir()
        shutil.copy(TOOLS_DIR / "probefixture.exe", last.path / "PROBEFIX.EXE")
        self.work.write_script("last/LONGPATH.SCR", ["PROBEFIX.EXE cmdline", "EXIT"])
        self.work.file("here").path.mkdir()
        filler = ";".join(f"C:\\no\\such\\directory\\number{i:04d}" for i in range(200))
        path = filler + ";" + last.win
        self.assertGreater(len(path), 6000)
        # Wine puts WINEPATH in front of the Windows PATH of the programs it starts.
        with mock.patch.dict(os.environ, {"WINEPATH": path}):
            run = self.zemok("LONGPATH.SCR", cwd=self.work.file("here").path)
        box = answer_box("cmdline")
        self.assertIn("PROBEFIX.EXE", box.text.upper())
        self.assertEqual(run.wait(), 0)
        # The console Wine gave the console program closes once the program has ended.
        wait_gone("WineConsoleClass", "PROBEFIX.EXE", 10)
