"""zemok.exe /R under Wine: three runs are recorded (the Notepad and launcher examples, and a
script with a question, a choice and a window that comes late), each recording is replayed by
zemok-dry.exe, and the lines the real run logged (/L) are the lines the replay ran, with the same
error levels and the same exit code. No file the recording wrote holds the password typed."""

from __future__ import annotations

import re
import time
from pathlib import Path

from example_scripts import EXAMPLES, dialog_closed
from leftovers import NOTEPAD, close_notepads
from messages import press_keys, read_dialog, type_text
from test_dry_console import DRY_EXE
from zemok_e2e import (
    SC_CLOSE, WM_SYSCOMMAND, WineProcess, ZemokTestCase, post, wait_gone, wait_window, windows_path, wineprefix,
)

LOGGED = re.compile(r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d\d \[\d+\] (.*)$")
SHOWN = re.compile(r"^\[\d+:\d\d:\d\d\.\d\d\d\] (.*)$")
SECRET = "geheim42"


def ran_lines(lines: list[str], pattern: re.Pattern) -> list[str]:
    """The executed lines, "N: LINE => E", and the exit code, of a trace log or a transcript."""
    ran = []
    for line in lines:
        found = pattern.match(line)
        if not found:
            continue
        text = found.group(1)
        if re.match(r"^\d+: ", text):
            ran.append(text)
        elif text.startswith("end") and "exit code " in text:  # not an effect such as a program's end
            ran.append("exit code " + text.rsplit("exit code ", 1)[1])
    return ran


class RecordReplayTest(ZemokTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.addCleanup(close_notepads)

    def record(self, *args: str, **kwargs):
        # The trace key of zemok.ini, not /L: a switch would shift the parameters' numbers.
        log, scenario = self.work.file("real.log"), self.work.file("run.scenario")
        (wineprefix() / "drive_c" / "windows" / "zemok.ini").write_bytes(
            b"[default]\r\ntrace=" + log.win.encode() + b"\r\n")
        self.addCleanup((wineprefix() / "drive_c" / "windows" / "zemok.ini").unlink, missing_ok=True)
        return self.zemok("/R", scenario.win, *args, **kwargs), log

    def replay_matches(self, run, log) -> None:
        self.assertTrue((self.work.path / "run.scenario").exists(), run.logs())
        dry = WineProcess(DRY_EXE, ["--scenario", "run.scenario", "--transcript", "dry.txt"], "zemok-dry",
                          cwd=self.work.path)
        self.assertIn(dry.wait(60), (0, 1), dry.logs())
        real = ran_lines(log.path.read_bytes().decode("cp1252").split("\r\n"), LOGGED)
        replayed = ran_lines((self.work.path / "dry.txt").read_bytes().decode("cp1252").splitlines(), SHOWN)
        scenario = (self.work.path / "run.scenario").read_text(errors="replace")
        self.assertGreater(len(real), 2, scenario)
        self.assertEqual(replayed, real, scenario)

    def test_the_notepad_example(self):
        today = self.work.write_bytes("TODAY.TXT", b"The news of the day.\r\n")
        run, log = self.record(windows_path(EXAMPLES / "notepad.scr"), today.win, "2")
        wait_window(NOTEPAD, "TODAY.TXT", 20)
        self.assertEqual(run.wait(40), 0, run.logs())
        self.replay_matches(run, log)

    def test_the_launcher_example(self):
        self.work.write_bytes("NOTES.TXT", b"Call the printer man.\r\n")
        run, log = self.record(windows_path(EXAMPLES / "launcher.scr"), self.work.win)
        wait_window("ZemokOwn", "Launcher", 20)
        time.sleep(1)
        post("ZemokOwn", "Launcher", WM_SYSCOMMAND, SC_CLOSE)
        self.assertEqual(run.wait(), 106, run.logs())
        self.replay_matches(run, log)

    def test_a_question_a_choice_and_a_late_window(self):
        late = self.work.write_bytes("LATE.TXT", b"late\r\n")
        script = self.work.write_script("ASK.SCR", [
            "MESSAGE Sign in", "Password:", ".ASK $PASSWORD",
            "NETADD Q: \\\\NOSERVER\\SHARE %$PASSWORD%",
            "MESSAGE Go on", "Yes or no?", ".CHOICE Y,N",
            "IF ERRORLEVEL 2 EXIT 3",
            "EXACT OFF",
            "WAITOPEN 60 LATE.TXT",
            "IF ERRORLEVEL 3 EXIT 4",
            "CLOSE LATE.TXT",
            "WAITCLOSE 20 LATE.TXT",
        ])
        run, log = self.record(script.win, cwd=self.work.path)
        read_dialog("Sign in")
        type_text(SECRET)
        press_keys("Return")
        dialog_closed("Sign in")
        read_dialog("Go on")
        press_keys("y")
        dialog_closed("Go on")
        time.sleep(2)
        # Notepad is started from outside, by no other copy of ZEMOK: a copy's own window would be
        # captioned with its command, LATE.TXT in it, and be the window the script finds.
        notepad = WineProcess(Path("notepad.exe"), [late.win], "notepad")
        self.addCleanup(notepad.kill)
        self.assertEqual(run.wait(60), 0, run.logs())
        wait_gone(NOTEPAD, "LATE.TXT", 20)
        self.replay_matches(run, log)
        written = [p for p in self.work.path.rglob("*") if p.is_file() and p.name != "real.log"]
        self.assertGreaterEqual(len(written), 3)
        for path in written:
            self.assertNotIn(SECRET.encode(), path.read_bytes(), path)
