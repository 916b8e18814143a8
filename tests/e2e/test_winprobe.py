"""winprobe, the window helper every other test leans on, against probefixture, a program whose
behaviour is known: if these fail, the failures of the other tests say nothing about zemok.exe."""

import time

import zemok_e2e
from zemok_e2e import (
    DESKTOP_CLASSES,
    WINPROBE,
    WM_CLOSE,
    ZemokTestCase,
    drop_files,
    post,
    press,
    read_box,
    wait_window,
    window_rect,
    windows_path,
)


class WinprobeTest(ZemokTestCase):
    def test_run_passes_the_command_line_unchanged_and_returns_the_exit_code(self):
        fixture = windows_path(WINPROBE.with_name("probefixture.exe"))
        line = f'"{fixture}" cmdline  two  blanks "a quoted" \\"back\\slash\\" %PATH%'
        run = self.exact(line)
        box = read_box("cmdline")
        self.assertEqual((box.text, box.buttons), (line, ["OK"]))
        press("cmdline", "OK")
        self.assertEqual(run.wait(), 1)  # IDOK

    def test_press_picks_the_named_button(self):
        for button, answer in (("No", 7), ("yes", 6)):  # IDNO, IDYES; letter case does not count
            with self.subTest(button):
                run = self.tool("probefixture", "yesno")
                box = read_box("question")
                self.assertEqual((box.text, box.buttons), ("Go on?", ["Yes", "No"]))
                press("question", button)
                self.assertEqual(run.wait(), answer)

    def test_a_caption_with_backslashes_and_blanks_reaches_the_probe_unchanged(self):
        # Requests to the probe are escaped; "\t" and "\n" in a path must stay what they are.
        caption = "C:\\tmp\\new  box\\"
        run = self.tool("probefixture", "titled", caption)
        self.assertEqual(read_box(caption).caption, caption)
        press(caption, "OK")
        self.assertEqual(run.wait(), 1)  # IDOK

    def test_dropped_files_reach_another_programs_window(self):
        run = self.tool("probefixture", "droptarget")
        wait_window("ProbeFixture", "drop here")
        self.assertEqual(window_rect("drop here"), (10, 10, 310, 210))
        names = ["C:\\one.txt", "Z:\\tmp\\two words.txt"]
        drop_files("drop here", *names)
        box = read_box("dropped")
        self.assertEqual(box.text.split("\n"), names)
        press("dropped", "OK")
        post("ProbeFixture", "drop here", WM_CLOSE)
        self.assertEqual(run.wait(), 3)

    def test_follows_the_desktop_when_wine_makes_it_anew(self):
        # Wine's window manager gone (as when Wine closes a desktop it takes to be unused): the
        # programs started after that are on a new desktop, and the probe must see them there.
        managers = {w.pid for w in zemok_e2e.list_windows() if w.cls in DESKTOP_CLASSES}
        self.assertTrue(managers)
        for pid in managers:
            zemok_e2e.probe("kill", str(pid))
        time.sleep(1)
        script = self.work.write_script("T.SCR", ["WAIT 30"])
        run = self.zemok(script.win)
        wait_window("ZemokOwn", "T.SCR")
        post("ZemokOwn", "T.SCR", WM_CLOSE)
        self.assertEqual(run.wait(), 106, run.logs())  # closed before the script's end
        self.assertFalse(managers & {w.pid for w in zemok_e2e.list_windows() if w.cls in DESKTOP_CLASSES})
