"""The example scripts of examples/, run end to end under Wine as a user would start them, with
what they do checked from outside: the windows they open, place and close, the files and INI
values they leave."""

from __future__ import annotations

import time
import unittest
from pathlib import Path

from leftovers import NOTEPAD, close_notepads
from zemok_e2e import ROOT, ZemokTestCase, find_windows, wait_gone, wait_window, window_rect, windows_path

EXAMPLES = ROOT / "examples"
SCREEN = (1024, 768)  # the virtual desktop of the test prefix


def notepad_example_shows(test: ZemokTestCase, zemok_run, text_file: str, seconds: int) -> None:
    """Checks a run of notepad.scr on TODAY.TXT: Notepad comes up with the file, on the left half of
    the screen, and is closed by the script once the seconds are up, after which the script ends."""
    window = wait_window(NOTEPAD, text_file, 20)
    started = time.monotonic()
    half = SCREEN[0] // 10 * 50 // 10  # 50 % of the width, as ZEMOK scales it
    deadline = started + 5
    while window_rect(window.caption) != (0, 0, half, SCREEN[1] // 10 * 100 // 10):
        test.assertLess(time.monotonic(), deadline, f"Notepad not placed: {window_rect(window.caption)}")
        time.sleep(0.2)
    test.assertTrue(zemok_run.running(), "the script ended before its time was up")
    wait_gone(NOTEPAD, text_file, seconds + 15)
    test.assertGreaterEqual(time.monotonic() - started, seconds - 1, "Notepad was closed too early")
    test.assertEqual(zemok_run.wait(15), 0, zemok_run.logs())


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
