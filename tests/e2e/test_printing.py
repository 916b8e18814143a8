"""End to end: PRINTER, PRINT and PLAY of zemok.exe under Wine, printing to a real print server.

Wine lists every CUPS queue as a printer. The tests make raw queues of their own (print_server)
whose jobs land byte for byte in a capture file, and PLAY's sound goes to ALSA's file plugin,
set up as the default sound device in a HOME of the test's own.
"""

from __future__ import annotations

import os
import struct
import time
import unittest

import pytest

import print_server
from messages import wait_until
from printer_settings import PrinterSettingsGuard, default_printer, set_win_ini, win_ini
from zemok_e2e import WM_CLOSE, HarnessError, Results, ZemokTestCase, post

def wave(samples: bytes, rate: int = 22050) -> bytes:
    """A mono 16-bit PCM WAV file of these samples."""
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(samples), b"WAVE", b"fmt ", 16, 1, 1, rate,
                         rate * 2, 2, 16, b"data", len(samples))
    return header + samples


def square_wave(seconds: float, rate: int = 22050) -> bytes:
    return b"".join(struct.pack("<h", 12000 if (i // 25) % 2 else -12000) for i in range(int(seconds * rate)))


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


# Alone, this test has always found its sound; beside the other workers' tests it twice found no
# sound reaching ALSA within 20 s (PLAY had given 0). The cause is not known, so it runs alone.
@pytest.mark.serial
class PlayCommandTest(PrintingTestCase):
    def sound_home(self, capture_name: str) -> tuple[dict[str, str], str]:
        """An environment whose HOME makes ALSA's file plugin the default sound device."""
        home = self.work.path / ("home-" + capture_name)
        home.mkdir()
        capture = self.work.path / capture_name
        (home / ".asoundrc").write_text(
            'pcm.!default {\n  type file\n  slave.pcm "null"\n'
            f'  file "{capture}"\n  format "raw"\n}}\n')
        return dict(os.environ, HOME=str(home)), capture

    def test_play_returns_at_once_and_the_sound_reaches_the_sound_system(self):
        long_sound = square_wave(30)
        self.work.write_bytes("LONG.WAV", wave(long_sound))
        self.work.write_bytes("NOTES.TXT", b"not a sound")
        env, capture = self.sound_home("long.raw")
        # The program stays while its sound starts: a program that ends at once may end before
        # the sound reaches ALSA, the more so on a loaded machine.
        script = self.work.write_script("T.SCR", [
            f"PLAY {self.work.win}\\LONG.WAV", self.level(),
            f"PLAY {self.work.win}\\NONE.WAV", self.level(),
            "PLAY", self.level(),
            f"PLAY {self.work.win}\\NOTES.TXT", self.level(),  # not a sound: still 0
            "WAIT 60"])
        started = time.monotonic()
        run = self.zemok(script.win, env=env)
        wait_until(lambda: len(self.results.values()) == 4, 15, "the four error levels")  # not 30 s
        self.assertEqual(self.results.values(), ["0", "2", "2", "0"])
        self.assertLess(time.monotonic() - started, 15, "PLAY waited for the 30-second sound")
        wait_until(capture.exists, 20, "the sound reaching ALSA")
        run.kill()

        tone = square_wave(0.5)
        self.work.write_bytes("TONE.WAV", wave(tone))
        env, capture = self.sound_home("tone.raw")
        self.results = Results()
        self.run_script([f"PLAY {self.work.win}\\TONE.WAV", "WAIT 3"], env=env)
        self.assertIn(tone, capture.read_bytes())


if __name__ == "__main__":
    unittest.main()
