"""Programs, waits and windows: zemok.exe starting Wine's own Notepad, waiting for it and acting
on its window, as a user would see it. TRACE boxes show how far a script got and its error
levels ("REM 0" after a command that set 0)."""

import os
import time
from pathlib import Path

from processes import cpu_ticks, unix_pids_of
from zemok_e2e import (
    SC_CLOSE, WM_CLOSE, WM_QUIT, WM_SYSCOMMAND, HarnessError, WineProcess, ZemokTestCase, answer_box,
    drop_files, find_windows, post, press_box, probe, read_box, wait_gone, wait_window, window_rect,
)

TRACE = "command:"  # the caption of the boxes TRACE shows
NOTEPAD = "Notepad"  # Wine's Notepad: window class and a piece of its caption


def no_box_for(seconds: float) -> bool:
    """True when no TRACE box appears within that time."""
    rc, _ = probe("msgbox", TRACE, int(seconds * 1000), wait_ms=int(seconds * 1000))
    return rc != 0


class NotepadTestCase(ZemokTestCase):
    """Every Notepad the test leaves behind is closed from outside at the end."""

    def setUp(self) -> None:
        super().setUp()
        self.addCleanup(self._close_notepads)

    def _close_notepads(self) -> None:
        for window in find_windows(NOTEPAD):
            try:
                post(NOTEPAD, window.caption, WM_CLOSE)
                wait_gone(NOTEPAD, "", 10)
            except HarnessError:
                pass

    def start_notepad_outside(self) -> WineProcess:
        notepad = WineProcess(Path("notepad.exe"), [], "notepad")
        self.addCleanup(notepad.kill)
        return notepad


class ProgramWaitTest(NotepadTestCase):
    def test_run_returns_only_after_notepad_was_closed_from_outside(self):
        script = self.work.write_script("RUN.SCR", ["TRACE", "RUN notepad.exe", "REM %$ERRORLEVEL%"])
        run = self.zemok(script.win)
        self.assertEqual(answer_box(TRACE).text, "RUN notepad.exe")
        wait_window(NOTEPAD, "", 20)
        self.assertTrue(no_box_for(3), "the script went on while Notepad was still open")
        post(NOTEPAD, "", WM_CLOSE)
        self.assertEqual(answer_box(TRACE, timeout=10).text, "REM 0")
        self.assertEqual(run.wait(), 0)

    def test_a_missing_program_gives_error_level_2(self):
        script = self.work.write_script(
            "MISSING.SCR", ["no-such-program.exe", "TRACE", "REM %$ERRORLEVEL%", "RUN ICON nothere.exe",
                            "REM %$ERRORLEVEL%"])
        run = self.zemok(script.win)
        texts = [box.text for box in run.collect_boxes(TRACE)]
        self.assertEqual(texts, ["REM 2", "RUN ICON nothere.exe", "REM 2"])
        self.assertEqual(run.wait(), 0)


class WindowWaitTest(NotepadTestCase):
    def test_waitopen_sees_notepad_appear_and_sleeps_while_it_waits(self):
        script = self.work.write_script("OPEN.SCR", ["WAITOPEN 120 Notepad", "TRACE", "REM %$ERRORLEVEL%"])
        run = self.zemok(script.win)
        wait_window("ZemokOwn", "OPEN.SCR", 20)
        time.sleep(1)
        pids = unix_pids_of(script.win)  # the work directory's name is unique
        self.assertTrue(pids, "no Linux process found for zemok.exe")
        before = {pid: cpu_ticks(pid) for pid in pids}
        started = time.monotonic()
        time.sleep(10)
        used = sum(cpu_ticks(pid) - before[pid] for pid in pids) / os.sysconf("SC_CLK_TCK")
        elapsed = time.monotonic() - started
        print(f"\nzemok.exe waiting for a window: {used:.2f} s of processor time in {elapsed:.1f} s"
              f" ({100 * used / elapsed:.1f} %)", flush=True)
        self.assertLess(used / elapsed, 0.05)
        self.assertTrue(run.running())
        self.start_notepad_outside()
        self.assertEqual(answer_box(TRACE, timeout=20).text, "REM 0")
        self.assertEqual(run.wait(), 0)

    def test_show_moves_and_sizes_notepad_then_close_and_waitclose_see_it_go(self):
        script = self.work.write_script("SHOW.SCR", [
            "WAIT OFF", "RUN notepad.exe", "WAITOPEN 20 Notepad",
            "SHOW 25:25:50:50 Notepad", "TRACE", "REM shown %$ERRORLEVEL%",
            "TRACE OFF", "SHOW ICON Notepad", "SHOW Notepad", "SHOW", "CLOSE Notepad",
            "WAITCLOSE 20 Notepad", "TRACE", "REM closed %$ERRORLEVEL%"])
        run = self.zemok(script.win)
        self.assertEqual(answer_box(TRACE, timeout=30).text, "REM shown 0")
        # 1024 x 768: a tenth is 102 x 76 pixels; 25 % is 255 x 190, 50 % is 510 x 380.
        self.assertEqual(window_rect(NOTEPAD), (255, 190, 255 + 510, 190 + 380))
        self.assertEqual(answer_box(TRACE, timeout=30).text, "TRACE OFF")
        # CLOSE asks Notepad to close and goes on: WAITCLOSE waits for it (0), or finds it gone
        # already (2, nothing to wait for), as on a loaded machine.
        self.assertIn(answer_box(TRACE, timeout=30).text, ("REM closed 0", "REM closed 2"))
        self.assertEqual(find_windows(NOTEPAD), [])
        self.assertEqual(run.wait(), 0)

    def test_waitopen_times_out_with_error_level_3(self):
        script = self.work.write_script("LATE.SCR", ["WAITOPEN 2 No Such Window", "TRACE", "REM %$ERRORLEVEL%"])
        started = time.monotonic()
        run = self.zemok(script.win)
        self.assertEqual(answer_box(TRACE, timeout=20).text, "REM 3")
        self.assertGreater(time.monotonic() - started, 2)
        self.assertEqual(run.wait(), 0)


