"""Wine's printer settings (the registry behind WIN.INI's [windows], [devices], [PrinterPorts]
and [ports]), read and written through printprobe (tests/e2e/tools/printprobe.cpp), and put back
after a test."""

from __future__ import annotations

from zemok_e2e import TOOLS_DIR, WINE_START, HarnessError, WineProcess

PRINTPROBE = TOOLS_DIR / "printprobe.exe"


def printprobe(*args: str) -> tuple[int, list[list[str]]]:
    """Runs printprobe; its exit code and its records, each a list of fields."""
    proc = WineProcess(PRINTPROBE, list(args), "printprobe-" + args[0])
    rc = proc.wait(WINE_START)
    if rc == 2:
        raise HarnessError(f"printprobe {' '.join(args)}: wrong use\n{proc.logs()}")
    records = [line.split("\t") for line in proc.stdout().splitlines() if line]
    proc.stdout_path.unlink(missing_ok=True)
    proc.stderr_path.unlink(missing_ok=True)
    return rc, records


def win_ini(section: str, key: str) -> str | None:
    rc, records = printprobe("get", section, key)
    return records[0][1] if rc == 0 else None


def win_ini_keys(section: str) -> list[str]:
    return [r[1] for r in printprobe("get", section, "*")[1] if r[0] == "key"]


def set_win_ini(section: str, key: str, value: str | None) -> None:
    printprobe("set", section, key, "-" if value is None else value)


def default_printer() -> str | None:
    rc, records = printprobe("default")
    return records[0][1] if rc == 0 else None


class PrinterSettingsGuard:
    """Puts Wine's printer settings (in the registry behind WIN.INI) back as they were: the default
    printer, the spooler switch and [ports]; the entries of the tests' own queues go."""

    def __init__(self) -> None:
        self.device = win_ini("windows", "device")
        self.spooler = win_ini("windows", "spooler")
        self.ports = {key.upper() for key in win_ini_keys("ports")}
        self.printers: list[str] = []

    def restore(self) -> None:
        set_win_ini("windows", "device", self.device)
        set_win_ini("windows", "spooler", self.spooler)
        for key in win_ini_keys("ports"):
            if key.upper() not in self.ports:
                set_win_ini("ports", key, None)
        for name in self.printers:
            set_win_ini("PrinterPorts", name, None)
            set_win_ini("devices", name, None)
