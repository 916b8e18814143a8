"""Variables that reach outside the program: INI files and WIN.INI on disk, global variables
shared by runs one after the other and by copies that run at the same time, the clock."""

import datetime
import time
import unittest
from pathlib import Path

from zemok_e2e import ZemokTestCase, ini_file, ini_sections, wineprefix


def win_ini() -> Path:
    return ini_file(wineprefix() / "drive_c" / "windows", "win.ini")


class VariablesTestCase(ZemokTestCase):
    def run_script(self, name: str, lines: list[str]) -> None:
        script = self.work.write_script(name, lines)
        run = self.zemok(script.win)
        self.assertEqual(run.wait(), 0, run.logs())

    def out_ini(self) -> dict[str, list[tuple[str, str]]]:
        return ini_sections(ini_file(self.work.path, "OUT.INI"))


class IniFilesTest(VariablesTestCase):
    def test_private_ini_keys_and_sections_written_and_deleted(self):
        ini = self.work.win + "\\my.ini"
        self.run_script("write.scr", [
            f"SET {ini}|Colors|Window=white",
            f"SET {ini}|Colors|MixedCase=Blue Green",
            f"SET {ini}|Colors|Gone=1",
            f"SET {ini}|Old Section|Key=x",
            f"SET {ini}|Counts|Runs=41",
            f"INC {ini}|counts|runs",
        ])
        # The file name is upper case; keys keep the case they were written with.
        self.assertIsNotNone(ini_file(self.work.path, "MY.INI"))
        self.assertEqual(ini_file(self.work.path, "MY.INI").name, "MY.INI")
        self.assertEqual(ini_sections(ini_file(self.work.path, "MY.INI")), {
            "Colors": [("Window", "white"), ("MixedCase", "Blue Green"), ("Gone", "1")],
            "Old Section": [("Key", "x")],
            "Counts": [("Runs", "42")],
        })
        self.run_script("delete.scr", [
            f"SET {ini}|colors|GONE=",
            f"SET {ini}|Old Section|=",
            f"SET {ini}|Copy|Of=%{ini}|COLORS|MIXEDCASE%",
        ])
        self.assertEqual(ini_sections(ini_file(self.work.path, "MY.INI")), {
            "Colors": [("Window", "white"), ("MixedCase", "Blue Green")],
            "Counts": [("Runs", "42")],
            "Copy": [("Of", "Blue Green")],
        })

    def test_bare_name_lies_in_the_windows_directory(self):
        windows = wineprefix() / "drive_c" / "windows"
        self.addCleanup(lambda: (ini_file(windows, "ZEMOKE2E.INI") or Path("/nonexistent")).unlink(missing_ok=True))
        self.run_script("bare.scr", ["SET zemoke2e|Section|Key=value"])
        self.assertEqual(ini_sections(ini_file(windows, "ZEMOKE2E.INI")), {"Section": [("Key", "value")]})

    def test_win_ini_keys_and_sections_written_and_deleted(self):
        section = "ZemokE2E " + self.work.path.name
        other = section + " other"
        self.addCleanup(self.run_script, "cleanup.scr", [f"SET WIN|{section}|=", f"SET WIN.INI|{other}|="])
        self.run_script("write.scr", [
            f"SET WIN|{section}|First=1",
            f"SET win|{section}|SecondKey=two",
            f"SET WIN.INI|{other}|K=v",
        ])
        sections = ini_sections(win_ini())
        self.assertEqual(sections.get(section), [("First", "1"), ("SecondKey", "two")])
        self.assertEqual(sections.get(other), [("K", "v")])
        self.run_script("delete.scr", [
            f"SET WIN|{section}|first=",
            f"SET WIN|{other}|=",
            f"SET {self.work.win}\\out.ini|Read|Second=%WIN|{section}|SECONDKEY%",
        ])
        sections = ini_sections(win_ini())
        self.assertEqual(sections.get(section), [("SecondKey", "two")])
        self.assertNotIn(other, sections)
        self.assertEqual(self.out_ini(), {"Read": [("Second", "two")]})


