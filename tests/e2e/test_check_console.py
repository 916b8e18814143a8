"""zemok-check.exe, the Windows console build of the checker, under Wine: it reports each rule's
line in the compiler form and as JSON, finds nothing in the example scripts, and ends with the
exit code of its worst finding."""

import json
import os
import shutil

from zemok_e2e import ROOT, WIN32_DIR, WineProcess, ZemokTestCase

CHECK_EXE = WIN32_DIR / "zemok-check.exe"

# One line for each of a few rules; the finding each must give, as "LINE:COLUMN: severity [rule]".
SLIPS = [
    ("WAITOPN 10 Notepad", "1:1: warning", "unknown-command"),
    ("GOTO Retyr", "2:1: error", "missing-label"),
    ("SET $A=1", "3:1: warning", "unreachable"),
    (":retry", None, None),
    ("IF ERRORLEVEL 100 EXIT", "5:1: error", "if-errorlevel-digits"),
    ("SHOW 10:10 FULL Notepad", "6:1: warning", "show-placement"),
    ("COPY %$SORCE% D:\\X", "7:6: warning", "unset-variable"),
]


class CheckConsoleTest(ZemokTestCase):
    def check(self, *args: str) -> WineProcess:
        run = WineProcess(CHECK_EXE, list(args), "zemok-check", cwd=self.work.path)
        run.wait(30)
        return run

    def test_each_slip_is_reported_at_its_line_and_the_worst_gives_the_exit_code(self):
        self.work.write_script("SLIPS.SCR", [line for line, _, _ in SLIPS])
        run = self.check("SLIPS.SCR")
        self.assertEqual(run.popen.returncode, 2, run.logs())
        found = [(line.split(": ", 2)[0] + ": " + line.split(": ", 2)[1], line.rsplit("[", 1)[1].rstrip("]"))
                 for line in run.stdout().splitlines()]
        expected = [(f"SLIPS.SCR:{where}", rule) for _, where, rule in SLIPS if rule]
        self.assertEqual(found, expected, run.stdout())
        self.assertIn("Did you mean WAITOPEN?", run.stdout())

    def test_json_gives_the_same_findings(self):
        self.work.write_script("SLIPS.SCR", [line for line, _, _ in SLIPS])
        run = self.check("--json", "SLIPS.SCR")
        findings = json.loads(run.stdout())
        self.assertEqual([f["rule"] for f in findings], [rule for _, _, rule in SLIPS if rule])
        self.assertEqual(findings[0]["file"], "SLIPS.SCR")

    def test_the_example_scripts_check_clean_and_a_missing_script_gives_two(self):
        for script in sorted((ROOT / "examples").glob("*.scr")):
            shutil.copy(script, self.work.path / script.name)
            run = self.check(script.name)
            self.assertEqual((run.popen.returncode, run.stdout()), (0, ""), script.name)
        run = self.check("NOSUCH.SCR")
        self.assertEqual(run.popen.returncode, 2)
        self.assertIn("NOSUCH.SCR: cannot be opened", run.stderr_path.read_text())
        run = self.check("--json", "NOSUCH.SCR")
        self.assertEqual([(f["rule"], f["file"]) for f in json.loads(run.stdout())], [("file-load", "NOSUCH.SCR")])

    def test_a_utf8_script_is_read_in_the_systems_own_code_page(self):
        # A Cyrillic name: Wine's English locale has code page 1252, which cannot hold it, and a
        # Russian one 1251, which can; --codepage names one for the run.
        self.work.write_bytes("CYR.SCR", "MD C:\\\u041f\u0430\r\n".encode("utf-8"))
        western = self.check("CYR.SCR")
        self.assertEqual(western.popen.returncode, 2, western.logs())
        self.assertIn("code page 1252", western.stdout())
        russian = WineProcess(CHECK_EXE, ["CYR.SCR"], "zemok-check", cwd=self.work.path,
                              env=dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8"))
        self.assertEqual((russian.wait(30), russian.stdout()), (0, ""), russian.logs())
        self.assertEqual(self.check("--codepage", "1251", "CYR.SCR").popen.returncode, 0)

    def test_sarif_of_a_script_on_standard_input_and_the_version(self):
        self.work.write_script("SLIPS.SCR", [line for line, _, _ in SLIPS])
        with open(self.work.path / "SLIPS.SCR", "rb") as script:
            run = WineProcess(CHECK_EXE, ["--sarif", "-"], "zemok-check", cwd=self.work.path, stdin=script)
            run.wait(30)
        log = json.loads(run.stdout())
        self.assertEqual(log["version"], "2.1.0")
        self.assertEqual([r["ruleId"] for r in log["runs"][0]["results"]], [rule for _, _, rule in SLIPS if rule])
        self.assertEqual(self.check("--version").stdout().strip(), "zemok-check 2.28")
