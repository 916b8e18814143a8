"""zemok.exe runs a script: its window while it runs, the TRACE boxes, the boxes that report a
script that cannot run, and the parameters from the command line."""

import os

from zemok_e2e import ZemokTestCase, answer_box, find_windows, press, read_box, wait_gone

TRACE = "command:"


def shown(boxes):
    """(caption, text, buttons) of each box, in order."""
    return [(b.caption, b.text, b.buttons) for b in boxes]


def traced(*lines):
    return [(TRACE, line, ["OK"]) for line in lines]


class RunningScriptTest(ZemokTestCase):
    def test_window_is_a_topmost_icon_captioned_with_the_script_name_until_the_script_ends(self):
        script = self.work.write_script("demo.scr", ["TRACE", "REM hello", "EXIT"])
        run = self.zemok(script.win, "a", "b")
        read_box(TRACE)  # the script is running while its first box is up
        windows = [(w.caption, w.visible, w.iconic, w.topmost) for w in find_windows("ZemokOwn")]
        self.assertEqual(windows, [("DEMO.SCR", True, True, True)])
        self.assertEqual(shown(run.collect_boxes()), traced("REM hello", "EXIT"))
        self.assertEqual(run.wait(), 0)
        wait_gone("ZemokOwn")

    def test_trace_shows_each_line_that_runs_in_an_ok_box(self):
        cases = [
            (
                "comments, a jump over a line and TRACE OFF",
                ["TRACE", "; note", "GOTO Forward", "REM skipped", ":forward", "REM after", "TRACE OFF",
                 "REM unseen"],
                ["; note", "GOTO Forward", "REM after", "TRACE OFF"],
            ),
            (
                "a jump back, EXIT ends the script",
                ["GOTO start", ":back", "REM back", "EXIT", ":start", "TRACE", "GOTO BACK", "REM never"],
                ["GOTO BACK", "REM back", "EXIT"],
            ),
        ]
        for name, lines, lines_shown in cases:
            with self.subTest(name):
                script = self.work.write_script("TRACE.SCR", lines)
                run = self.zemok(script.win)
                self.assertEqual(shown(run.collect_boxes()), traced(*lines_shown))
                self.assertEqual(run.wait(), 0)

    def test_parameters_come_from_the_exact_command_line(self):
        # Blanks separate the parameters, however many; quotes do not group them.
        script = self.work.write_script("ARGS.SCR", ["TRACE", "REM [%1] [%2] [%3] [%4]"])
        run = self.zemok_exact(f'{script.win}  "a b"   c')
        self.assertEqual(shown(run.collect_boxes()), traced('REM ["A] [B"] [C] []'))
        self.assertEqual(run.wait(), 0)


class ScriptErrorTest(ZemokTestCase):
    def test_missing_label_is_reported_after_the_script_and_the_run_ends(self):
        script = self.work.write_script("JUMP.SCR", ["TRACE", "GOTO nowhere", "REM passed over"])
        run = self.zemok(script.win)
        self.assertEqual(
            shown(run.collect_boxes()),
            traced("GOTO nowhere") + [("NOWHERE", "Label not found", ["OK"])],
        )
        self.assertEqual(run.wait(), 103)
        wait_gone("ZemokOwn")

    def test_a_script_that_is_no_text_file_is_refused_with_its_name_as_caption(self):
        cases = [
            ("LF line ends", "lf.scr", b"TRACE\nREM x\n"),
            ("empty file", "empty.scr", b""),
            ("missing file", "nothere.scr", None),
        ]
        for name, file_name, content in cases:
            with self.subTest(name):
                script = self.work.file(file_name)
                if content is not None:
                    self.work.write_bytes(file_name, content)
                run = self.zemok(script.win)
                self.assertEqual(
                    shown(run.collect_boxes()),
                    [(script.win.upper(), "Error loading script file.", ["OK"])],
                )
                self.assertEqual(run.wait(), 101)


