"""WAIT n under Wine, timed from inside the script: each wait ends within 50 ms after its time,
and the program sleeps while it waits."""

import os
import time

import pytest

from processes import cpu_ticks, unix_pids_of
from zemok_e2e import HarnessError, ZemokTestCase

WAITS = (1, 2, 5)
FILE_TIME_GRAIN = 0.010  # seconds


# Its 50 ms bound holds only while no other test of ours competes for the processors.
@pytest.mark.serial
class WaitTimingTest(ZemokTestCase):
    def test_wait_1_2_and_5_end_within_50_ms_after_their_time_and_use_no_processor_time(self):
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
            used = (cpu[i + 1] - cpu[i]) / os.sysconf("SC_CLK_TCK")
            print(f"\nWAIT {n}: {took:.3f} s, {used:.2f} s of processor time", end="", flush=True)
            with self.subTest(wait=n):
                # A file's change time comes from the kernel's coarse clock, which lags by up to
                # one tick (at most 10 ms): a wait of exactly n seconds may read a little short.
                self.assertGreater(took, n - FILE_TIME_GRAIN)
                self.assertLess(took, n + 0.050)
                self.assertLess(used / took, 0.05)

    def wait_for_file(self, path, timeout=15.0):
        deadline = time.monotonic() + timeout
        while not path.exists():
            if time.monotonic() > deadline:
                raise HarnessError(f"{path} was not written within {timeout} s")
            time.sleep(0.002)
