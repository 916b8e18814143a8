"""The icon's system menu under Wine: MENU's entries in the menu of the running icon, and what
choosing an entry, Help, About and Close does, chosen from outside (WM_SYSCOMMAND) and once with
the mouse through the real menu. The menu's items are read through the menu probe of the test
build (zemok-test.exe with menus.MENU_PROBE_ENV): Wine lets no other process read a menu."""

import time
from pathlib import Path

import menus
from zemok_e2e import (
    ROOT, SC_CLOSE, WM_CLOSE, WM_SYSCOMMAND, HarnessError, ZemokTestCase, answer_box, find_windows, post, press, read_box,
    wait_gone, wait_window,
)

TRACE = "command:"  # the caption of the boxes TRACE shows
IDM_HELP, IDM_ABOUT, IDM_USER1, IDM_USER2 = 135, 137, 138, 139
SC_SIZE, SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE = 0xF000, 0xF010, 0xF020, 0xF030, 0xF120
MFT_RIGHTORDER = 0x2000  # what Win32 reads in the Windows 3.1 MF_SYSMENU bit
SCREENSHOTS = ROOT / "build" / "screenshots"


def wait_file(path: Path, timeout: float = 15.0) -> str:
    """The text of a file another program writes, once it is there and whole (ends with a line end)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if path.exists():
            text = path.read_bytes().decode("cp1252", "replace")
            if text.endswith("\n"):
                return text.strip()
        time.sleep(0.1)
    raise HarnessError(f"{path} was not written within {timeout} s")


class SystemMenuTest(ZemokTestCase):
    def start(self, name: str, lines: list[str], read_menu: bool = False):
        """zemok.exe as it ships runs the script; a test that reads the menu's items runs the test
        build with its menu probe."""
        script = self.work.write_script(name, lines)
        if read_menu:
            return self.zemok(script.win, env=menus.MENU_PROBE_ENV, test_build=True)
        return self.zemok(script.win)

    def close_icon(self, caption: str, run) -> None:
        post("ZemokOwn", caption, WM_SYSCOMMAND, SC_CLOSE)
        self.assertEqual(run.wait(), 106)  # closed before the script's end
        wait_gone("ZemokOwn", caption)

    def test_menu_lines_put_their_entries_between_the_separator_and_help(self):
        run = self.start("MENU.SCR", ["TRACE", "MENU Edit notepad.exe", "MENU \"Two words\" calc.exe",
                                      "MENU Three x.exe", "MENU Thr", "MENU", "REM end"], read_menu=True)
        views = []
        for _ in range(6):
            box = read_box(TRACE)
            views.append(menus.program_entries("MENU.SCR"))
            if box.text == "MENU Three x.exe":
                whole = menus.menu_items("MENU.SCR")
            press(TRACE)
        self.assertEqual(views, [
            ["Help", "About...."],
            ["Edit", "Help(grey)", "About...."],
            ["Edit", "Two words", "Help(grey)", "About...."],
            ["Edit", "Three", "Help(grey)", "About...."],
            ["Edit", "Help(grey)", "About...."],
            ["Help(grey)", "About...."],
        ])
        # The whole menu: of the system's items Move and Close stay (Wine adds its own "About
        # Wine" after them); the program's items come last, after a separator, by their ids.
        # None carries the right-to-left bit, with which Wine would not show it.
        ids = [item.id for item in whole]
        self.assertEqual(ids[:3], [SC_MOVE, 0, SC_CLOSE])
        self.assertEqual(ids[-5:], [0, IDM_USER1, IDM_USER2, IDM_HELP, IDM_ABOUT])
        self.assertFalse(set(ids) & {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        self.assertFalse([item for item in whole if item.state & MFT_RIGHTORDER])
        self.assertEqual(run.wait(), 0)

    def test_a_chosen_entry_starts_in_the_current_directory_and_is_not_waited_for(self):
        where = self.work.path / "WORK" / "where.txt"
        where.parent.mkdir()
        run = self.start("ENTRY.SCR", [
            "CD " + self.work.win + "\\WORK",
            "MENU Where cmd /c cd > where.txt",
            "MENU Edit notepad.exe",
            "WAITOPEN 60 Notepad",
            "TRACE",
            "REM opened",
            "TRACE OFF",
            "WAIT 60",
        ])
        self.addCleanup(self.close_notepads)
        wait_window("ZemokOwn", "ENTRY.SCR")
        post("ZemokOwn", "ENTRY.SCR", WM_SYSCOMMAND, IDM_USER1)
        self.assertEqual(wait_file(where).upper(), (self.work.win + "\\WORK").upper())
        post("ZemokOwn", "ENTRY.SCR", WM_SYSCOMMAND, IDM_USER2)
        # The script's own wait sees Notepad open and goes on while Notepad still runs: the
        # entry's start did not wait for it.
        self.assertEqual(answer_box(TRACE, timeout=30).text, "REM opened")
        self.assertTrue(find_windows("Notepad"))
        answer_box(TRACE)  # TRACE OFF
        self.close_icon("ENTRY.SCR", run)

    def close_notepads(self) -> None:
        for window in find_windows("Notepad"):
            post("Notepad", window.caption, WM_CLOSE)

    def test_help_with_a_missing_program_says_so_and_about_opens_the_about_box(self):
        run = self.start("HELP.SCR", ["SET $HELP=C:\\nowhere\\nohelp.exe", "WAIT 60"])
        wait_window("ZemokOwn", "HELP.SCR")
        post("ZemokOwn", "HELP.SCR", WM_SYSCOMMAND, IDM_HELP)
        box = answer_box("ERROR: HELP not found")
        self.assertEqual(box.text, "C:\\nowhere\\nohelp.exe")
        self.assertEqual(box.buttons, ["OK"])
        post("ZemokOwn", "HELP.SCR", WM_SYSCOMMAND, IDM_ABOUT)
        press("About  ZEMOK*", "Close")
        self.assertTrue(run.running())  # the script goes on waiting
        self.close_icon("HELP.SCR", run)

    def test_close_runs_close_and_the_program_ends_with_the_code_of_a_close(self):
        closed = self.work.path / "closed.txt"
        run = self.start("CLOSE.SCR", ["CD " + self.work.win, "SET $CLOSE=cmd /c echo closed> closed.txt",
                                       "TRACE", "REM box", "TRACE OFF", "WAIT 60"])
        # While a box of the program is open, the system ignores Close, and so does the program:
        # $CLOSE does not run and the script goes on.
        read_box(TRACE)
        post("ZemokOwn", "CLOSE.SCR", WM_SYSCOMMAND, SC_CLOSE)
        time.sleep(2)
        press(TRACE)
        self.assertEqual(answer_box(TRACE).text, "TRACE OFF")
        self.assertFalse(closed.exists())
        started = time.monotonic()
        self.close_icon("CLOSE.SCR", run)
        self.assertLess(time.monotonic() - started, 30)  # long before the WAIT 60 is over
        self.assertEqual(wait_file(closed), "closed")

    def test_an_entry_picked_with_the_mouse_in_the_real_menu_runs(self):
        picked = self.work.path / "picked.txt"
        run = self.start("BACKUP.SCR", ["CD " + self.work.win, "MENU 'Back up now' cmd /c echo picked> picked.txt",
                                        "WAIT 60"], read_menu=True)
        wait_window("ZemokOwn", "BACKUP.SCR")
        self.assertEqual(menus.program_entries("BACKUP.SCR"), ["Back up now", "Help(grey)", "About...."])
        # Every string item is as high as any other: the entry's height is what it adds to the
        # reference menu (the same menu without it); Help and About lie below it.
        with menus.menu_fixture("reference", menus.MF_STRING) as caption:
            reference = menus.system_menu_height(caption)
        popup = menus.open_system_menu("BACKUP.SCR")
        item = popup.height - reference
        self.assertGreater(item, 8, f"menu {popup}, reference height {reference}")
        x, y = (popup.left + popup.right) // 2, popup.bottom - 3 - item * 5 // 2
        menus.hover(x, y)
        time.sleep(0.5)  # the highlight follows the pointer
        menus.screenshot(SCREENSHOTS / "system-menu.png")
        menus.click(x, y)
        self.assertEqual(wait_file(picked), "picked")
        self.close_icon("BACKUP.SCR", run)