class StreamingJumpTest(ZemokTestCase):
    def test_a_jump_reads_the_script_as_the_file_now_is(self):
        # The padding puts the label past the first read of the file, so each jump reads the
        # file again from its start; between the passes the file is edited, then replaced.
        def passes(text):
            padding = [f"REM padding line {i:03} of a script longer than one read" for i in range(200)]
            return ["SET $N=0", *padding, ":TOP", "INC $N", "TRACE", f"REM {text} %$N%", "TRACE OFF",
                    "IF %$N%==>4 EXIT", "GOTO TOP"]

        script = self.work.write_script("EDITED.SCR", passes("pass"))
        self.assertGreater(script.path.stat().st_size, 2 * 4096)
        run = self.zemok(script.win)
        self.assertEqual(answer_box(TRACE).text, "REM pass 1")
        self.assertEqual(answer_box(TRACE).text, "TRACE OFF")
        self.assertEqual(read_box(TRACE).text, "REM pass 2")
        self.work.write_script("EDITED.SCR", passes("edited"))  # in place: the same file
        press(TRACE)
        self.assertEqual(answer_box(TRACE).text, "TRACE OFF")
        self.assertEqual(read_box(TRACE).text, "REM edited 3")
        replacement = self.work.write_script("NEW.SCR", passes("new"))
        os.replace(replacement.path, script.path)  # another file under the old name
        press(TRACE)
        self.assertEqual(shown(run.collect_boxes()), traced("TRACE OFF", "REM new 4", "TRACE OFF"))
        self.assertEqual(run.wait(), 0)

    def test_a_script_moved_away_or_deleted_from_outside_after_a_jump(self):
        # After the first jump the open file itself is asked whether it changed. An editor that
        # keeps the old file as its backup moves it away (it keeps its one name) and writes a new
        # file under the script's name: the next jump reads the new one. A deleted script ends
        # the run at the next jump, its label not found.
        def passes(text):
            return ["SET $N=0", ":TOP", "INC $N", "TRACE", f"REM {text} %$N%", "TRACE OFF", "IF %$N%==>3 EXIT",
                    "GOTO TOP"]

        def kept_as_backup(script):
            os.rename(script.path, script.path.with_suffix(".BAK"))
            self.work.write_script(script.path.name, passes("new"))

        cases = [
            ("moved away, a new file under its name", kept_as_backup,
             traced("TRACE OFF", "REM new 3", "TRACE OFF"), 0),
            ("deleted", lambda script: os.remove(script.path),
             traced("TRACE OFF") + [("TOP", "Label not found", ["OK"])], 103),
        ]
        for name, change, rest, exit_code in cases:
            with self.subTest(name):
                script = self.work.write_script("OUTSIDE.SCR", passes("pass"))
                run = self.zemok(script.win)
                self.assertEqual(answer_box(TRACE).text, "REM pass 1")
                self.assertEqual(answer_box(TRACE).text, "TRACE OFF")
                self.assertEqual(read_box(TRACE).text, "REM pass 2")
                change(script)
                press(TRACE)
                self.assertEqual(shown(run.collect_boxes()), rest)
                self.assertEqual(run.wait(), exit_code)
                for leftover in self.work.path.glob("OUTSIDE.*"):
                    leftover.unlink()

    def test_a_short_script_written_over_with_its_times_kept_is_read_as_it_now_is(self):
        # The same size and the old times, as a write within the file system's time resolution
        # leaves them: the directory entry cannot tell, and a jump still reads the new text.
        def passes(text):
            return ["SET $N=0", ":TOP", "INC $N", "TRACE", f"REM {text} %$N%", "TRACE OFF", "IF %$N%==>3 EXIT",
                    "GOTO TOP"]

        script = self.work.write_script("SAME.SCR", passes("pass"))
        run = self.zemok(script.win)
        self.assertEqual(read_box(TRACE).text, "REM pass 1")
        before = script.path.stat()
        with open(script.path, "r+b") as file:  # in place: the same file
            file.write("".join(line + "\r\n" for line in passes("PASS")).encode())
        os.utime(script.path, ns=(before.st_atime_ns, before.st_mtime_ns))
        self.assertEqual(script.path.stat().st_size, before.st_size)
        press(TRACE)
        self.assertEqual(shown(run.collect_boxes()), traced("TRACE OFF", "REM PASS 2", "TRACE OFF", "REM PASS 3",
                                                            "TRACE OFF"))
        self.assertEqual(run.wait(), 0)
