"""What the end-to-end tests of the example scripts (tests/e2e/test_example_*.py) share: where the
examples are, how to read the INI files they leave, a print queue of the test's own as the default
printer, and a user's answers to their dialogs."""

from __future__ import annotations

import re
from pathlib import Path
import subprocess
import time
import unittest

import pytest

import print_server
from leftovers import NOTEPAD
from messages import press_keys, type_text, wait_until
from printer_settings import PrinterSettingsGuard
from zemok_e2e import (
    ROOT, ZemokTestCase, find_windows, ini_file, ini_sections, wait_gone, wait_window, window_rect, wineprefix,
)

EXAMPLES = ROOT / "examples"
SCREEN = (1024, 768)  # the virtual desktop of the test prefix


def windows_ini(name: str, section: str) -> dict[str, str]:
    """The keys and values of a section (named in any letter case) of NAME.INI in the Windows
    directory; nothing when there is no such file or section."""
    sections = ini_sections(ini_file(wineprefix() / "drive_c" / "windows", name + ".INI"))
    return next((dict(keys) for found, keys in sections.items() if found.lower() == section.lower()), {})


def expanded(packed: Path) -> bytes:
    """A file compressed for a setup disk, expanded by mscompress's own msexpand: what COPY must
    make of it."""
    with open(packed, "rb") as source:
        return subprocess.run(["msexpand"], stdin=source, capture_output=True, check=True).stdout


def cups_default() -> str | None:
    shown = subprocess.run(["lpstat", "-d"], capture_output=True, text=True).stdout
    found = re.search(r"system default destination: (\S+)", shown)
    return found.group(1) if found else None


# The print server and its default queue belong to the whole machine.
@pytest.mark.root
@pytest.mark.print_server
class PrinterExampleTestCase(ZemokTestCase):
    """A print queue of its own whose jobs land in capture.bin, made the print server's default:
    Wine makes that queue the default printer whenever a program loads its spooler."""

    server: print_server.PrintServer | None = None

    @classmethod
    def setUpClass(cls) -> None:
        reason = print_server.unusable_reason()
        if reason:
            raise unittest.SkipTest(reason)
        cls.server = print_server.PrintServer.start()

    @classmethod
    def tearDownClass(cls) -> None:
        if cls.server:
            cls.server.stop()

    def setUp(self) -> None:
        super().setUp()
        guard = PrinterSettingsGuard()
        self.addCleanup(guard.restore)
        self.queue = self.server.capture_queue(self.work.path / "capture.bin")
        self.addCleanup(self.queue.remove)
        guard.printers.append(self.queue.name)
        before = cups_default()
        if before:
            self.addCleanup(subprocess.run, ["lpadmin", "-d", before], capture_output=True)
        subprocess.run(["lpadmin", "-d", self.queue.name], capture_output=True, check=True)


def replace_answer(text: str) -> None:
    """Types the answer into the question's edit field in place of what it was filled with."""
    press_keys("End", *["BackSpace"] * 40)
    type_text(text)


def dialog_closed(caption: str) -> None:
    wait_until(lambda: not [w for w in find_windows("#32770", caption) if w.visible], what=f"{caption!r} closing")


def notepad_example_shows(test: ZemokTestCase, zemok_run, text_file: str, seconds: int) -> None:
    """Checks a run of notepad.scr on TODAY.TXT: Notepad comes up with the file, on the left half of
    the screen, and is closed by the script once the seconds are up, after which the script ends."""
    window = wait_window(NOTEPAD, text_file, 20)
    started = time.monotonic()
    half = SCREEN[0] // 10 * 50 // 10  # 50 % of the width, as ZEMOK scales it
    deadline = started + 5
    while window_rect(window.caption) != (0, 0, half, SCREEN[1] // 10 * 100 // 10):
        test.assertLess(time.monotonic(), deadline, f"Notepad not placed: {window_rect(window.caption)}")
        time.sleep(0.2)
    test.assertTrue(zemok_run.running(), "the script ended before its time was up")
    wait_gone(NOTEPAD, text_file, seconds + 15)
    test.assertGreaterEqual(time.monotonic() - started, seconds - 1, "Notepad was closed too early")
    test.assertEqual(zemok_run.wait(15), 0, zemok_run.logs())
