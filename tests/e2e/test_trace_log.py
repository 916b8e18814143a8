"""The trace log: [default] trace= in zemok.ini makes zemok.exe append every executed line with
the time, its number, the line as expanded and the error level after it; passwords are masked,
the TRACE boxes stay as they are, and a killed run's log ends with the last line that ran."""

import re
import time

from zemok_e2e import TIMEOUT, HarnessError, ZemokTestCase, wineprefix

STAMP = r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d\d"


class TraceLogTest(ZemokTestCase):
    def use_trace_log(self):
        log = self.work.file("run.log")
        (wineprefix() / "drive_c" / "windows" / "zemok.ini").write_bytes(
            b"[default]\r\ntrace=" + log.win.encode() + b"\r\n")
        return log

    def log_lines(self, log):
        return log.path.read_bytes().decode("cp1252").split("\r\n")[:-1]

    def wait_for_log_line(self, log, text):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            if log.path.exists() and any(text in line for line in self.log_lines(log)):
                return
            time.sleep(0.2)
        raise HarnessError(f"{text!r} never reached the trace log")

    def test_every_line_is_logged_with_its_number_and_error_level_and_passwords_are_masked(self):
        log = self.use_trace_log()
        script = self.work.write_script("LOGGED.SCR", [
            "SET $WHO=world",
            "; a comment",
            "IF NOT EXIST nothing.here SET $GREETING=hello %$WHO%",
            "NETADD Q: \\\\NOSERVER\\SHARE geheim",
            "DEL nothing.here",
            "SET $PASSWORD=s3cret",
            "REM typed %$PASSWORD%",
            "TRACE",
            "REM %$GREETING%",
        ])
        run = self.zemok(script.win, cwd=self.work.path)
        boxes = run.collect_boxes()
        self.assertEqual([(b.caption, b.text) for b in boxes], [("command:", "REM hello world")])
        self.assertEqual(run.wait(), 0)
        lines = self.log_lines(log)
        self.assertRegex(lines[0], f"^{STAMP} \\[1\\] start ZEMOK Version \\d+\\.\\d+, command line: "
                                   f"{re.escape(script.win)}, script {re.escape(script.win.upper())}$")
        self.assertRegex(lines[-1], f"^{STAMP} \\[1\\] end: script ended, exit code 0$")
        entries = [re.sub(f"^{STAMP} \\[1\\] ", "", line) for line in lines[1:-1]]
        self.assertEqual(entries[:3], [
            "1: SET $WHO=world => 0",
            "2: ; a comment => 0",
            "3: IF NOT EXIST nothing.here SET $GREETING=hello world => 0",
        ])
        self.assertEqual(entries[3], "3: SET $GREETING=hello world => 0")
        self.assertRegex(entries[4], r"^4: NETADD Q: \\\\NOSERVER\\SHARE \*\*\* => \d+$")
        self.assertEqual(entries[5:], [
            "5: DEL nothing.here => 2",
            "6: SET $PASSWORD=*** => 2",
            "7: REM typed *** => 2",
            "8: TRACE => 2",
            "9: REM hello world => 2",
        ])
        self.assertNotIn("geheim", log.path.read_text("cp1252"))
        self.assertNotIn("s3cret", log.path.read_text("cp1252"))

    def test_a_killed_run_leaves_a_log_that_ends_with_the_last_line_that_ran(self):
        log = self.use_trace_log()
        script = self.work.write_script("KILLED.SCR", ["SET $A=1", "REM before the wait", "WAIT 60", "REM never"])
        run = self.zemok(script.win)
        self.wait_for_log_line(log, "2: REM before the wait => 0")
        time.sleep(0.5)
        run.kill()
        entries = [re.sub(f"^{STAMP} \\[1\\] ", "", line) for line in self.log_lines(log)]
        self.assertEqual(entries[-2:], ["1: SET $A=1 => 0", "2: REM before the wait => 0"])

    def test_a_script_that_cannot_be_loaded_ends_its_log_with_the_reason(self):
        log = self.use_trace_log()
        script = self.work.write_bytes("UNIX.SCR", b"REM lf only\n")
        run = self.zemok(script.win, "secret")
        run.collect_boxes()
        self.assertEqual(run.wait(), 101)
        entries = [re.sub(f"^{STAMP} ", "", line) for line in self.log_lines(log)]
        self.assertEqual(len(entries), 2, entries)
        self.assertRegex(entries[0], r"^\[1\] start ZEMOK Version \d+\.\d+, command line: "
                                     f"{re.escape(script.win)} \\*\\*\\*, script {re.escape(script.win.upper())}$")
        self.assertEqual(entries[1], "[1] end: load failed: not a text file with CR LF line ends, exit code 101")

    def test_without_the_key_there_is_no_log(self):
        script = self.work.write_script("QUIET.SCR", ["SET $A=1"])
        run = self.zemok(script.win, cwd=self.work.path)
        self.assertEqual(run.wait(), 0)
        self.assertEqual(sorted(p.name for p in self.work.path.iterdir()), ["QUIET.SCR"])
