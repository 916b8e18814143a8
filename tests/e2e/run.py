#!/usr/bin/env python3
"""Runs the end-to-end tests (tests/e2e/test_*.py) against zemok.exe under Wine.

Start it through scripts/test-e2e.sh, which brings up Wine and Xvfb and sets the environment.
    run.py [-v] [-k PATTERN]... [-x] [--durations N] [module.Class.test ...]
"""

import argparse
import os
import shutil
import sys
import time
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent


class TimedResult(unittest.TextTestResult):
    """Notes how long each test took, so a slow one shows in the summary."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.durations: list[tuple[float, str]] = []

    def startTest(self, test):
        self._started = time.monotonic()
        super().startTest(test)

    def stopTest(self, test):
        super().stopTest(test)
        self.durations.append((time.monotonic() - self._started, test.id()))


def print_durations(result: TimedResult, count: int) -> None:
    slowest = sorted(result.durations, reverse=True)[:count]
    print(f"slowest {len(slowest)} tests:", file=sys.stderr)
    for seconds, name in slowest:
        print(f"  {seconds:6.1f} s  {name}", file=sys.stderr)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-v", "--verbose", action="store_true", help="name each test as it runs")
    parser.add_argument("-k", dest="patterns", action="append", help="run only tests whose name holds this")
    parser.add_argument("-x", "--failfast", action="store_true", help="stop at the first failure")
    parser.add_argument("--durations", type=int, default=5, metavar="N",
                        help="list the N slowest tests at the end (all of them with -v)")
    parser.add_argument("tests", nargs="*", help="test names, e.g. test_script_run.TraceTest")
    args = parser.parse_args()

    missing = [name for name in ("WINEPREFIX", "DISPLAY") if not os.environ.get(name)]
    if missing:
        print(f"run.py: {', '.join(missing)} not set; run the tests with scripts/test-e2e.sh", file=sys.stderr)
        return 2

    sys.path.insert(0, str(HERE))
    import zemok_e2e

    for exe in (zemok_e2e.ZEMOK_EXE, zemok_e2e.WINPROBE):
        if not exe.is_file():
            print(f"run.py: {exe} is missing; build the win32 preset first", file=sys.stderr)
            return 2

    # Each run's program logs replace the last run's.
    shutil.rmtree(zemok_e2e.LOG_DIR, ignore_errors=True)

    loader = unittest.TestLoader()
    if args.patterns:
        loader.testNamePatterns = [f"*{p}*" for p in args.patterns]
    if args.tests:
        suite = loader.loadTestsFromNames(args.tests)
    else:
        suite = loader.discover(str(HERE), pattern="test_*.py", top_level_dir=str(HERE))
    runner = unittest.TextTestRunner(
        verbosity=2 if args.verbose else 1, failfast=args.failfast, resultclass=TimedResult
    )
    started = time.monotonic()
    result = runner.run(suite)
    print_durations(result, result.testsRun if args.verbose else args.durations)
    print(f"end-to-end tests: {result.testsRun} run in {time.monotonic() - started:.1f} s", file=sys.stderr)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
