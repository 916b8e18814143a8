"""WAIT n under Wine, timed from inside the script: each wait lasts its time, ends well within
half a second after it, and the program sleeps while it waits. (How late each wait ends, to the
millisecond, is a figure of scripts/bench.sh.)"""

import os
import time

from processes import cpu_ticks, unix_pids_of
from zemok_e2e import HarnessError, ZemokTestCase

WAITS = (1, 2, 5)
FILE_TIME_GRAIN = 0.010  # seconds
LATE = 0.5  # seconds past its time that a user would notice a wait take


class WaitTimingTest(ZemokTestCase):
    def test_wait_1_2_and_5_end_within_half_a_second_after_their_time_and_use_no_processor_time(self):
        # An INI write before and after each wait: the files' change times time the waits.
        marks = [self.work.file(f"MARK{i}.INI") for i in range(len(WAITS) + 1)]
        lines = [f"SET {marks[0].win}|t|k=1"]
        for n, mark in zip(WAITS, marks[1:]):
            lines += [f"WAIT {n}", f"SET {mark.win}|t|k=1"]
        script = self.work.write_script("WAITS.SCR", lines)
        run = self.zemok(script.win)
        cpu = []  # processor ticks of zemok.exe when each mark appeared
        pids = []
        for mark in marks:
            self.wait_for_file(mark.path)
            pids = pids or unix_pids_of(script.win)
            self.assertTrue(pids, "no Linux process found for zemok.exe")
            cpu.append(sum(cpu_ticks(pid) for pid in pids))
        self.assertEqual(run.wait(), 0)
        changed = [mark.path.stat().st_mtime_ns / 1e9 for mark in marks]
        for i, n in enumerate(WAITS):
            took = changed[i + 1] - changed[i]
            with self.subTest(wait=n):
                # A file's change time comes from the kernel's coarse clock, which lags by up to
                # one tick (at most 10 ms): a wait of exactly n seconds may read a little short.
                self.assertGreater(took, n - FILE_TIME_GRAIN)
                self.assertLess(took, n + LATE)
        # Over all the waits together: a clock tick of processor time is 10 ms.
        used = (cpu[-1] - cpu[0]) / os.sysconf("SC_CLK_TCK")
        self.assertLess(used / (changed[-1] - changed[0]), 0.05, f"{used:.2f} s of processor time")

    def wait_for_file(self, path, timeout=15.0):
        deadline = time.monotonic() + timeout
        while not path.exists():
            if time.monotonic() > deadline:
                raise HarnessError(f"{path} was not written within {timeout} s")
            time.sleep(0.002)
