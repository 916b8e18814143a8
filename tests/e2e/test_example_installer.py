"""The installer, examples/install.scr, end to end under Wine from a copy of its setup disk (the
script and the compressed files beside it): it asks for the directory and once more before it
starts, makes the directories, expands the compressed files of its disk and records the
installation in NOTES.INI, after which the installed Notes shows its read-me; a no installs
nothing, and a missing file is reported."""

from __future__ import annotations

import shutil
import unittest

from example_scripts import EXAMPLES, dialog_closed, expanded, windows_ini
from leftovers import NOTEPAD, close_notepads
from messages import press_keys, read_dialog, type_text
from zemok_e2e import ZemokTestCase, wait_window

DISK_FILES = ("install.scr", "NOTES.SC_", "README.TX_")


class InstallExampleTest(ZemokTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.addCleanup(close_notepads)
        disk = self.work.path / "DISK"
        disk.mkdir()
        for name in DISK_FILES:
            shutil.copyfile(EXAMPLES / name, disk / name.upper())
        self.installer = self.work.win + "\\DISK\\INSTALL.SCR"
        self.suggested = self.work.win + "\\NOTES"

    def start_and_keep_the_directory(self):
        run = self.zemok(self.installer, self.suggested)
        read_dialog("Install Notes: where", timeout=30)
        press_keys("Return")
        dialog_closed("Install Notes: where")
        read_dialog("Install Notes: ready?")
        return run

    def test_installs_in_the_directory_typed_and_the_installed_notes_runs(self):
        run = self.zemok(self.installer, self.suggested)
        self.assertEqual(read_dialog("Install Notes: where", timeout=30).edit_text, self.suggested.upper())
        press_keys("End")
        type_text("2")  # NOTES2
        press_keys("Return")
        dialog_closed("Install Notes: where")
        target = self.work.path / "NOTES2"
        self.assertIn(self.suggested.upper() + "2", read_dialog("Install Notes: ready?").lines[0])
        self.assertFalse(target.exists())  # nothing before the choice
        press_keys("y")
        self.assertEqual(read_dialog("Install Notes: done", timeout=30).lines[0],
                         f"Notes is installed in {self.suggested.upper()}2.")
        press_keys("Return")
        self.assertEqual(run.wait(), 0, run.logs())
        self.assertEqual((target / "NOTES.SCR").read_bytes(), expanded(EXAMPLES / "NOTES.SC_"))
        self.assertEqual((target / "DOCS" / "README.TXT").read_bytes(), expanded(EXAMPLES / "README.TX_"))
        self.assertEqual(windows_ini("NOTES", "Setup")["Directory"], self.suggested.upper() + "2")
        # Notes, the script just installed, finds its directory in NOTES.INI and shows its read-me.
        notes = self.zemok(self.suggested + "2\\NOTES.SCR")
        self.assertEqual(notes.wait(), 0, notes.logs())
        wait_window(NOTEPAD, "README.TXT", 20)

    def test_no_to_the_question_installs_nothing(self):
        for key in ("n", "Escape"):
            with self.subTest(key=key):
                run = self.start_and_keep_the_directory()
                press_keys(key)
                self.assertEqual(run.wait(), 0, run.logs())
                self.assertFalse((self.work.path / "NOTES").exists())
                self.assertEqual(windows_ini("NOTES", "Setup"), {})

    def test_a_missing_file_on_the_disk_is_reported_and_not_recorded(self):
        (self.work.path / "DISK" / "README.TX_").unlink()
        run = self.start_and_keep_the_directory()
        press_keys("y")
        failed = read_dialog("Install Notes: failed", timeout=30).lines
        disk = self.work.win.upper() + "\\DISK\\"
        self.assertEqual(failed[0], f"A file could not be copied from {disk} (error level 2).")
        press_keys("Return")
        self.assertEqual(run.wait(), 0, run.logs())
        self.assertEqual((self.work.path / "NOTES" / "NOTES.SCR").read_bytes(), expanded(EXAMPLES / "NOTES.SC_"))
        self.assertEqual(windows_ini("NOTES", "Setup"), {})

    def test_notes_not_installed_says_so(self):
        (self.work.path / "NOTES.SCR").write_bytes(expanded(EXAMPLES / "NOTES.SC_"))
        run = self.zemok(self.work.win + "\\NOTES.SCR")
        self.assertEqual(read_dialog("Notes", timeout=30).lines,
                         ["Notes is not installed: run INSTALL.SCR from its disk first."])
        press_keys("Return")
        self.assertEqual(run.wait(), 0, run.logs())


if __name__ == "__main__":
    unittest.main()
