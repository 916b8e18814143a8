"""The Notepad automation, examples/notepad.scr, end to end under Wine: Notepad comes up with the
file, is placed on the left half of the screen and is closed when the time is up."""

from __future__ import annotations

import unittest

from example_scripts import EXAMPLES, notepad_example_shows
from leftovers import NOTEPAD, close_notepads
from zemok_e2e import ZemokTestCase, find_windows, windows_path


class NotepadExampleTest(ZemokTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.addCleanup(close_notepads)

    def test_shows_the_file_placed_on_the_left_half_and_closes_it_after_the_time(self):
        today = self.work.write_bytes("TODAY.TXT", b"The news of the day.\r\n")
        run = self.zemok(windows_path(EXAMPLES / "notepad.scr"), today.win, "3")
        notepad_example_shows(self, run, "TODAY.TXT", 3)

    def test_without_a_file_to_show_it_starts_nothing(self):
        for args in ([], [self.work.win + "\\MISSING.TXT"]):
            run = self.zemok(windows_path(EXAMPLES / "notepad.scr"), *args)
            self.assertEqual(run.wait(), 0, run.logs())
            self.assertEqual(find_windows(NOTEPAD), [], args)


if __name__ == "__main__":
    unittest.main()
