"""What every end-to-end test gets from the harness: its worker's own Wine (worker_wine), the
program logs of the run in a folder of the worker's own, the markers, and a skip of the tests
that need root when the run has none.

Run the tests through scripts/test-e2e.sh, which builds zemok.exe and the test tools first and
runs the tests that must run alone (marker serial) after the others.

Test modules are unittest-style (classes deriving from zemok_e2e.ZemokTestCase) and import their
helpers from zemok_e2e and the helper modules beside it; pytest collects them as they are.
"""

from __future__ import annotations

import os
import shutil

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
    "serial": "uses something the whole machine shares (the print server's default queue, exact "
              "timing): runs alone, after the tests that run in parallel",
}


def pytest_configure(config: pytest.Config) -> None:
    for name, text in MARKERS.items():
        config.addinivalue_line("markers", f"{name}: {text}")


def pytest_collection_modifyitems(config: pytest.Config, items: list[pytest.Item]) -> None:
    if os.geteuid() == 0:
        return
    skip = pytest.mark.skip(reason="needs root (the print server's backend directory)")
    for item in items:
        if item.get_closest_marker("root"):
            item.add_marker(skip)


@pytest.fixture(scope="session", autouse=True)
def worker_wine() -> dict[str, str]:
    """The worker's Wine, up for the whole session; its environment is the tests' environment."""
    for exe in (zemok_e2e.ZEMOK_EXE, zemok_e2e.WINPROBE):
        if not exe.is_file():
            pytest.exit(f"{exe} is missing; build the win32 preset first (scripts/test-e2e.sh does)", 2)
    shutil.rmtree(zemok_e2e.LOG_DIR, ignore_errors=True)  # each run's logs replace the last run's
    wine = WorkerWine(worker_name())
    try:
        env = wine.up()
    except RuntimeError as error:
        pytest.exit(str(error), 2)
    saved = {k: os.environ.get(k) for k in env}
    os.environ.update(env)
    yield env
    zemok_e2e.stop_probe_server()
    wine.down()
    for key, value in saved.items():
        if value is None:
            os.environ.pop(key, None)
        else:
            os.environ[key] = value
