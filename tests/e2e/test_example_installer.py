"""The installer, examples/install.scr, end to end under Wine: it asks for the directory and once
more before it starts, makes the directories, expands the compressed files of its disk and
records the installation in NOTES.INI; a no installs nothing, and a missing file is reported."""

from __future__ import annotations

import subprocess
import unittest

from example_scripts import EXAMPLES, dialog_closed, windows_ini
from messages import press_keys, read_dialog, type_text
from zemok_e2e import ZemokTestCase


class InstallExampleTest(ZemokTestCase):
    PROGRAM = b"MZ Notes, the program\r\n" + bytes(range(256)) * 8
    README = b"Notes 1.0\r\n\r\nRead me first.\r\n" * 20

    def setUp(self) -> None:
        super().setUp()
        # The setup disk: the installer and the compressed files beside it.
        disk = self.work.path / "DISK"
        disk.mkdir()
        (disk / "INSTALL.SCR").write_bytes((EXAMPLES / "install.scr").read_bytes())
        for name, data in (("NOTES.EXE", self.PROGRAM), ("README.TXT", self.README)):
            (disk / name).write_bytes(data)
            subprocess.run(["mscompress", str(disk / name)], check=True, capture_output=True)
            (disk / name).unlink()
            # mscompress appends its "_"; a setup disk's files have it in place of the last letter
            (disk / (name + "_")).rename(disk / (name[:-1] + "_"))
        self.installer = self.work.win + "\\DISK\\INSTALL.SCR"
        self.suggested = self.work.win + "\\NOTES"

    def test_installs_in_the_directory_typed_and_expands_the_files(self):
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
        self.assertEqual((target / "NOTES.EXE").read_bytes(), self.PROGRAM)
        self.assertEqual((target / "DOCS" / "README.TXT").read_bytes(), self.README)
        self.assertEqual(windows_ini("NOTES", "Setup")["Directory"], self.suggested.upper() + "2")

    def test_no_to_the_question_installs_nothing(self):
        for key in ("n", "Escape"):
            with self.subTest(key=key):
                run = self.zemok(self.installer, self.suggested)
                read_dialog("Install Notes: where", timeout=30)
                press_keys("Return")
                dialog_closed("Install Notes: where")
                read_dialog("Install Notes: ready?")
                press_keys(key)
                self.assertEqual(run.wait(), 0, run.logs())
                self.assertFalse((self.work.path / "NOTES").exists())
                self.assertEqual(windows_ini("NOTES", "Setup"), {})

    def test_a_missing_file_on_the_disk_is_reported_and_not_recorded(self):
        (self.work.path / "DISK" / "README.TX_").unlink()
        run = self.zemok(self.installer, self.suggested)
        read_dialog("Install Notes: where", timeout=30)
        press_keys("Return")
        dialog_closed("Install Notes: where")
        read_dialog("Install Notes: ready?")
        press_keys("y")
        failed = read_dialog("Install Notes: failed", timeout=30).lines
        disk = self.work.win.upper() + "\\DISK\\"
        self.assertEqual(failed[0], f"A file could not be copied from {disk} (error level 2).")
        press_keys("Return")
        self.assertEqual(run.wait(), 0, run.logs())
        self.assertEqual((self.work.path / "NOTES" / "NOTES.EXE").read_bytes(), self.PROGRAM)
        self.assertEqual(windows_ini("NOTES", "Setup"), {})


if __name__ == "__main__":
    unittest.main()
