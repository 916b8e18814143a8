"""How zemok.exe starts: zemok.ini, memory and command mode, the search for a plain script name,
the built-in names and the environment, an icon that cannot be opened, and the About box with a
help file to open."""

import itertools
import time

from processes import lays_out_at_random, runs_windows_code, unix_pids_of
from zemok_e2e import (SC_RESTORE, WM_SYSCOMMAND, Results, ZemokTestCase, dialog_controls, find_windows,
                       ini_sections, post, press, read_box, wait_gone, wineprefix, window_rect)

TRACE = "command:"
ABOUT = "About  ZEMOK*"


def texts(boxes):
    return [(b.caption, b.text) for b in boxes]


class StartupTest(ZemokTestCase):
    def windows_file(self, name, data):
        (wineprefix() / "drive_c" / "windows" / name).write_bytes(data)

    def test_every_start_lays_out_the_address_space_as_wine_needs_it(self):
        # Debian's Wine loader sits at a fixed address; with a randomized heap one start in a few
        # thousand ended with code 1 before zemok.exe ran (scripts/wine-fixed-layout/wine), both
        # when the harness starts it and when a Windows program does (the exact start).
        for start in ("wine", "CreateProcess"):
            with self.subTest(start=start):
                script = self.work.write_script(f"LAYOUT-{start}.SCR", ["WAIT 60"])
                run = self.zemok(script.win) if start == "wine" else self.zemok_exact(script.win)
                deadline = time.monotonic() + 15
                while not (pids := [p for p in unix_pids_of(script.win) if runs_windows_code(p)]):
                    if time.monotonic() > deadline:
                        break
                    time.sleep(0.1)
                self.assertTrue(pids, "no Linux process found for zemok.exe")
                self.assertEqual([pid for pid in pids if lays_out_at_random(pid)], [])
                run.kill()

    def test_zemok_ini_keeps_letter_case_with_E_and_lowercase_letters_select_nothing(self):
        script = self.work.write_script("Case.scr", ["TRACE", "REM %0 %1"])
        for setting, shown in ((b"me", f"REM {script.win.upper()} ABC"), (b"ME", f"REM {script.win} Abc")):
            with self.subTest(setting=setting):
                self.windows_file("zemok.ini", b"[default]\r\nparameter=" + setting + b"\r\n")
                run = self.zemok_exact(f"{script.win} Abc")
                self.assertEqual(texts(run.collect_boxes()), [(TRACE, shown)])
                self.assertEqual(run.wait(), 0)

    def test_memory_mode_runs_the_script_it_read_even_when_the_file_is_gone(self):
        # A jump reopens the file in streaming mode; in memory mode it searches the lines read.
        lines = ["TRACE", "REM one", "GOTO end", ":end", "REM done"]
        for switch, after, code in (("/M", [(TRACE, "GOTO end"), (TRACE, "REM done")], 0),
                                    ("", [(TRACE, "GOTO end"), ("END", "Label not found")], 103)):
            with self.subTest(switch=switch or "streaming"):
                script = self.work.write_script("GONE.SCR", lines)
                run = self.zemok_exact(f"{switch} {script.win}".strip())
                self.assertEqual(read_box(TRACE).text, "REM one")
                script.path.unlink()
                press(TRACE)
                self.assertEqual(texts(run.collect_boxes()), after)
                self.assertEqual(run.wait(), code)

    def test_command_mode_runs_its_one_line_with_the_window_hidden(self):
        run = self.zemok_exact("/C goto Nowhere")
        box = read_box("NOWHERE")
        self.assertEqual(box.text, "Label not found")
        self.assertEqual([(w.caption, w.visible) for w in find_windows("ZemokOwn")], [("GOTO NOWHERE", False)])
        press("NOWHERE")
        self.assertEqual(run.wait(), 103)  # Label not found

    def test_quoted_script_path_with_blanks_runs_and_is_its_first_word(self):
        folder = self.work.file("My Scripts")
        folder.path.mkdir()
        script = self.work.write_script("My Scripts/Back up.scr", ["TRACE", "REM %0|%1|%2|%3"])
        run = self.zemok_exact(f'"{script.win}" one "two three"')
        self.assertEqual(read_box(TRACE).text, f'REM {script.win.upper()}|ONE|"TWO|THREE"')
        self.assertEqual([w.caption for w in find_windows("ZemokOwn")], ["BACK UP.SCR"])
        press(TRACE)
        self.assertEqual(run.wait(), 0)

    def test_script_paths_of_225_to_255_characters_are_whole_in_a_line_of_255(self):
        # %0 holds the whole path; what cuts it is the line it is replaced in, which keeps its
        # first 255 characters once its references are replaced (here "SET ZR|R|1=" and the path).
        for length in (225, 226, 244, 245, 255):
            with self.subTest(length=length):
                results = Results()
                top = f"L{length}"
                filler = "D" * (length - len(self.work.win) - len(top) - len("\\\\\\DEEPSCRIPT.SCR"))
                self.work.file(f"{top}/{filler}").path.mkdir(parents=True)
                first = results.line("%0")
                script = self.work.write_script(f"{top}/{filler}/DEEPSCRIPT.SCR",
                                                [first, results.line("%$ERRORLEVEL%")])
                self.assertEqual(len(script.win), length)
                run = self.zemok_exact(script.win)
                self.assertEqual(run.wait(), 0, run.logs())
                before = first[:-len("%0")]
                self.assertEqual(results.values(), [(before + script.win.upper())[:255][len(before):], "0"])

    def test_command_mode_text_wholly_in_quotes_runs_without_them(self):
        run = self.zemok_exact('/C "goto Nowhere"')
        self.assertEqual(read_box("NOWHERE").text, "Label not found")
        press("NOWHERE")
        self.assertEqual(run.wait(), 103)  # Label not found

    def test_command_mode_text_wholly_in_quotes_keeps_the_quotes_inside(self):
        out = self.work.file("OUT.INI")
        run = self.zemok_exact(f'/E /C "SET {out.win}|R|Q=[say "hi"]"')
        self.assertEqual(run.wait(), 0, run.logs())
        self.assertEqual(ini_sections(out.path), {"R": [("Q", '[say "hi"]')]})

    def test_a_script_started_by_a_relative_name_finds_itself_again_after_cd(self):
        # The jump after the CD opens the script again in streaming mode: by its full name.
        for name, switch in itertools.product(("SUB\\P.SCR", '"My Scripts\\r r.scr"'), ("", "/M ")):
            with self.subTest(name=name, switch=switch):
                results = Results()
                self.work.write_script(name.strip('"').replace("\\", "/"), [
                    "SET $N=0", ":again", "INC $N", "IF %$N%==>2 GOTO done", "CD C:\\", "GOTO again", ":done",
                    results.line("%$N% %$CD%")])
                run = self.zemok_exact(switch + name, cwd=self.work.path)
                self.assertEqual(run.wait(), 0, run.logs())
                self.assertEqual(results.values(), ["2 C:\\"])

    def test_plain_script_name_is_found_in_the_current_directory(self):
        self.work.write_script("PLAIN.SCR", ["TRACE", "REM %0 [%$INSTANCE%] [%$CD%] [%windir%] [%$NOTSET%]"])
        run = self.zemok("plain.scr", cwd=self.work.path)
        boxes = texts(run.collect_boxes())
        self.assertEqual(boxes, [(TRACE, f"REM PLAIN.SCR [1] [{self.work.win}] [C:\\windows] []")])
        self.assertEqual(run.wait(), 0)

    def test_the_icon_does_not_open_when_asked_to_restore(self):
        script = self.work.write_script("ICON.SCR", ["TRACE", "REM wait here"])
        run = self.zemok(script.win)
        read_box(TRACE)
        post("ZemokOwn", "ICON.SCR", WM_SYSCOMMAND, SC_RESTORE)
        time.sleep(0.5)
        self.assertEqual([(w.visible, w.iconic) for w in find_windows("ZemokOwn")], [(True, True)])
        press(TRACE)
        self.assertEqual(run.wait(), 0)


class AboutWithHelpTest(ZemokTestCase):
    def test_about_box_is_centred_and_its_help_button_opens_the_help_file_and_closes_it(self):
        (wineprefix() / "drive_c" / "windows" / "zemok.hlp").write_bytes(b"not really help\r\n")
        run = self.zemok()
        controls = {c.id: c for c in dialog_controls(ABOUT)}
        self.assertEqual((controls[126].visible, controls[128].visible, controls[140].enabled), (False, True, True))
        left, top, right, bottom = window_rect("About  ZEMOK")
        self.assertEqual((left, top), (512 - (right - left) // 2, 384 - (bottom - top) // 2))
        press(ABOUT, "Help")
        self.assertEqual(run.wait(), 0)
        wait_gone("#32770", "About  ZEMOK")
        # Wine's help viewer got the file; it is no help file, so the viewer says so.
        viewer = read_box("ERROR")
        self.assertIn("zemok.hlp", viewer.text)
        press("ERROR", "OK")
        wait_gone("#32770", "ERROR")
