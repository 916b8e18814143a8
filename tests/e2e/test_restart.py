"""RESTART under Wine. An accepted restart ends every program of its Wine session, and a refusal is
made by disabling Wine's shutdown helper (wineboot) in a prefix's registry: both happen in a Wine
of the test's own (a prefix copied afresh from the template, a wineserver and a display apart from
the worker's), so no other test, and never the host, is touched."""

from __future__ import annotations

import os
import shutil
import unittest
from pathlib import Path

from worker_wine import WorkerWine, worker_name
from zemok_e2e import TIMEOUT, WINE_START, ZEMOK_EXE, WineProcess, Workdir, ini_sections

RUN_ONCE = r"HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce"
OVERRIDES = r"HKCU\Software\Wine\DllOverrides"


def drive_z(path: Path) -> str:
    """The name of a Linux path through Wine's drive Z:, the same in every prefix."""
    return "Z:" + str(path.resolve()).replace("/", "\\")


class RestartTest(unittest.TestCase):
    def setUp(self) -> None:
        self.wine = WorkerWine(worker_name() + "-restart")
        shutil.rmtree(self.wine.home / "wineprefix", ignore_errors=True)  # what the last test registered
        self.env = {**os.environ, **self.wine.up()}
        self.addCleanup(self.wine.down)
        self.work = Workdir(self.id().rsplit(".", 1)[-1])
        self.addCleanup(self.work.__exit__, None, None, None)
        self.out = self.work.file("OUT.INI")
        self.after_restart = f"cmd /c echo ran> {drive_z(self.work.path)}\\RAN.TXT"

    def wine_run(self, exe: str | Path, *args: str, timeout: float = TIMEOUT) -> WineProcess:
        process = WineProcess(Path(exe), list(args), Path(exe).stem, env=self.env)
        self.addCleanup(process.kill)
        process.wait(timeout + WINE_START)
        return process

    def run_once(self) -> str | None:
        """The command line registered to run at the next logon, if any."""
        for line in self.wine_run("reg", "query", RUN_ONCE, "/v", "ZEMOK").stdout().splitlines():
            fields = line.split(None, 2)
            if fields[:2] == ["ZEMOK", "REG_SZ"]:
                return fields[2] if len(fields) > 2 else ""
        return None

    def run_restart_script(self) -> int:
        target = drive_z(self.out.path)
        script = self.work.write_script("R.SCR", [f"SET {target}|R|1=before", f"RESTART {self.after_restart}",
                                                  f"SET {target}|R|2=after %$ERRORLEVEL%"])
        return self.wine_run(ZEMOK_EXE, drive_z(script.path)).popen.returncode

    def test_an_accepted_restart_registers_its_program_and_runs_no_further_line(self):
        self.run_restart_script()  # Wine ends the program as its session ends
        self.assertEqual(ini_sections(self.out.path), {"R": [("1", "before")]})
        self.assertEqual(self.run_once(), self.after_restart)

    def test_a_refused_restart_takes_its_registration_back_and_goes_on_with_2(self):
        self.wine_run("reg", "add", OVERRIDES, "/v", "wineboot.exe", "/t", "REG_SZ", "/d", "", "/f")
        self.assertEqual(self.run_restart_script(), 0)
        self.assertEqual(ini_sections(self.out.path), {"R": [("1", "before"), ("2", "after 2")]})
        self.assertIsNone(self.run_once())
