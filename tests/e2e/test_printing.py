"""End to end: PRINTER and PRINT of zemok.exe under Wine, printing to a real print server.

Wine lists every CUPS queue as a printer. The tests make raw queues of their own (print_server)
whose jobs land byte for byte in a capture file.
"""

from __future__ import annotations

import time
import unittest

import pytest

import print_server
from printer_settings import PrinterSettingsGuard, default_printer, set_win_ini, win_ini
from zemok_e2e import WM_CLOSE, HarnessError, Results, ZemokTestCase, post

PCL_JOB = (b"\x1bE\x1b&l0O\x1b(s0p12h10v0s0b3T ZEMOK prints PCL\r\n" + bytes(range(256)) * 12
           + b"\x0c\x1bE")
POSTSCRIPT_JOB = (b"%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n/Helvetica findfont 24 scalefont setfont\n"
                  b"72 720 moveto (ZEMOK prints PostScript) show\nshowpage\n%%EOF\n")


SERVER: print_server.PrintServer | None = None


def setUpModule() -> None:
    global SERVER
    reason = print_server.unusable_reason()
    if reason:
        raise unittest.SkipTest(reason)
    SERVER = print_server.PrintServer.start()


def tearDownModule() -> None:
    if SERVER:
        SERVER.stop()


# The print server and its default queue belong to the whole machine.
@pytest.mark.root
@pytest.mark.print_server
class PrintingTestCase(ZemokTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.server = SERVER
        self.guard = PrinterSettingsGuard()
        self.addCleanup(self.guard.restore)
        self.queue = self.server.capture_queue(self.work.path / "capture.bin")
        self.addCleanup(self.queue.remove)
        self.guard.printers.append(self.queue.name)
        # PRINTER finds the queue by a part of its name, in any letter case.
        self.queue_part = self.queue.name[len("Zemok"):].lower()

        self.results = Results()

    def level(self) -> str:
        """A script line that records the error level the line before left."""
        return self.results.line("%$ERRORLEVEL%")

    def run_script(self, lines: list[str], env: dict[str, str] | None = None, timeout: float = 30) -> list[str]:
        """Runs the script; the error levels its level() lines recorded, in order."""
        script = self.work.write_script("T.SCR", lines)
        run = self.zemok(script.win, env=env)
        self.assertEqual(run.wait(timeout), 0, run.logs())
        return self.results.values()


class PrinterCommandTest(PrintingTestCase):
    def printer_while_running(self, part: str) -> tuple[str, str | None, str | None, str | None, str | None]:
        """Runs PRINTER 1 part; what it left, read while zemok.exe still runs: its error level,
        the default printer, [windows] device, and the printer's [devices] and [PrinterPorts]."""
        self.results = Results()
        script = self.work.write_script("PRINTER.SCR", [f"PRINTER 1 {part}", self.level(), "WAIT 60"])
        run = self.zemok(script.win)
        deadline = time.monotonic() + 20
        while not self.results.values():
            if not run.running() or time.monotonic() > deadline:
                raise HarnessError(f"PRINTER did not finish\n{run.logs()}")
            time.sleep(0.1)
        device = win_ini("windows", "device")
        name = (device or "").split(",")[0]
        seen = (self.results.values()[0], default_printer(), device, win_ini("devices", name),
                win_ini("PrinterPorts", name))
        post("ZemokOwn", "PRINTER.SCR", WM_CLOSE)
        self.assertEqual(run.wait(), 106, run.logs())  # closed before the script's end
        return seen

    def test_printer_makes_a_queue_installed_a_moment_ago_the_default_printer(self):
        # Wine makes the print server's default (or first) queue the default printer whenever a
        # program loads its spooler while no other program has it loaded, so there are two queues,
        # PRINTER picks each in turn, and what it left is read while zemok.exe still runs.
        other = self.server.capture_queue(self.work.path / "other.bin")
        self.addCleanup(other.remove)
        self.guard.printers.append(other.name)
        for queue in (other, self.queue):
            level, default, device, devices, ports = self.printer_while_running(queue.name[len("Zemok"):].lower())
            name = queue.name.upper()
            driver = (devices or "").split(",")[0]
            self.assertTrue(driver, devices)
            self.assertEqual((level, default), ("0", name))
            self.assertEqual(device, f"{name},{driver},LPT1:")
            self.assertEqual(devices, f"{driver},LPT1:")
            self.assertEqual(ports, f"{driver},LPT1:,40,90")


class PrintCommandTest(PrintingTestCase):
    def test_print_sends_pcl_and_postscript_unchanged_and_switches_spooling_on(self):
        self.work.write_bytes("JOB.PCL", PCL_JOB)
        self.work.write_bytes("JOB.PS", POSTSCRIPT_JOB)
        set_win_ini("windows", "spooler", "NO")
        levels = self.run_script([
            f"PRINTER 1 {self.queue_part}",
            f"PRINT {self.work.win}\\JOB.PCL", self.level(),
            f"PRINT {self.work.win}\\JOB.PS", self.level(),
        ])
        self.assertEqual(levels, ["0", "0"])
        # One job after the other, each byte for byte as the file holds it.
        self.assertEqual(self.queue.wait_for_bytes(len(PCL_JOB) + len(POSTSCRIPT_JOB)), PCL_JOB + POSTSCRIPT_JOB)
        self.assertEqual(win_ini("windows", "spooler"), "YES")

    def test_failures_give_2_and_print_nothing(self):
        self.work.write_bytes("JOB.PCL", PCL_JOB)
        levels = self.run_script([
            f"PRINTER 1 {self.queue_part}",
            f"PRINT {self.work.win}\\NONE.PCL", self.level(),  # a missing file
            "PRINT", self.level(),
            f"PRINTER 0 {self.queue_part}", self.level(),
            "PRINTER 2 ZemokNoSuchPrinterAnywhere", self.level(),
            "SET WIN|windows|device=ZemokNoSuchPrinter,winspool,LPT1:",
            f"PRINT {self.work.win}\\JOB.PCL", self.level(),  # the spooler refuses an unknown printer
        ])
        self.assertEqual(levels, ["2", "2", "2", "2", "2"])
        time.sleep(1)
        self.assertEqual(self.queue.pending_jobs(), [])
        self.assertEqual(self.queue.captured(), b"")


if __name__ == "__main__":
    unittest.main()
