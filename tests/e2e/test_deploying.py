"""Deploying scripts: zemok.exe's exit code tells the ends of a run apart (its end, EXIT n, a
failed load, a missing label, an unclosed MESSAGE block, too many lines for memory mode); /Q
takes every box at once and waits for nobody, and /L's log holds each box and the end with its
code; examples/deploy.scr installs with nobody at the screen and says how it went in its code."""

from __future__ import annotations

import re
import shutil

from example_scripts import EXAMPLES, expanded, windows_ini
from zemok_e2e import ZemokTestCase

STAMP = r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d\d \[\d+\] "


class DeployingTest(ZemokTestCase):
    def log_entries(self, log) -> list[str]:
        text = log.path.read_bytes().decode("cp1252")
        return [re.sub(f"^{STAMP}", "", line) for line in text.split("\r\n")[:-1]]

    def test_each_end_of_a_run_gives_its_exit_code(self):
        cases = [
            ("END", ["SET $A=1"], "", 0),
            ("EXITN", ["EXIT 3010", "REM never"], "", 3010),
            ("EXITTEXT", ["EXIT now"], "", 0),
            ("NOLABEL", ["GOTO nowhere"], "/Q", 103),
            ("UNCLOSED", ["MESSAGE m", "never closed"], "", 104),
            ("TOOMANY", ["REM x"] * 16381, "/Q /M", 102),
        ]
        for name, lines, switches, code in cases:
            with self.subTest(name):
                script = self.work.write_script(f"{name}.SCR", lines)
                run = self.zemok_exact(f"{switches} {script.win}".strip())
                self.assertEqual(run.wait(timeout=30), code, run.logs())

    def test_a_script_that_cannot_be_loaded_shows_its_box_and_ends_with_101(self):
        run = self.zemok_exact(self.work.win + "\\MISSING.SCR")
        self.assertEqual([box.text for box in run.collect_boxes()], ["Error loading script file."])
        self.assertEqual(run.wait(), 101)

    def test_unattended_every_box_is_taken_at_once_and_the_log_holds_each(self):
        log = self.work.file("RUN.LOG")
        script = self.work.write_script("BOXES.SCR", [
            "TRACE", "REM traced", "TRACE OFF",
            "MESSAGE Plain", "waits for ever when someone is there", ".OK,0",
            "SET $DIR=C:\\NOTES", "MESSAGE Where", "Install into:", ".ASK $DIR",
            "MESSAGE Choice", "Y or N", ".CHOICE Y,N",
            "SET $CHOSEN=%$ERRORLEVEL%",
            "GOTO nowhere",
        ])
        run = self.zemok_exact(f"/Q /L {log.win} {script.win}")
        self.assertEqual(run.wait(timeout=20), 103, run.logs())
        entries = self.log_entries(log)
        self.assertTrue(entries[0].startswith(f"start ZEMOK Version "), entries[0])
        self.assertEqual([e for e in entries if e.startswith("box ")], [
            'box "command:": REM traced => OK',
            'box "command:": TRACE OFF => OK',
            'box "Plain": waits for ever when someone is there => button OK',
            'box "Where": Install into: => answer "C:\\NOTES"',
            'box "Choice": Y or N => choice 1 (the first item)',
            'box "NOWHERE": Label not found => OK',
        ])
        self.assertIn("14: SET $CHOSEN=1 => 1", entries)
        self.assertEqual(entries[-1], "end: Label not found: NOWHERE, exit code 103")

    def test_the_deploy_example_installs_unattended_and_reports_a_failure_in_its_code(self):
        for name, files, code, last_box in (
            ("whole", ("deploy.scr", "NOTES.SC_", "README.TX_"), 0, 'box "Install Notes: done"'),
            ("a file missing", ("deploy.scr", "NOTES.SC_"), 1603, 'box "Install Notes: failed"'),
        ):
            with self.subTest(name):
                share = self.work.path / name.replace(" ", "-") / "SHARE"
                share.mkdir(parents=True)
                for file in files:
                    shutil.copyfile(EXAMPLES / file, share / file.upper())
                target = self.work.file(name.replace(" ", "-") + "/NOTES")
                log = self.work.file(name.replace(" ", "-") + "/SETUP.LOG")
                script = self.work.file(name.replace(" ", "-") + "/SHARE/DEPLOY.SCR")
                run = self.zemok_exact(f"/Q /L {log.win} {script.win} {target.win}")
                self.assertEqual(run.wait(timeout=30), code, run.logs())
                entries = self.log_entries(log)
                self.assertTrue([e for e in entries if e.startswith("box ")][-1].startswith(last_box), entries)
                self.assertTrue(entries[-1].endswith(f"exit code {code}"), entries[-1])
                if code == 0:
                    self.assertEqual((target.path / "NOTES.SCR").read_bytes(), expanded(EXAMPLES / "NOTES.SC_"))
                    self.assertEqual((target.path / "DOCS" / "README.TXT").read_bytes(),
                                     expanded(EXAMPLES / "README.TX_"))
                    self.assertEqual(windows_ini("NOTES", "Setup")["Directory"], target.win.upper())
