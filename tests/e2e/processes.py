"""The Linux side of the Wine programs a test started: their processes and the processor time
they used."""

from __future__ import annotations

import os
from pathlib import Path


def _of_this_prefix(entry: Path) -> bool:
    """True when the process runs in this worker's prefix: another worker (or another test run on
    the machine) may run a program with the same command line."""
    try:
        environ = (entry / "environ").read_bytes().split(b"\0")
    except OSError:
        return False
    return ("WINEPREFIX=" + os.environ.get("WINEPREFIX", "")).encode() in environ


def unix_pids_of(text: str) -> list[int]:
    """The Linux processes of this prefix (winprobe's aside) whose command line holds the text."""
    pids = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            cmdline = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode("latin-1")
        except OSError:
            continue
        if text.lower() in cmdline.lower() and "winprobe" not in cmdline.lower() and _of_this_prefix(entry):
            pids.append(int(entry.name))
    return pids


def cpu_ticks(pid: int) -> int:
    """utime + stime of a process, in clock ticks."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


ADDR_NO_RANDOMIZE = 0x0040000  # the personality flag of setarch --addr-no-randomize


def runs_windows_code(pid: int) -> bool:
    """True when the process is Wine's loader running a Windows program (not yet a shell or
    setarch on its way to it)."""
    try:
        return Path(os.readlink(f"/proc/{pid}/exe")).name.startswith("wine")
    except OSError:
        return False


def lays_out_at_random(pid: int) -> bool:
    """True when the kernel randomizes the process's address space (its personality says so)."""
    return not int(Path(f"/proc/{pid}/personality").read_text(), 16) & ADDR_NO_RANDOMIZE