class GlobalVariablesTest(VariablesTestCase):
    def forget_globals(self) -> None:
        """Starts from no globals at all, whatever earlier tests left in the atom table."""
        self.run_script("forget.scr", ["SET WIN|ZEMOK|global.20=0"])

    def test_two_successive_runs_share_a_global(self):
        self.forget_globals()
        out = self.work.win + "\\out.ini"
        self.run_script("first.scr", ["SET $$Shared=from the first run", "SET $$COUNT=1"])
        number = dict(ini_sections(win_ini())["ZEMOK"])["global.20"]
        self.assertGreaterEqual(int(number), 0xC000)  # a string atom of the system's table
        self.run_script("second.scr", [
            f"SET {out}|Seen|Shared=%$$SHARED%",
            "INC $$count",
            f"SET {out}|Seen|Count=%$$COUNT%",
            "SET $$SHARED=",
            "SET $$COUNT=",
        ])
        self.assertEqual(self.out_ini(), {"Seen": [("Shared", "from the first run"), ("Count", "2")]})
        # Deleting the last global leaves no atom behind: WIN.INI records 0.
        self.assertEqual(dict(ini_sections(win_ini())["ZEMOK"])["global.20"], "0")

    def test_two_copies_at_once_set_20_globals_each_and_lose_none(self):
        self.forget_globals()
        names = ["ABCDEFGHIJKLMNOPQRST", "UVWXYZ0123456789!#&("]  # 40 entries of 6 characters fit in 254
        rounds = 30  # each copy sets each of its globals this often, so the copies' changes interleave
        scripts = []
        for copy, letters in enumerate(names, 1):
            lines = [f"SET $${n}={r % 10 if r < rounds - 1 else copy}"
                     for r in range(rounds) for n in letters]
            scripts.append(self.work.write_script(f"copy{copy}.scr", lines))
        runs = [self.zemok(script.win) for script in scripts]
        overlapped = False
        deadline = time.monotonic() + 60
        while any(run.running() for run in runs) and time.monotonic() < deadline:
            overlapped = overlapped or all(run.running() for run in runs)
            time.sleep(0.05)
        for run in runs:
            self.assertEqual(run.wait(), 0, run.logs())
        self.assertTrue(overlapped, "the two copies never ran at the same time")

        out = self.work.win + "\\out.ini"
        values = ["".join(f"%$${n}%" for n in letters) for letters in names]  # a line holds 255 characters
        self.run_script("read.scr", [
            "SET $$TOOLONG=this entry does not fit any more",
            f"SET {out}|Globals|Copy1={values[0]}",
            f"SET {out}|Globals|Copy2={values[1]}",
            f"SET {out}|Globals|TooLong=[%$$TOOLONG%]",
            *[f"SET $${n}=" for n in "".join(names)],
        ])
        self.assertEqual(self.out_ini(), {"Globals": [("Copy1", "1" * 20), ("Copy2", "2" * 20), ("TooLong", "[]")]})
        self.assertEqual(dict(ini_sections(win_ini())["ZEMOK"])["global.20"], "0")


class ClockTest(VariablesTestCase):
    def test_a_refused_clock_change_is_silent(self):
        # Wine refuses every change of the clock; on Windows without the privilege it is the same.
        before = datetime.date.today()
        self.run_script("clock.scr", [
            "SET $TIME=3:04:05",
            "SET $DATE=1/2/2003",
            "SET $TIME=25:00:00",
            f"SET {self.work.win}\\out.ini|Clock|Date=%$DATE%",
            f"SET {self.work.win}\\out.ini|Clock|Level=%$ERRORLEVEL%",
        ])
        clock = dict(self.out_ini()["Clock"])
        self.assertEqual(clock["Level"], "0")
        self.assertNotEqual(clock["Date"], "1/2/2003")
        month, day, year = (int(part) for part in clock["Date"].split("/"))
        # The script reads the clock at some moment between these two looks; a run across
        # midnight may see either day.
        after = datetime.date.today()
        self.assertIn(datetime.date(year, month, day), {before, after})


if __name__ == "__main__":
    unittest.main()