class WaitEndsTest(ZemokTestCase):
    def test_wait_2_sleeps_about_two_seconds(self):
        script = self.work.write_script("SLEEP.SCR", ["TRACE", "WAIT 2", "REM after"])
        run = self.zemok(script.win)
        box = read_box(TRACE, timeout=20)
        self.assertEqual(box.text, "WAIT 2")
        # The wait begins once the box is pressed; the press returns only once the box is gone,
        # which on a busy machine can be a good part of a second later.
        started = time.monotonic()
        press_box(box, timeout=20)
        self.assertEqual(answer_box(TRACE, timeout=20).text, "REM after")
        self.assertGreater(time.monotonic() - started, 1.8)  # the box is read a moment after it opened
        self.assertLess(time.monotonic() - started, 8)
        self.assertEqual(run.wait(), 0)

    def test_wm_quit_during_wait_0_ends_zemok_with_its_code(self):
        script = self.work.write_script("QUIT.SCR", ["WAIT 0", "TRACE", "REM never"])
        run = self.zemok(script.win)
        wait_window("ZemokOwn", "QUIT.SCR", 20)
        post("ZemokOwn", "QUIT.SCR", WM_QUIT, 7)
        self.assertEqual(run.wait(), 7)

    def test_close_from_the_system_menu_ends_a_window_wait(self):
        script = self.work.write_script("SYSCLOSE.SCR", ["WAITOPEN No Such Window", "TRACE", "REM never"])
        run = self.zemok(script.win)
        wait_window("ZemokOwn", "SYSCLOSE.SCR", 20)
        post("ZemokOwn", "SYSCLOSE.SCR", WM_SYSCOMMAND, SC_CLOSE)
        self.assertEqual(run.wait(), 106)  # closed before the script's end

    def test_close_of_another_copy_tells_it_to_quit(self):
        waiting = self.work.write_script("WAITER.SCR", ["WAIT 0"])
        closer = self.work.write_script("CLOSER.SCR", ["CLOSE WAITER.SCR", "TRACE", "REM %$ERRORLEVEL%"])
        first = self.zemok(waiting.win)
        wait_window("ZemokOwn", "WAITER.SCR", 20)
        second = self.zemok(closer.win)
        self.assertEqual(answer_box(TRACE, timeout=20).text, "REM 0")
        self.assertEqual(first.wait(), 0)
        self.assertEqual(second.wait(), 0)

    def test_wait_drop_takes_the_dropped_file(self):
        script = self.work.write_script("DROP.SCR", ["WAIT DROP", "TRACE", "REM %$DROP%"])
        dropped = self.work.write_bytes("REPORT.TXT", b"x")
        run = self.zemok(script.win)
        wait_window("ZemokOwn", "DROP.SCR", 20)
        time.sleep(1)
        drop_files("DROP.SCR", dropped.win)
        self.assertEqual(answer_box(TRACE, timeout=20).text, "REM " + dropped.win)
        self.assertEqual(run.wait(), 0)


class OwnWindowTest(ZemokTestCase):
    def test_icon_label_and_font_set_their_error_levels(self):
        text = self.work.write_bytes("PLAIN.TXT", b"no icon here")
        script = self.work.write_script("ICON.SCR", [
            "TRACE", "ICON info", "REM %$ERRORLEVEL%", "ICON C:\\windows\\notepad.exe", "REM %$ERRORLEVEL%",
            "ICON " + text.win, "REM %$ERRORLEVEL%", "ICON C:\\nothere.ico", "REM %$ERRORLEVEL%",
            "ICON", "REM %$ERRORLEVEL%", "FONT FIX", "LABEL Busy working", "SHOW ICON Busy work",
            "REM %$ERRORLEVEL%"])
        run = self.zemok(script.win)
        texts = [box.text for box in run.collect_boxes(TRACE, timeout=20)]
        levels = [t for t in texts if t.startswith("REM ")]
        self.assertEqual(levels, ["REM 0", "REM 0", "REM 3", "REM 2", "REM 0", "REM 0"])
        self.assertEqual(run.wait(), 0)

    def test_label_caption_is_what_other_programs_see(self):
        script = self.work.write_script("LABEL.SCR", ["LABEL Nightly backup", "WAIT 0"])
        run = self.zemok(script.win)
        window = wait_window("ZemokOwn", "Nightly backup", 20)
        self.assertEqual(window.caption, "Nightly backup")
        post("ZemokOwn", "Nightly backup", WM_QUIT, 0)
        self.assertEqual(run.wait(), 0)
