"""End to end: IF EXIST and the file, directory and network commands of zemok.exe under Wine.

A script line from `self.report()` after a command records, in an INI file, what the command left
behind: its error level and the current directory.
"""

from __future__ import annotations

import os
import stat
import subprocess
import unittest

from zemok_e2e import Results, ZemokTestCase


class FileCommandsTest(ZemokTestCase):
    def setUp(self) -> None:
        super().setUp()
        self.results = Results()

    def report(self, text: str = "%$ERRORLEVEL% %$CD%") -> str:
        """A script line that records the text, expanded, for `reports`."""
        return self.results.line(text)

    def reports(self, lines: list[str]) -> list[str]:
        """Runs the lines as a script; the texts its report lines recorded, in order."""
        script = self.work.write_script("T.SCR", lines)
        run = self.zemok(script.win)
        self.assertEqual(run.wait(), 0, run.logs())
        return self.results.values()

    def test_if_exist_sets_the_four_variables_for_a_real_file(self):
        # (and IF WINDOW finds the program's own icon by its caption, the script's name)
        (self.work.path / "DATA").mkdir()
        (self.work.path / "DATA" / "A.TXT").write_bytes(b"line1\r\nline2\r\n")
        (self.work.path / "DATA" / "B.BIN").write_bytes(bytes(range(1, 40)))
        folder = self.work.win + "\\DATA\\"
        found = "is %$FILE%|%$TYPE%|%$FILE_P%|%$FILE_N%"
        shown = self.reports([
            f"IF EXIST {folder}A.TXT {self.report(found)}",
            f"IF EXIST {folder}*.BIN {self.report(found)}",
            f"IF EXIST {folder}NONE.TXT {self.report('is not')}",
            f"IF WINDOW T.SCR {self.report('is its own window')}",
            f"IF NOT WINDOW \"No such window\" {self.report('is no window')}",
        ])
        self.assertEqual(shown, [
            f"is {folder}A.TXT|TXT|{folder}|A.TXT",
            f"is {folder}B.BIN|BIN|{folder}|B.BIN",
            "is its own window",
            "is no window",
        ])

    def test_copy_expands_a_compressed_file_byte_for_byte(self):
        original = (b"ZEMOK expands this file.\r\n" * 200) + bytes(range(256)) + b"\0\0\r\n" * 50
        (self.work.path / "ORIG.BIN").write_bytes(original)
        subprocess.run(["mscompress", str(self.work.path / "ORIG.BIN")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        compressed = self.work.path / "ORIG.BIN_"
        self.assertTrue(compressed.read_bytes().startswith(b"SZDD"))
        os.rename(compressed, self.work.path / "SETUP.BI_")
        (self.work.path / "OLD.BIN").write_bytes(b"the old content")
        (self.work.path / "DIR").mkdir()
        read_only = self.work.path / "RO.BIN"
        read_only.write_bytes(b"read only")
        read_only.chmod(stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        w = self.work.win
        shown = self.reports([
            f"COPY {w}\\SETUP.BI_ {w}\\NEW.BIN", self.report(),
            f"COPY {w}\\ORIG.BIN {w}\\OLD.BIN", self.report(),           # replaces an existing file
            f"COPY {w}\\SETUP.BI_ {w}\\DIR", self.report(),              # a directory is not completed: 3
            f"COPY {w}\\NONE.BIN {w}\\NONE2.BIN", self.report(),         # a missing source: 2
            f"COPY {w}\\ORIG.BIN", self.report(),                        # one name: 2
            f"COPY {w}\\ORIG.BIN {w}\\RO.BIN", self.report(),            # a read-only destination: 3
            f"COPY {w}\\ORIG.BIN {w}\\ORIG.BIN", self.report(),          # onto itself: the file stays whole
            f"CD {w}", "COPY SETUP.BI_ REL.BIN", self.report(),             # names relative to the current directory
        ])
        self.assertEqual([s.split()[0] for s in shown], ["0", "0", "3", "2", "2", "3", "0", "0"])
        self.assertEqual((self.work.path / "ORIG.BIN").read_bytes(), original)
        self.assertEqual((self.work.path / "REL.BIN").read_bytes(), original)
        self.assertEqual(read_only.read_bytes(), b"read only")
        self.assertEqual((self.work.path / "NEW.BIN").read_bytes(), original)
        self.assertEqual((self.work.path / "OLD.BIN").read_bytes(), original)
        self.assertFalse((self.work.path / "NONE2.BIN").exists())
        # No scratch file is left beside the destinations.
        self.assertEqual(sorted(p.name for p in self.work.path.iterdir()),
                         ["DIR", "NEW.BIN", "OLD.BIN", "ORIG.BIN", "REL.BIN", "RO.BIN", "SETUP.BI_", "T.SCR"])
        self.assertEqual(list((self.work.path / "DIR").iterdir()), [])

    def test_del_of_a_read_only_file_deletes_it(self):
        target = self.work.path / "RO.TXT"
        target.write_bytes(b"read only")
        target.chmod(stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)  # Wine reports it read-only
        w = self.work.win
        shown = self.reports([
            f"DEL {w}\\RO.TXT", self.report(),
            f"DEL {w}\\RO.TXT", self.report(),           # gone now: file not found
            f"DEL {w}\\NODIR\\X.TXT", self.report(),     # path not found
        ])
        self.assertEqual([s.split()[0] for s in shown], ["0", "2", "3"])
        self.assertFalse(target.exists())

    def test_directory_and_rename_error_levels(self):
        w = self.work.win
        (self.work.path / "FULL").mkdir()
        (self.work.path / "FULL" / "F.TXT").write_bytes(b"f")
        (self.work.path / "A.TXT").write_bytes(b"a")
        (self.work.path / "OLD.TXT").write_bytes(b"old")
        shown = self.reports([
            "CD", self.report(),                               # no argument: 2
            f"MD {w}\\NEW", self.report(),
            f"MD {w}\\NEW", self.report(),                     # exists: 2
            f"CD {w}\\NEW", self.report(),
            "CD Z:\\tmp", self.report(),                       # another drive
            "CD C:", self.report(),                            # back in C:'s own current directory
            f"CD {w}\\NONE", self.report(),                    # 2, the directory stays
            "CD Q:", self.report(),                            # no such drive: 2, the drive stays
            f"CD {w}", self.report(),
            f"RD {w}\\NEW", self.report(),
            f"RD {w}\\NEW", self.report(),                     # gone: 2
            f"MD {w}\\CUR", f"CD {w}\\CUR", f"RD {w}\\CUR", self.report(),  # the current directory: 2
            f"CD {w}",
            f"RD {w}\\FULL", self.report(),                    # not empty: 2
            f"RENAME {w}\\A.TXT {w}\\B.TXT", self.report(),
            f"RENAME {w}\\A.TXT {w}\\C.TXT", self.report(),    # gone: 3
            f"RENAME {w}\\B.TXT {w}\\OLD.TXT", self.report(),  # onto an existing file: 3
            f"RENAME {w}\\B.TXT Z:\\tmp\\B.TXT", self.report(),  # across drives: 3
            f"RENAME {w}\\B.TXT {w}\\FULL\\B.TXT", self.report(),  # a move on the same drive
            f"RENAME {w}\\B.TXT", self.report(),               # one name: 2
        ])
        levels = [s.split(" ", 1)[0] for s in shown]
        directories = [s.split(" ", 1)[1] for s in shown]
        self.assertEqual(levels, ["2", "0", "2", "0", "0", "0", "2", "2", "0",
                                  "0", "2", "2", "2", "0", "3", "3", "3", "0", "2"])
        self.assertEqual(directories[3].upper(), f"{w}\\NEW".upper())
        self.assertEqual(directories[4].upper(), "Z:\\TMP")
        self.assertEqual(directories[5].upper(), f"{w}\\NEW".upper())
        self.assertEqual(directories[6].upper(), f"{w}\\NEW".upper())
        self.assertEqual(directories[7].upper(), f"{w}\\NEW".upper())
        self.assertFalse((self.work.path / "NEW").exists())
        self.assertEqual((self.work.path / "FULL" / "B.TXT").read_bytes(), b"a")
        self.assertEqual((self.work.path / "OLD.TXT").read_bytes(), b"old")


class NetworkTest(ZemokTestCase):
    def test_without_a_network(self):
        w = self.work.win
        results = Results()
        r = results.line
        script = self.work.write_script("T.SCR", [
            f"CD {w}",
            "SET $NET=before",  # so that its deletion shows
            r("[%$NET%]"),
            "NETADD F: \\\\SERVER\\SHARE secret", r("%$ERRORLEVEL% [%$NET%]"),
            "NETADD ?: \\\\SERVER\\SHARE", r("%$ERRORLEVEL% [%$NET%]"),
            "NETSTOP QUIT F:", r("%$ERRORLEVEL%"),
            # (a then-part starting with REM would be found in " REMOTE" of the raw line)
            "IF REMOTE SERVER ; found", r("%$ERRORLEVEL% [%$NET%]"),
            f"IF NOT NETPORT LPT1: {r('no port')}", r("%$ERRORLEVEL% [%$NET%]"),
            "NETSTOP C:", r("%$CD%"),  # leaving the current drive: the Windows directory
        ])
        run = self.zemok(script.win)
        self.assertEqual(run.wait(), 0, run.logs())
        shown = results.values()
        self.assertEqual(shown.pop(0), "[before]")
        add_level, add_net = shown[0].split(" ")
        self.assertNotEqual(add_level, "0")
        self.assertEqual(add_net, "[]")
        self.assertNotEqual(shown[1].split(" ")[0], "0")
        self.assertEqual(shown[1].split(" ")[1], "[]")
        self.assertNotEqual(shown[2], "0")
        self.assertEqual(shown[3:6], ["0 []", "no port", "0 []"])  # no network: no remote
        self.assertEqual(shown[6].upper(), "C:\\WINDOWS")


if __name__ == "__main__":
    unittest.main()
