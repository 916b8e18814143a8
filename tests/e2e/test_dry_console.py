"""zemok-dry.exe, the Windows console build of the dry run: the example script runs on its
simulated desktop under Wine and meets its expected transcript."""

import shutil

from zemok_e2e import ROOT, WIN32_DIR, WineProcess, ZemokTestCase

DRY_EXE = WIN32_DIR / "zemok-dry.exe"


class DryConsoleTest(ZemokTestCase):
    def test_the_demo_script_meets_its_expected_transcript(self):
        for name in ("demo.scr", "demo.scenario", "demo.transcript"):
            shutil.copy(ROOT / "examples" / name, self.work.path / name)
        dry = WineProcess(DRY_EXE, ["--scenario", "demo.scenario", "--transcript", "out.txt", "--expect",
                                    "demo.transcript", "demo.scr"], "zemok-dry", cwd=self.work.path)
        self.assertEqual(dry.wait(30), 0, dry.logs())
        expected = (ROOT / "examples" / "demo.transcript").read_text()
        self.assertEqual((self.work.path / "out.txt").read_bytes().decode().replace("\r\n", "\n"), expected)

    def test_a_malformed_scenario_ends_with_exit_code_two_and_names_the_line(self):
        (self.work.path / "bad.scenario").write_text("[run]\nline limit = lots\n")
        self.work.write_script("job.scr", ["REM x"])
        dry = WineProcess(DRY_EXE, ["--scenario", "bad.scenario", "job.scr"], "zemok-dry", cwd=self.work.path)
        self.assertEqual(dry.wait(30), 2)
        self.assertIn('bad.scenario:2: "line limit": "lots" is not a whole number', dry.stderr_path.read_text())
