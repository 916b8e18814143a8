"""What every end-to-end test gets from the harness: its worker's own Wine (worker_wine), the
program logs of the run in a folder of the worker's own, the markers, and a skip of the tests
that need root when the run has none.

Run the tests through scripts/test-e2e.sh, which builds zemok.exe and the test tools first.

Test modules are unittest-style (classes deriving from zemok_e2e.ZemokTestCase) and import their
helpers from zemok_e2e and the helper modules beside it; pytest collects them as they are.
"""

from __future__ import annotations

import fcntl
import os
import shutil
import time
import unittest
import warnings

import pytest

from worker_wine import ROOT, WorkerWine, worker_name

# Each worker's program logs go to a folder of its own (read by zemok_e2e when it is imported,
# which is after this file). Set, not defaulted: the workers inherit the environment of the
# process that started them, which ran this file before them.
os.environ["ZEMOK_E2E_LOGS"] = str(ROOT / "build" / "e2e-logs" / worker_name())

import zemok_e2e  # noqa: E402  (after the log folder is chosen)

MARKERS = {
    "root": "needs root: installs a print backend into the machine's print server (CUPS)",
    "slow": "takes half a minute or more (a release build, a timing measured over seconds)",
    "print_server": "changes the print server's queues or its default queue, which the whole machine "
                    "shares: never runs at the same time as another such test, of this run or another",
}
# One lock for every test run on the machine, as the print server is one for the machine.
PRINT_SERVER_LOCK = "/tmp/zemok-e2e-print-server.lock"


def pytest_configure(config: pytest.Config) -> None:
    for name, text in MARKERS.items():
        config.addinivalue_line("markers", f"{name}: {text}")
    if runs_tests(config):
        bring_up_wine(config)


def pytest_unconfigure(config: pytest.Config) -> None:
    wine = getattr(config, "zemok_wine", None)
    if wine is not None:
        zemok_e2e.stop_probe_server()
        wine.down()


def runs_tests(config: pytest.Config) -> bool:
    """False in the process that only hands the tests to its workers."""
    return hasattr(config, "workerinput") or not getattr(config.option, "numprocesses", None)


def bring_up_wine(config: pytest.Config) -> None:
    """The worker's Wine, up before the test modules are imported: a module may take a copy of
    the environment when it is imported (dict(os.environ, ...)), and its programs must find the
    worker's prefix and display in it."""
    for exe in (zemok_e2e.ZEMOK_EXE, zemok_e2e.WINPROBE):
        if not exe.is_file():
            raise pytest.UsageError(f"{exe} is missing; build the win32 preset first (scripts/test-e2e.sh does)")
    wine = WorkerWine(worker_name())
    try:
        os.environ.update(wine.up())
    except RuntimeError as error:
        raise pytest.UsageError(str(error)) from None
    # Each run's logs replace the last run's, once the worker's Wine is this run's: a second run of
    # the same checkout waits there for the first, whose logs (and probe server) are in use.
    shutil.rmtree(zemok_e2e.LOG_DIR, ignore_errors=True)
    config.zemok_wine = wine
    # The probe server starts now and stays for the run. Wine may still close the desktop under it
    # (a second after the last program it counts has ended); the server then ends and the next
    # probe starts one on the new desktop (zemok_e2e.DesktopGone).
    zemok_e2e.list_windows()


# First: xdist's own hook names each grouped test after its group, and must find the groups set.
@pytest.hookimpl(tryfirst=True)
def pytest_collection_modifyitems(config: pytest.Config, items: list[pytest.Item]) -> None:
    # A worker is told of --dist loadgroup by this option (its own "dist" is "no").
    if getattr(config.option, "loadgroup", False):
        for item in items:
            group = set_up_group(item)
            if group:
                item.add_marker(pytest.mark.xdist_group(group))
        # Work is handed out largest group first, then in this order: the slow tests start first,
        # so the run does not wait for one that started last.
        items.sort(key=lambda item: not item.get_closest_marker("slow"))
    if os.geteuid() == 0:
        return
    skip = pytest.mark.skip(reason="needs root (the print server's backend directory)")
    for item in items:
        if item.get_closest_marker("root"):
            item.add_marker(skip)


def set_up_group(item: pytest.Item) -> str | None:
    """The tests that must run on one worker: those of the print server, one after the other
    anyway (and so handed out first, as the largest group), and those of a class or a module with
    a set-up of its own, which then runs once. Every other test goes to whichever worker is free."""
    if item.get_closest_marker("print_server"):
        return "print-server"
    cls = getattr(item, "cls", None)
    if cls is not None and getattr(cls.setUpClass, "__func__", None) is not unittest.TestCase.setUpClass.__func__:
        return f"{item.module.__name__}.{cls.__qualname__}"
    if hasattr(item.module, "setUpModule"):
        return item.module.__name__
    return None


@pytest.fixture(scope="module", autouse=True)
def print_server_turn(request: pytest.FixtureRequest):
    """A module with tests marked print_server waits for its turn on the print server (the other
    workers' tests of the print server, and those of other test runs on the machine), and holds
    it from its first set-up (which may start cupsd) to its last clean-up (which may end it)."""
    items = [item for item in request.session.items if getattr(item, "module", None) is request.module]
    if not any(item.get_closest_marker("print_server") for item in items):
        yield
        return
    with open(PRINT_SERVER_LOCK, "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


@pytest.fixture(scope="session")
def desktop_programs() -> set[int]:
    """The processes that show windows on the worker's desktop before any test: Wine's own."""
    return {window.pid for window in zemok_e2e.list_windows()}


@pytest.fixture(autouse=True)
def no_program_left(request: pytest.FixtureRequest, desktop_programs: set[int]):
    """After each test, ends every program with a visible window that the test's scripts started
    and nobody ended (a Notepad, a second zemok.exe): the next test must not find its windows."""
    yield
    windows = zemok_e2e.list_windows()
    # A desktop made anew (see zemok_e2e.DesktopGone) has a window manager of its own.
    wine_own = desktop_programs | {w.pid for w in windows if w.cls in zemok_e2e.DESKTOP_CLASSES}
    windows = [w for w in windows if w.visible and w.pid not in wine_own]
    left = {w.pid for w in windows}
    if windows:  # named in the run's warnings summary
        warnings.warn(f"{request.node.nodeid} left {[(w.cls, w.caption) for w in windows]}; ended")
    for pid in left:
        zemok_e2e.probe("kill", str(pid))
    deadline = time.monotonic() + zemok_e2e.TIMEOUT
    while left & {w.pid for w in zemok_e2e.list_windows()} and time.monotonic() < deadline:
        time.sleep(0.1)
