"""The menu launcher, examples/launcher.scr, end to end under Wine: its two entries in the icon's
menu start their programs without waiting, and Close runs its $CLOSE before the program ends."""

from __future__ import annotations

import unittest

import menus
from example_scripts import EXAMPLES
from leftovers import NOTEPAD, close_notepads
from messages import wait_until
from zemok_e2e import (
    SC_CLOSE, WM_CLOSE, WM_SYSCOMMAND, ZemokTestCase, find_windows, post, wait_window, windows_path,
)


class LauncherExampleTest(ZemokTestCase):
    IDM_USER1, IDM_USER2 = 138, 139  # the script's two entries in the icon's menu

    def setUp(self) -> None:
        super().setUp()
        self.addCleanup(close_notepads)
        self.addCleanup(self.close_explorers)

    def close_explorers(self) -> None:
        for window in find_windows("ExplorerWClass"):
            post("ExplorerWClass", window.caption, WM_CLOSE)

    def test_entries_and_close(self):
        # Its two entries start their programs, and Close backs the notes up. (A short test name:
        # the work directory is named after it, and an entry's command line holds 80 characters.)
        notes = self.work.write_bytes("NOTES.TXT", b"Call the printer man.\r\n")
        run = self.zemok(windows_path(EXAMPLES / "launcher.scr"), self.work.win, env=menus.MENU_PROBE_ENV,
                         test_build=True)
        wait_window("ZemokOwn", "Launcher", 20)
        wait_until(lambda: menus.program_entries("Launcher")[:2] == ["Notes", "Folder"], what="the entries")
        self.assertEqual(menus.program_entries("Launcher"), ["Notes", "Folder", "Help(grey)", "About...."])
        post("ZemokOwn", "Launcher", WM_SYSCOMMAND, self.IDM_USER1)
        wait_window(NOTEPAD, "NOTES.TXT", 20)
        post("ZemokOwn", "Launcher", WM_SYSCOMMAND, self.IDM_USER2)
        wait_window("ExplorerWClass", self.work.path.name, 20)
        self.assertTrue(run.running())  # the entries are not waited for, and the launcher stays
        self.assertFalse((self.work.path / "NOTES.BAK").exists())
        post("ZemokOwn", "Launcher", WM_SYSCOMMAND, SC_CLOSE)
        self.assertEqual(run.wait(), 106, run.logs())  # the launcher ends when its icon is closed
        wait_until(lambda: (self.work.path / "NOTES.BAK").exists(), timeout=15, what="NOTES.BAK")
        wait_until(lambda: (self.work.path / "NOTES.BAK").read_bytes() == notes.path.read_bytes(), what="the copy")


if __name__ == "__main__":
    unittest.main()
