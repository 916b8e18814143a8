"""Eight copies of zemok.exe at once, sharing the global variables: each writing globals of its
own, all overwriting the same ones, and all incrementing one. A last run then reads every
global: nothing written is lost (as far as the 254 characters of the globals' text hold it),
no value is cut or mixed, and every increment counts."""

import re
import sys
import time
import unittest

from zemok_e2e import ZemokTestCase, ini_file, ini_sections

COPIES = 8
# Every copy waits until all are running (or it has looked 3000 times), so their work overlaps.
START_TOGETHER = [
    "SET $I=0",
    ":WAIT",
    f"IF %$INSTANCE%==>{COPIES} GOTO GO",
    "INC $I",
    "IF %$I%==>3000 GOTO GO",
    "GOTO WAIT",
    ":GO",
]


class ManyCopiesTest(ZemokTestCase):
    def run_script(self, name: str, lines: list[str]) -> None:
        run = self.zemok(self.work.write_script(name, lines).win)
        self.assertEqual(run.wait(), 0, run.logs())

    def run_together(self, bodies: list[list[str]]) -> None:
        """Runs one copy per body at once; all of them must have run at the same time."""
        scripts = [self.work.write_script(f"copy{i}.scr", START_TOGETHER + body) for i, body in enumerate(bodies, 1)]
        runs = [self.zemok(script.win) for script in scripts]
        overlapped = False
        deadline = time.monotonic() + 120
        while any(run.running() for run in runs) and time.monotonic() < deadline:
            overlapped = overlapped or all(run.running() for run in runs)
            time.sleep(0.02)
        for run in runs:
            self.assertEqual(run.wait(), 0, run.logs())
        self.assertTrue(overlapped, "the copies never all ran at the same time")

    def read_globals(self, names: list[str]) -> dict[str, str]:
        """The globals that have a value, read by one more run."""
        out = self.work.win + "\\read.ini"
        self.run_script("read.scr", [f"SET {out}|G|{n}=%$${n}%" for n in names])
        return dict(ini_sections(ini_file(self.work.path, "READ.INI")).get("G", []))

    def setUp(self) -> None:
        super().setUp()
        self.run_script("forget.scr", ["SET WIN|ZEMOK|global.20=0"])  # no globals of earlier tests

    def test_each_copy_writes_50_globals_of_its_own(self):
        letters = "ABCDEFGH"
        names = {c: [f"{c}{n:02}" for n in range(1, 51)] for c in letters}
        self.run_together([[f"SET $${name}={c}" for name in names[c]] for c in letters])
        found = self.read_globals([name for c in letters for name in names[c]])
        # Each entry "$$A01=A" and its TAB take 8 characters: 31 fit into 254, the 32nd never.
        self.assertEqual(len(found), 254 // 8, found)
        for c in letters:
            mine = [name for name in names[c] if name in found]
            # Once the text is full every later write is refused, so a copy keeps a first run of its own.
            self.assertEqual(mine, names[c][:len(mine)], c)
            self.assertTrue(all(found[name] == c for name in mine), found)
        print(f"\n  8 copies x 50 own globals: {len(found)} kept, the most 254 characters hold, "
              f"per copy {[sum(n.startswith(c) for n in found) for c in letters]}", file=sys.stderr)

    def test_all_copies_overwrite_the_same_globals(self):
        names = [f"S{n:02}" for n in range(1, 21)]
        rounds = 3
        self.run_together([[f"SET $${n}={copy}{r}" for r in range(rounds) for n in names]
                           for copy in range(1, COPIES + 1)])
        found = self.read_globals(names)
        self.assertEqual(sorted(found), names)
        # The last write of each global is some copy's write of the last round, whole.
        for name, value in found.items():
            self.assertRegex(value, re.compile(f"^[1-{COPIES}]{rounds - 1}$"), name)
        print(f"\n  8 copies x {rounds * len(names)} writes of the same 20 globals: "
              f"{len(found)} present, all whole: {sorted(set(found.values()))}", file=sys.stderr)

    def test_all_copies_increment_one_global_50_times(self):
        self.run_script("zero.scr", ["SET $$TOTAL=0"])
        self.run_together([["INC $$TOTAL"] * 50 for _ in range(COPIES)])
        found = self.read_globals(["TOTAL"])
        print(f"\n  8 copies x 50 INC $$TOTAL: {found.get('TOTAL')}", file=sys.stderr)
        self.assertEqual(found, {"TOTAL": str(COPIES * 50)})


if __name__ == "__main__":
    unittest.main()
