"""System calls that fail on purpose under Wine. zemok.exe reaches the calls whose failure
matters most through a table that the test build zemok-test.exe lets ZEMOK_TEST_FAULTS make
fail: "Name:n" fails the n-th call of that name once. Whatever fails, no global is lost, an INI write or a
COPY is whole or not made, the destination of a failed COPY keeps its old content, and no
scratch file stays behind."""

import os
import unittest

from zemok_e2e import Results, ZemokTestCase, ini_file, ini_sections


class FaultsTest(ZemokTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.results = Results()

    def report(self) -> str:
        """A script line that records the error level for `levels`."""
        return self.results.line("%$ERRORLEVEL%")

    def run_script(self, name: str, lines: list[str], fault: str | None = None) -> None:
        env = dict(os.environ, ZEMOK_TEST_FAULTS=fault) if fault else None
        run = self.zemok(self.work.write_script(name, lines).win, env=env, test_build=True)
        self.assertEqual(run.wait(), 0, run.logs())

    def levels(self, lines: list[str], fault: str) -> list[str]:
        """The error levels the report lines among `lines` recorded, run with the fault installed."""
        left = ini_file(self.results.path.parent, self.results.path.name)
        if left:
            left.unlink()  # an earlier run's
        self.run_script("T.SCR", lines, fault)
        return self.results.values()

    def ini(self, name: str) -> dict[str, list[tuple[str, str]]]:
        return ini_sections(ini_file(self.work.path, name))

    def test_a_failing_atom_add_or_win_ini_write_loses_no_global(self):
        out = self.work.win + "\\out.ini"
        for fault in ("GlobalAddAtomA:1", "WriteProfileStringA:1"):
            with self.subTest(fault):
                self.run_script("forget.scr", ["SET WIN|ZEMOK|global.20=0"])
                self.run_script("before.scr", ["SET $$A=1", "SET $$B=two words"])
                # The first change fails; the next one in the same run goes through.
                self.run_script("faulted.scr", ["SET $$A=changed", "SET $$LATER=3"], fault)
                self.run_script("read.scr", [f"SET {out}|{fault}|{n}=[%$${n}%]" for n in ("A", "B", "LATER")])
                self.assertEqual(self.ini("OUT.INI")[fault], [("A", "[1]"), ("B", "[two words]"), ("LATER", "[3]")])

    def test_a_failing_ini_file_write_is_silent_and_the_next_one_works(self):
        ini = self.work.win + "\\my.ini"
        self.assertEqual(
            self.levels(["SET $ERRORLEVEL=5", f"SET {ini}|S|Lost=1", self.report(), f"SET {ini}|S|Kept=2"],
                        "WritePrivateProfileStringA:1"), ["0"])
        self.assertEqual(self.ini("MY.INI"), {"S": [("Kept", "2")]})

    def test_a_copy_that_fails_half_way_or_at_its_replace_leaves_the_old_destination(self):
        source = b"a line of the new content\r\n" * 1000  # more than the part written before the fault
        (self.work.path / "NEW.BIN").write_bytes(source)
        w = self.work.win
        for fault in ("LZCopy:1", "MoveFileExA:1"):
            with self.subTest(fault):
                (self.work.path / "OLD.BIN").write_bytes(b"the old content")
                levels = self.levels([
                    f"COPY {w}\\NEW.BIN {w}\\OLD.BIN", self.report(),
                    f"COPY {w}\\NEW.BIN {w}\\OTHER.BIN", self.report(),  # the fault fired once: this one works
                ], fault)
                self.assertEqual(levels, ["3", "0"])
                self.assertEqual((self.work.path / "OLD.BIN").read_bytes(), b"the old content")
                self.assertEqual((self.work.path / "OTHER.BIN").read_bytes(), source)
                self.assertEqual(sorted(p.name for p in self.work.path.iterdir()),
                                 ["NEW.BIN", "OLD.BIN", "OTHER.BIN", "T.SCR"])
                (self.work.path / "OTHER.BIN").unlink()

    def test_a_failing_program_start_reports_the_shell_error(self):
        # SE_ERR_OOM (8) is what the shell reports when it has no memory to start a program.
        self.assertEqual(self.levels(["WAIT OFF", "RUN notepad.exe", self.report()], "ShellExecuteExA:1"), ["8"])

    def test_a_fault_that_does_not_exist_ends_the_program_at_once(self):
        script = self.work.write_script("T.SCR", ["SET WIN|ZemokE2E|Never=1"])
        run = self.zemok(script.win, env=dict(os.environ, ZEMOK_TEST_FAULTS="NoSuchCall:1"), test_build=True)
        self.assertEqual(run.wait(), 99)


if __name__ == "__main__":
    unittest.main()
