"""The example scripts of examples/, run end to end under Wine as a user would start them, with
what they do checked from outside: the windows they open, place and close, the files and INI
values they leave."""

from __future__ import annotations

import re
import subprocess
import threading
import time
import unittest

import print_server
from leftovers import NOTEPAD, close_notepads
from test_printing import PrinterSettingsGuard
from zemok_e2e import (
    ROOT, ZemokTestCase, find_windows, ini_file, ini_sections, wait_gone, wait_window, window_rect, windows_path,
    wineprefix,
)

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


def windows_ini(name: str, section: str) -> dict[str, str]:
    """The keys and values of a section (named in any letter case) of NAME.INI in the Windows
    directory; nothing when there is no such file or section."""
    sections = ini_sections(ini_file(wineprefix() / "drive_c" / "windows", name + ".INI"))
    return next((dict(keys) for found, keys in sections.items() if found.lower() == section.lower()), {})


def cups_default() -> str | None:
    shown = subprocess.run(["lpstat", "-d"], capture_output=True, text=True).stdout
    found = re.search(r"system default destination: (\S+)", shown)
    return found.group(1) if found else None


class PrinterExampleTestCase(ZemokTestCase):
    """A print queue of its own whose jobs land in capture.bin, made the print server's default:
    Wine makes that queue the default printer whenever a program loads its spooler."""

    server: print_server.PrintServer | None = None

    @classmethod
    def setUpClass(cls) -> None:
        reason = print_server.unusable_reason()
        if reason:
            raise unittest.SkipTest(reason)
        cls.server = print_server.PrintServer.start()

    @classmethod
    def tearDownClass(cls) -> None:
        if cls.server:
            cls.server.stop()

    def setUp(self) -> None:
        super().setUp()
        guard = PrinterSettingsGuard()
        self.addCleanup(guard.restore)
        self.queue = self.server.capture_queue(self.work.path / "capture.bin")
        self.addCleanup(self.queue.remove)
        guard.printers.append(self.queue.name)
        before = cups_default()
        if before:
            self.addCleanup(subprocess.run, ["lpadmin", "-d", before], capture_output=True)
        subprocess.run(["lpadmin", "-d", self.queue.name], capture_output=True, check=True)


class WatcherExampleTest(PrinterExampleTestCase):
    def watch(self, *args: str):
        return self.zemok(windows_path(EXAMPLES / "watcher.scr"), *args)

    def test_prints_the_file_once_it_arrives_and_renames_it(self):
        report = self.work.file("DAILY.PCL")
        job = b"\x1bE Daily report\r\n" + bytes(range(256)) + b"\x0c\x1bE"
        run = self.watch(report.win, "2", "10")
        # The report arrives while the script waits between two looks.
        arrive = threading.Timer(3, report.path.write_bytes, [job])
        arrive.start()
        self.addCleanup(arrive.cancel)
        self.assertEqual(run.wait(40), 0, run.logs())
        self.assertEqual(self.queue.wait_for_bytes(len(job)), job)
        self.assertFalse(report.path.exists())
        self.assertEqual((self.work.path / "DAILY.OLD").read_bytes(), job)
        result = windows_ini("WATCHER", "Watcher")
        self.assertEqual((result["Result"], result["File"].upper()), ("printed", report.win.upper()))
        self.assertGreaterEqual(int(result["Tries"]), 2)  # it had to look again

    def test_gives_up_after_its_tries_and_prints_nothing(self):
        report = self.work.file("NEVER.PCL")
        started = time.monotonic()
        run = self.watch(report.win, "2", "3")
        self.assertEqual(run.wait(40), 0, run.logs())
        self.assertGreaterEqual(time.monotonic() - started, 4)  # two waits between three looks
        result = windows_ini("WATCHER", "Watcher")
        self.assertEqual((result["Result"], result["Tries"]), ("timed out", "3"))
        time.sleep(1)
        self.assertEqual(self.queue.captured(), b"")



if __name__ == "__main__":
    unittest.main()
