"""The logon script, examples/logon.scr, end to end under Wine: without a network it falls back to a
local folder, makes the test's print queue the default printer, asks its questions the first
time only, and keeps the answers in LOGON.INI."""

from __future__ import annotations

import shutil
import time
import unittest

from example_scripts import EXAMPLES, PrinterExampleTestCase, dialog_closed, replace_answer, windows_ini
from messages import press_keys, read_dialog, wait_until
from printer_settings import win_ini
from zemok_e2e import find_windows, linux_path, windows_path


class LogonExampleTest(PrinterExampleTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.printer_part = self.queue.name[len("Zemok"):].lower()  # PRINTER matches in any case

    def logon(self):
        return self.zemok(windows_path(EXAMPLES / "logon.scr"), "\\\\NOSERVER\\USERS", self.printer_part)

    def greeting(self) -> list[str]:
        """The lines of the greeting, read while it is up, and the default printer then; the greeting
        is closed with Enter."""
        lines = read_dialog("Good morning", timeout=30).lines
        # Read while zemok.exe still runs: Wine resets the default printer when a program loads
        # the spooler alone.
        self.assertEqual(win_ini("windows", "device").split(",")[::2], [self.queue.name.upper(), "LPT1:"])
        press_keys("Return")
        return lines

    def test_first_logon_asks_and_keeps_the_answers_and_falls_back_without_a_network(self):
        run = self.logon()
        read_dialog("Welcome", timeout=30)
        replace_answer("Anna Meier")
        wait_until(lambda: read_dialog("Welcome").edit_text == "Anna Meier", what="the typed name")
        press_keys("Return")
        dialog_closed("Welcome")
        read_dialog("Backups")
        press_keys("w")
        greeting = self.greeting()
        self.assertEqual(run.wait(), 0, run.logs())
        user = windows_ini("LOGON", "User")
        home = linux_path(user["Home"])
        self.addCleanup(shutil.rmtree, home, True)
        self.assertTrue(home.is_dir())  # no network here: the local folder
        self.assertTrue(user["Home"].upper().endswith("\\HOME"), user["Home"])
        self.assertEqual((user["Name"], user["Backup"], user["Printer"]),
                         ("Anna Meier", "weekly", self.queue.name.upper()))
        self.assertEqual(greeting[0], "Good morning, Anna Meier.")

        # The next logon knows the user: no questions, only the greeting, the answers kept.
        first = user["Last logon"]
        time.sleep(1)
        run = self.logon()
        greeting = self.greeting()
        self.assertFalse(find_windows("#32770", "Welcome"))
        self.assertEqual(run.wait(), 0, run.logs())
        user = windows_ini("LOGON", "User")
        self.assertEqual((user["Name"], user["Backup"]), ("Anna Meier", "weekly"))
        self.assertNotEqual(user["Last logon"], first)
        self.assertEqual(greeting[0], "Good morning, Anna Meier.")


if __name__ == "__main__":
    unittest.main()
