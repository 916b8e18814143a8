"""The watcher, examples/watcher.scr, end to end under Wine: it waits for a file, prints it byte for
byte on a print queue of the test's own and renames it, or gives up after its tries."""

from __future__ import annotations

import threading
import time
import unittest

from example_scripts import EXAMPLES, PrinterExampleTestCase, windows_ini
from zemok_e2e import windows_path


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
