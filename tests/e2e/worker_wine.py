"""The Wine of one test worker: a prefix, a wineserver and an Xvfb display of its own, brought up
by scripts/wine-env.sh in the worker's own folder build/e2e-workers/<worker>.

The prefix is made once per worker name and kept for the next run; the wineserver and the Xvfb
live as long as the worker. Workers never share a wineserver, a desktop or a global atom table,
so no test sees what a test of another worker did.
"""

from __future__ import annotations

import os
import signal
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORKERS_DIR = ROOT / "build" / "e2e-workers"
BRING_UP_TIMEOUT = 600  # seconds; making a prefix on a loaded machine takes a minute or more

# What wine-env.sh sets for the programs of the run.
# PATH: it starts `wine` through scripts/wine-fixed-layout.
PASSED_ON = ("WINEPREFIX", "WINEARCH", "WINEDEBUG", "WINEDLLOVERRIDES", "ZEMOK_ROOT", "ZEMOK_WINE_HOME",
             "ZEMOK_WINE_LOGS", "DISPLAY", "ZEMOK_OWN_DISPLAY", "PATH")


def worker_name() -> str:
    """gw0, gw1 ... under pytest-xdist; gw0 for a run without workers, which so reuses the first
    worker's prefix."""
    return os.environ.get("PYTEST_XDIST_WORKER", "gw0")


class WorkerWine:
    def __init__(self, name: str) -> None:
        self.home = WORKERS_DIR / name
        self.env: dict[str, str] = {}

    def up(self) -> dict[str, str]:
        """Brings the worker's Wine up; the environment its programs need."""
        self.home.mkdir(parents=True, exist_ok=True)
        env_file = self.home / "env"
        log = self.home / "bring-up.log"
        # PATH stays: the bring-up needs it, and wine-env.sh adds its folder only once.
        env = {k: v for k, v in os.environ.items() if k not in PASSED_ON or k == "PATH"}
        env.update(ZEMOK_WINE_HOME=str(self.home), ZEMOK_WINE_OWNER_PID=str(os.getpid()))
        # Everything goes to files: Wine's background services inherit the shell's handles.
        with open(log, "wb") as out:
            done = subprocess.run(
                ["bash", "-c", 'source scripts/wine-env.sh && env -0 >"$1"', "bring-up", str(env_file)],
                cwd=ROOT, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                timeout=BRING_UP_TIMEOUT,
            )
        if done.returncode != 0:
            raise RuntimeError(f"the Wine of {self.home.name} did not come up:\n{log.read_text(errors='replace')}")
        values = dict(item.split("=", 1) for item in env_file.read_text().split("\0") if "=" in item)
        self.env = {k: values[k] for k in PASSED_ON if k in values}
        return self.env

    def down(self) -> None:
        """Ends the worker's wineserver (and every program still running in it) and its Xvfb, and
        gives up the claim on the prefix."""
        if not self.env:
            return
        subprocess.run(["wineserver", "-k"], env={**os.environ, **self.env}, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        logs = Path(self.env["ZEMOK_WINE_LOGS"])
        self._end_xvfb(logs / "xvfb.pid")
        owner = self.home / "wineprefix.owner"
        if owner.exists() and owner.read_text().strip() == str(os.getpid()):
            owner.unlink()
        self.env = {}

    @staticmethod
    def _end_xvfb(pid_file: Path) -> None:
        try:
            pid = int(pid_file.read_text())
            command = Path(f"/proc/{pid}/cmdline").read_bytes()
        except (OSError, ValueError):
            return
        if command.startswith(b"Xvfb\0-displayfd"):  # ours, not a process that took its number
            os.kill(pid, signal.SIGTERM)
        pid_file.unlink(missing_ok=True)
