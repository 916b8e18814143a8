"""The print server of the printing tests: Debian's CUPS, with raw queues of our own whose jobs
land byte for byte in capture files.

    server = PrintServer.start()             # starts cupsd when it is not running
    queue = server.capture_queue(work.path / "jobs.bin")
    ... print to queue.name ...
    assert queue.wait_for_bytes(len(data)) == data
    queue.remove(); server.stop()            # stop() ends cupsd only when start() started it

The capture backend (tests/e2e/cups/zemokcapture) is installed into CUPS's backend directory
with mode 0700, so that cupsd runs it as root; each job's bytes are appended to the file its
device URI (zemokcapture:/path) names. Only queues made here are ever changed or removed.
"""

from __future__ import annotations

import itertools
import os
import re
import shutil
import subprocess
import time
from pathlib import Path

from zemok_e2e import LOG_DIR, ROOT, HarnessError

BACKEND_SOURCE = ROOT / "tests" / "e2e" / "cups" / "zemokcapture"
BACKEND_DIR = Path("/usr/lib/cups/backend")
SCHEME = "zemokcapture"
START_TIMEOUT = 15.0
JOB_TIMEOUT = 20.0

_queue_numbers = itertools.count(1)
_QUEUE_NAME = re.compile(r"ZemokCapture(\d+)n\d+")


def _run(*command: str) -> subprocess.CompletedProcess:
    return subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=30)


def _where_jobs_went() -> str:
    """The print server's default and its last finished jobs, for a job that did not arrive."""
    default = _run("lpstat", "-d").stdout.strip()
    finished = _run("lpstat", "-W", "completed", "-o").stdout.splitlines()[-3:]
    return f"{default or 'no default'}; last finished jobs: {finished}"


def scheduler_running() -> bool:
    try:
        result = _run("lpstat", "-r")
    except FileNotFoundError:
        return False
    return result.returncode == 0 and "not running" not in result.stdout


def unusable_reason() -> str | None:
    """Why the printing tests cannot run here, or None."""
    if shutil.which("cupsd") is None or shutil.which("lpadmin") is None:
        return "CUPS is not installed (scripts/install-deps.sh installs it)"
    if os.geteuid() != 0:
        return "installing the capture backend into CUPS needs root"
    return None


def install_backend() -> None:
    """Copies the capture backend into CUPS's backend directory when it is missing or differs."""
    target = BACKEND_DIR / SCHEME
    source = BACKEND_SOURCE.read_bytes()
    if not target.exists() or target.read_bytes() != source:
        temporary = target.with_name(SCHEME + ".new")
        temporary.write_bytes(source)
        temporary.chmod(0o700)
        temporary.replace(target)
    target.chmod(0o700)


class CaptureQueue:
    """A raw queue made by the tests; each job's bytes are appended to `capture`."""

    def __init__(self, name: str, capture: Path):
        self.name = name
        self.capture = capture
        result = _run("lpadmin", "-p", name, "-E", "-v", f"{SCHEME}:{capture}", "-m", "raw")
        if result.returncode != 0:
            raise HarnessError(f"lpadmin could not make the queue {name}: {result.stderr.strip()}")

    def pending_jobs(self) -> list[str]:
        return [line for line in _run("lpstat", "-o", self.name).stdout.splitlines() if line.strip()]

    def wait_for_bytes(self, size: int, timeout: float = JOB_TIMEOUT) -> bytes:
        """The capture once it holds `size` bytes and the queue is empty (HarnessError after the
        time-out, with what arrived)."""
        deadline = time.monotonic() + timeout
        while True:
            data = self.captured()
            if len(data) >= size and not self.pending_jobs():
                return data
            if time.monotonic() > deadline:
                raise HarnessError(
                    f"queue {self.name}: {len(data)} of {size} bytes after {timeout:.0f} s, "
                    f"jobs still queued: {self.pending_jobs()}; {_where_jobs_went()}")
            time.sleep(0.1)

    def captured(self) -> bytes:
        try:
            return self.capture.read_bytes()
        except FileNotFoundError:
            return b""

    def remove(self) -> None:
        _run("cancel", "-a", self.name)
        _run("lpadmin", "-x", self.name)


class PrintServer:
    """cupsd, running for the tests; started here only when it was not running already."""

    def __init__(self, process: subprocess.Popen | None):
        self.process = process
        self.queues: list[CaptureQueue] = []

    @classmethod
    def start(cls) -> "PrintServer":
        install_backend()
        server = cls(None) if scheduler_running() else cls._started_scheduler()
        server.remove_stale_queues()
        return server

    @classmethod
    def _started_scheduler(cls) -> "PrintServer":
        LOG_DIR.mkdir(parents=True, exist_ok=True)
        with open(LOG_DIR / "cupsd.log", "ab") as log:
            process = subprocess.Popen(["cupsd", "-f"], stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        server = cls(process)
        deadline = time.monotonic() + START_TIMEOUT
        while not scheduler_running():
            if process.poll() is not None or time.monotonic() > deadline:
                server.stop()
                raise HarnessError(f"cupsd did not start (see {LOG_DIR / 'cupsd.log'})")
            time.sleep(0.1)
        return server

    def remove_stale_queues(self) -> None:
        """Removes the capture queues of test runs that are no longer running (a run that was
        killed leaves its queues behind, and CUPS may still name one of them its default)."""
        for name in _run("lpstat", "-e").stdout.split():
            match = _QUEUE_NAME.fullmatch(name)
            if match and not Path(f"/proc/{match.group(1)}").exists():
                _run("cancel", "-a", name)
                _run("lpadmin", "-x", name)

    def capture_queue(self, capture: Path) -> CaptureQueue:
        """A new raw queue with a name no other queue has: ZemokCapture<pid>n<number>."""
        queue = CaptureQueue(f"ZemokCapture{os.getpid()}n{next(_queue_numbers)}", capture)
        self.queues.append(queue)
        return queue

    def stop(self) -> None:
        """Removes the queues made here, and ends cupsd when start() started it."""
        for queue in self.queues:
            queue.remove()
        self.queues.clear()
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(START_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(START_TIMEOUT)
        self.process = None
