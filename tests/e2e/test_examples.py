"""The example scripts of examples/, run end to end under Wine as a user would start them, with
what they do checked from outside: the windows they open, place and close, the files and INI
values they leave."""

from __future__ import annotations

import re
import shutil
import subprocess
import threading
import time
import unittest

import menus
import print_server
from leftovers import NOTEPAD, close_notepads
from messages import press_keys, read_dialog, type_text, wait_until
from test_printing import PrinterSettingsGuard, win_ini
from zemok_e2e import (
    ROOT, SC_CLOSE, WM_CLOSE, WM_SYSCOMMAND, ZemokTestCase, find_windows, post, ini_file, ini_sections, linux_path, wait_gone, wait_window, window_rect,
    windows_path, wineprefix,
)

EXAMPLES = ROOT / "examples"
SCREEN = (1024, 768)  # the virtual desktop of the test prefix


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


class NotepadExampleTest(ZemokTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.addCleanup(close_notepads)

    def test_shows_the_file_placed_on_the_left_half_and_closes_it_after_the_time(self):
        today = self.work.write_bytes("TODAY.TXT", b"The news of the day.\r\n")
        run = self.zemok(windows_path(EXAMPLES / "notepad.scr"), today.win, "3")
        notepad_example_shows(self, run, "TODAY.TXT", 3)

    def test_without_a_file_to_show_it_starts_nothing(self):
        for args in ([], [self.work.win + "\\MISSING.TXT"]):
            run = self.zemok(windows_path(EXAMPLES / "notepad.scr"), *args)
            self.assertEqual(run.wait(), 0, run.logs())
            self.assertEqual(find_windows(NOTEPAD), [], args)


def windows_ini(name: str, section: str) -> dict[str, str]:
    """The keys and values of a section (named in any letter case) of NAME.INI in the Windows
    directory; nothing when there is no such file or section."""
    sections = ini_sections(ini_file(wineprefix() / "drive_c" / "windows", name + ".INI"))
    return next((dict(keys) for found, keys in sections.items() if found.lower() == section.lower()), {})


def cups_default() -> str | None:
    shown = subprocess.run(["lpstat", "-d"], capture_output=True, text=True).stdout
    found = re.search(r"system default destination: (\S+)", shown)
    return found.group(1) if found else None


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


class WatcherExampleTest(PrinterExampleTestCase):
    def watch(self, *args: str):
        return self.zemok(windows_path(EXAMPLES / "watcher.scr"), *args)

    def test_prints_the_file_once_it_arrives_and_renames_it(self):
        report = self.work.file("DAILY.PCL")
        job = b"\x1bE Daily report\r\n" + bytes(range(256)) + b"\x0c\x1bE"
        run = self.watch(report.win, "2", "10")
        # The report arrives while the script waits between two looks.
        arrive = threading.Timer(3, report.path.write_bytes, [job])
        arrive.start()
        self.addCleanup(arrive.cancel)
        self.assertEqual(run.wait(40), 0, run.logs())
        self.assertEqual(self.queue.wait_for_bytes(len(job)), job)
        self.assertFalse(report.path.exists())
        self.assertEqual((self.work.path / "DAILY.OLD").read_bytes(), job)
        result = windows_ini("WATCHER", "Watcher")
        self.assertEqual((result["Result"], result["File"].upper()), ("printed", report.win.upper()))
        self.assertGreaterEqual(int(result["Tries"]), 2)  # it had to look again

    def test_gives_up_after_its_tries_and_prints_nothing(self):
        report = self.work.file("NEVER.PCL")
        started = time.monotonic()
        run = self.watch(report.win, "2", "3")
        self.assertEqual(run.wait(40), 0, run.logs())
        self.assertGreaterEqual(time.monotonic() - started, 4)  # two waits between three looks
        result = windows_ini("WATCHER", "Watcher")
        self.assertEqual((result["Result"], result["Tries"]), ("timed out", "3"))
        time.sleep(1)
        self.assertEqual(self.queue.captured(), b"")



def replace_answer(text: str) -> None:
    """Types the answer into the question's edit field in place of what it was filled with."""
    press_keys("End", *["BackSpace"] * 40)
    type_text(text)


def dialog_closed(caption: str) -> None:
    wait_until(lambda: not [w for w in find_windows("#32770", caption) if w.visible], what=f"{caption!r} closing")


class LogonExampleTest(PrinterExampleTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.printer_part = self.queue.name[len("Zemok"):].lower()  # PRINTER matches in any case

    def logon(self):
        return self.zemok(windows_path(EXAMPLES / "logon.scr"), "\\\\NOSERVER\\USERS", self.printer_part)

    def greeting(self) -> list[str]:
        """The lines of the greeting, read while it is up, and the default printer then; the greeting
        is closed with Enter."""
        lines = read_dialog("Good morning", timeout=30).lines
        # Read while zemok.exe still runs: Wine resets the default printer when a program loads
        # the spooler alone.
        self.assertEqual(win_ini("windows", "device").split(",")[::2], [self.queue.name.upper(), "LPT1:"])
        press_keys("Return")
        return lines

    def test_first_logon_asks_and_keeps_the_answers_and_falls_back_without_a_network(self):
        run = self.logon()
        read_dialog("Welcome", timeout=30)
        replace_answer("Anna Meier")
        wait_until(lambda: read_dialog("Welcome").edit_text == "Anna Meier", what="the typed name")
        press_keys("Return")
        dialog_closed("Welcome")
        read_dialog("Backups")
        press_keys("w")
        greeting = self.greeting()
        self.assertEqual(run.wait(), 0, run.logs())
        user = windows_ini("LOGON", "User")
        home = linux_path(user["Home"])
        self.addCleanup(shutil.rmtree, home, True)
        self.assertTrue(home.is_dir())  # no network here: the local folder
        self.assertTrue(user["Home"].upper().endswith("\\HOME"), user["Home"])
        self.assertEqual((user["Name"], user["Backup"], user["Printer"]),
                         ("Anna Meier", "weekly", self.queue.name.upper()))
        self.assertEqual(greeting[0], "Good morning, Anna Meier.")

        # The next logon knows the user: no questions, only the greeting, the answers kept.
        first = user["Last logon"]
        time.sleep(1)
        run = self.logon()
        greeting = self.greeting()
        self.assertFalse(find_windows("#32770", "Welcome"))
        self.assertEqual(run.wait(), 0, run.logs())
        user = windows_ini("LOGON", "User")
        self.assertEqual((user["Name"], user["Backup"]), ("Anna Meier", "weekly"))
        self.assertNotEqual(user["Last logon"], first)
        self.assertEqual(greeting[0], "Good morning, Anna Meier.")


class InstallExampleTest(ZemokTestCase):
    PROGRAM = b"MZ Notes, the program\r\n" + bytes(range(256)) * 8
    README = b"Notes 1.0\r\n\r\nRead me first.\r\n" * 20

    def setUp(self) -> None:
        super().setUp()
        # The setup disk: the installer and the compressed files beside it.
        disk = self.work.path / "DISK"
        disk.mkdir()
        (disk / "INSTALL.SCR").write_bytes((EXAMPLES / "install.scr").read_bytes())
        for name, data in (("NOTES.EXE", self.PROGRAM), ("README.TXT", self.README)):
            (disk / name).write_bytes(data)
            subprocess.run(["mscompress", str(disk / name)], check=True, capture_output=True)
            (disk / name).unlink()
            # mscompress appends its "_"; a setup disk's files have it in place of the last letter
            (disk / (name + "_")).rename(disk / (name[:-1] + "_"))
        self.installer = self.work.win + "\\DISK\\INSTALL.SCR"
        self.suggested = self.work.win + "\\NOTES"

    def test_installs_in_the_directory_typed_and_expands_the_files(self):
        run = self.zemok(self.installer, self.suggested)
        self.assertEqual(read_dialog("Install Notes: where", timeout=30).edit_text, self.suggested.upper())
        press_keys("End")
        type_text("2")  # NOTES2
        press_keys("Return")
        dialog_closed("Install Notes: where")
        target = self.work.path / "NOTES2"
        self.assertIn(self.suggested.upper() + "2", read_dialog("Install Notes: ready?").lines[0])
        self.assertFalse(target.exists())  # nothing before the choice
        press_keys("y")
        self.assertEqual(read_dialog("Install Notes: done", timeout=30).lines[0],
                         f"Notes is installed in {self.suggested.upper()}2.")
        press_keys("Return")
        self.assertEqual(run.wait(), 0, run.logs())
        self.assertEqual((target / "NOTES.EXE").read_bytes(), self.PROGRAM)
        self.assertEqual((target / "DOCS" / "README.TXT").read_bytes(), self.README)
        self.assertEqual(windows_ini("NOTES", "Setup")["Directory"], self.suggested.upper() + "2")

    def test_no_to_the_question_installs_nothing(self):
        for key in ("n", "Escape"):
            with self.subTest(key=key):
                run = self.zemok(self.installer, self.suggested)
                read_dialog("Install Notes: where", timeout=30)
                press_keys("Return")
                dialog_closed("Install Notes: where")
                read_dialog("Install Notes: ready?")
                press_keys(key)
                self.assertEqual(run.wait(), 0, run.logs())
                self.assertFalse((self.work.path / "NOTES").exists())
                self.assertEqual(windows_ini("NOTES", "Setup"), {})

    def test_a_missing_file_on_the_disk_is_reported_and_not_recorded(self):
        (self.work.path / "DISK" / "README.TX_").unlink()
        run = self.zemok(self.installer, self.suggested)
        read_dialog("Install Notes: where", timeout=30)
        press_keys("Return")
        dialog_closed("Install Notes: where")
        read_dialog("Install Notes: ready?")
        press_keys("y")
        failed = read_dialog("Install Notes: failed", timeout=30).lines
        self.assertEqual(failed[0], f"A file could not be copied from {self.work.win.upper()}\\DISK\\ (error level 2).")
        press_keys("Return")
        self.assertEqual(run.wait(), 0, run.logs())
        self.assertEqual((self.work.path / "NOTES" / "NOTES.EXE").read_bytes(), self.PROGRAM)
        self.assertEqual(windows_ini("NOTES", "Setup"), {})


class LauncherExampleTest(ZemokTestCase):
    IDM_USER1, IDM_USER2 = 138, 139  # the script's two entries in the icon's menu

    def setUp(self) -> None:
        super().setUp()
        self.addCleanup(close_notepads)
        self.addCleanup(self.close_explorers)

    def close_explorers(self) -> None:
        for window in find_windows("ExplorerWClass"):
            post("ExplorerWClass", window.caption, WM_CLOSE)

    def test_entries_and_close(self):
        # Its two entries start their programs, and Close backs the notes up. (A short test name:
        # the work directory is named after it, and an entry's command line holds 80 characters.)
        notes = self.work.write_bytes("NOTES.TXT", b"Call the printer man.\r\n")
        run = self.zemok(windows_path(EXAMPLES / "launcher.scr"), self.work.win, env=menus.MENU_PROBE_ENV)
        wait_window("ZemokOwn", "Launcher", 20)
        wait_until(lambda: menus.program_entries("Launcher")[:2] == ["Notes", "Folder"], what="the entries")
        self.assertEqual(menus.program_entries("Launcher"), ["Notes", "Folder", "Help(grey)", "About...."])
        post("ZemokOwn", "Launcher", WM_SYSCOMMAND, self.IDM_USER1)
        wait_window(NOTEPAD, "NOTES.TXT", 20)
        post("ZemokOwn", "Launcher", WM_SYSCOMMAND, self.IDM_USER2)
        wait_window("ExplorerWClass", self.work.path.name, 20)
        self.assertTrue(run.running())  # the entries are not waited for, and the launcher stays
        self.assertFalse((self.work.path / "NOTES.BAK").exists())
        post("ZemokOwn", "Launcher", WM_SYSCOMMAND, SC_CLOSE)
        self.assertEqual(run.wait(), 0, run.logs())
        wait_until(lambda: (self.work.path / "NOTES.BAK").exists(), timeout=15, what="NOTES.BAK")
        wait_until(lambda: (self.work.path / "NOTES.BAK").read_bytes() == notes.path.read_bytes(), what="the copy")


if __name__ == "__main__":
    unittest.main()
