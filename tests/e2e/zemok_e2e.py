"""Helpers for the end-to-end tests: zemok.exe under Wine, watched and driven from outside.

The Wine environment (WINEPREFIX, DISPLAY, a running wineserver) comes from
scripts/wine-env.sh; scripts/test-e2e.sh runs the tests under pytest, whose conftest.py brings up a
Wine of its own for each worker (worker_wine).

    with Workdir() as work:
        script = work.write_script("DEMO.SCR", ["TRACE", "REM hello", "EXIT"])
        run = start_zemok(script.win)
        assert [b.text for b in run.collect_boxes()] == ["REM hello", "EXIT"]
        assert run.wait() == 0

Windows are looked at and acted on through winprobe (tests/e2e/tools/winprobe): one
`winprobe serve` process answers every request of the run (see ProbeServer), so a poll or a
button press costs milliseconds, not a Wine start. A test that only needs what a script found
out can have the script write it into an INI file (Results) instead of showing TRACE boxes.

Every wait has a time-out and raises HarnessError (an AssertionError, so unittest reports a
failure) with the logs of the programs involved when the time is up. Wine programs write to
files, never to pipes: Wine's background services inherit the handles of the program that
started them, and a pipe would then stay open.
"""

from __future__ import annotations

import atexit
import dataclasses
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path, PureWindowsPath

ROOT = Path(__file__).resolve().parents[2]
WIN32_DIR = Path(os.environ.get("ZEMOK_WIN32_DIR", ROOT / "build" / "win32"))
ZEMOK_EXE = Path(os.environ.get("ZEMOK_EXE", WIN32_DIR / "zemok.exe"))
# The test build: the same program with the test hooks (ZEMOK_TEST_FAULTS, ZEMOK_MENU_PROBE),
# which the shipped zemok.exe does not hold. Only the tests that need a hook start it.
ZEMOK_TEST_EXE = Path(os.environ.get("ZEMOK_TEST_EXE", WIN32_DIR / "zemok-test.exe"))
TOOLS_DIR = Path(os.environ.get("ZEMOK_E2E_TOOLS", WIN32_DIR))
WINPROBE = TOOLS_DIR / "winprobe.exe"
LOG_DIR = Path(os.environ.get("ZEMOK_E2E_LOGS", ROOT / "build" / "e2e-logs"))

ENCODING = "cp1252"  # the ANSI code page of Wine's English locale
TIMEOUT = 10.0  # seconds; the default for every wait
WINE_START = 15.0  # extra seconds a wine process may take to start and end around its own wait

WM_CLOSE = 0x0010
WM_QUIT = 0x0012
WM_SYSCOMMAND = 0x0112
SC_CLOSE = 0xF060
SC_RESTORE = 0xF120


class HarnessError(AssertionError):
    """A wait ran out of time or a helper did not do its job."""


def wineprefix() -> Path:
    prefix = os.environ.get("WINEPREFIX")
    if not prefix:
        raise HarnessError("WINEPREFIX is not set: run the tests through scripts/test-e2e.sh")
    return Path(prefix)


# ---- paths ----------------------------------------------------------------------------------------


def windows_path(path: os.PathLike | str) -> str:
    """The Windows name of a Linux path: C:\\... inside the prefix's drive_c, Z:\\... elsewhere."""
    path = Path(path).resolve()
    drive_c = (wineprefix() / "drive_c").resolve()
    if path == drive_c or drive_c in path.parents:
        rest = path.relative_to(drive_c).parts
        return "C:\\" + "\\".join(rest)
    return "Z:" + str(path).replace("/", "\\")


def linux_path(name: str) -> Path:
    """The Linux path of a Windows name with a drive letter, through the prefix's dosdevices."""
    win = PureWindowsPath(name)
    if not win.drive or len(win.drive) != 2:
        raise HarnessError(f"not a path with a drive letter: {name!r}")
    root = (wineprefix() / "dosdevices" / win.drive.lower()).resolve()
    return root.joinpath(*win.parts[1:])


@dataclasses.dataclass(frozen=True)
class ScriptFile:
    """A file the tests made, under both of its names."""

    path: Path  # Linux
    win: str  # Windows


class Workdir:
    """A fresh directory inside the prefix's drive C (C:\\zemok-e2e\\NAME-xxxx).

    As a context manager it is removed at the end, unless the block raised or `keep` is set.
    """

    def __init__(self, name: str = "run"):
        base = wineprefix() / "drive_c" / "zemok-e2e"
        base.mkdir(parents=True, exist_ok=True)
        self.path = Path(tempfile.mkdtemp(prefix=name + "-", dir=base))
        self.win = windows_path(self.path)
        self.keep = False

    def __enter__(self) -> "Workdir":
        return self

    def __exit__(self, kind, value, traceback) -> None:
        if kind is None and not self.keep:
            shutil.rmtree(self.path, ignore_errors=True)

    def file(self, name: str) -> ScriptFile:
        """A file in the directory; NAME may hold subdirectories, split by / or \\."""
        parts = name.replace("\\", "/").split("/")
        return ScriptFile(self.path.joinpath(*parts), "\\".join([self.win, *parts]))

    def write_script(self, name: str, lines: list[str] | str) -> ScriptFile:
        """A script file with CR LF line ends (each line, the last one too)."""
        if isinstance(lines, str):
            lines = lines.splitlines()
        return self.write_bytes(name, "".join(line + "\r\n" for line in lines).encode(ENCODING))

    def write_bytes(self, name: str, data: bytes) -> ScriptFile:
        target = self.file(name)
        target.path.parent.mkdir(parents=True, exist_ok=True)
        target.path.write_bytes(data)
        return target


# ---- INI files -----------------------------------------------------------------------------------


def ini_file(directory: Path, name: str) -> Path | None:
    """The file of that name in the directory, whatever letter case it has on disk."""
    for entry in directory.iterdir():
        if entry.name.lower() == name.lower():
            return entry
    return None


def ini_sections(path: Path | None) -> dict[str, list[tuple[str, str]]]:
    """The sections of an INI file on disk, each with its keys and values in file order, names
    in the letter case the file has; no sections when there is no file."""
    sections: dict[str, list[tuple[str, str]]] = {}
    if path is None or not path.exists():
        return sections
    current = None
    for line in path.read_bytes().decode(ENCODING).splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1], [])
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current.append((key, value))
    return sections


class Results:
    """What a script found out, written by the script into an INI file and read back afterwards:
    much faster than a TRACE box for each value, where the look of a box is not what is tested.

        results = Results()
        script = work.write_script("T.SCR", ["MD X", results.line("%$ERRORLEVEL%")])
        ... run it ...
        results.values()  # ["0"]

    The file is ZR.INI in the Windows directory, named without a path so that a line keeps as
    much of its 255 characters as it can for the text; ZemokTestCase removes it after the test.
    """

    NAME = "ZR"

    def __init__(self) -> None:
        self.path = wineprefix() / "drive_c" / "windows" / (self.NAME + ".INI")
        self.path.unlink(missing_ok=True)  # left by a run that was killed
        self.count = 0

    def line(self, text: str) -> str:
        """A script line that records the text as it is when the line runs (references
        expanded; leading and trailing blanks are lost). It sets no error level."""
        self.count += 1
        return f"SET {self.NAME}|R|{self.count}={text}"

    def values(self) -> list[str]:
        """The recorded texts in the order of their lines; a line that did not run gives none."""
        path = ini_file(self.path.parent, self.path.name)
        entries = dict(ini_sections(path).get("R", []))
        return [entries[str(n)] for n in range(1, self.count + 1) if str(n) in entries]


# ---- running Wine programs ------------------------------------------------------------------------


def _log_files(tag: str) -> tuple[Path, Path]:
    LOG_DIR.mkdir(parents=True, exist_ok=True)
    fd, out = tempfile.mkstemp(prefix=tag + "-", suffix=".out", dir=LOG_DIR)
    os.close(fd)
    return Path(out), Path(out).with_suffix(".err")


def _tail(path: Path, size: int = 2000) -> str:
    """The end of a log file; a file that cannot be read says why (a log that is gone is not one
    that stayed empty)."""
    try:
        data = path.read_bytes()
    except OSError as error:
        return f"(cannot read the log: {error.strerror})"
    return data[-size:].decode(ENCODING, "replace")


class WineProcess:
    """A program started with `wine`, its output going to files under build/e2e-logs."""

    def __init__(self, exe: Path, args: list[str], tag: str, cwd: Path | None = None,
                 env: dict[str, str] | None = None, stdin=subprocess.DEVNULL):
        """`env`: the whole environment of the program (default: this process's); `stdin`: an open
        file it reads (default: none)."""
        self.tag = tag
        self.stdout_path, self.stderr_path = _log_files(tag)
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.popen = subprocess.Popen(
                ["wine", str(exe), *args],
                stdin=stdin,
                stdout=out,
                stderr=err,
                cwd=cwd,
                env=env,
            )
        self.started = time.monotonic()

    def running(self) -> bool:
        return self.popen.poll() is None

    def wait(self, timeout: float = TIMEOUT) -> int:
        """The exit code; kills the program and raises HarnessError when it runs longer."""
        try:
            return self.popen.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise HarnessError(f"{self.tag} still ran after {timeout:.0f} s\n{self.logs()}") from None

    def kill(self) -> None:
        if self.running():
            self.popen.kill()
            self.popen.wait(WINE_START)

    def stdout(self) -> str:
        return self.stdout_path.read_bytes().decode(ENCODING, "replace")

    def logs(self) -> str:
        return (
            f"--- {self.stdout_path}\n{_tail(self.stdout_path)}\n"
            f"--- {self.stderr_path}\n{_tail(self.stderr_path)}"
        )


# ---- winprobe ----------------------------------------------------------------------------------


def _escape(text: str) -> str:
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r").replace("\n", "\\n")


def _unescape(field: str) -> str:
    out, i = [], 0
    while i < len(field):
        c = field[i]
        if c == "\\" and i + 1 < len(field):
            i += 1
            c = {"t": "\t", "r": "\r", "n": "\n"}.get(field[i], field[i])
        out.append(c)
        i += 1
    return "".join(out)


def _records(text: str) -> list[list[str]]:
    return [[_unescape(f) for f in line.split("\t")] for line in text.splitlines() if line]


class ProbeServer:
    """One `winprobe serve` for the whole test run: a request costs a file written and renamed,
    not the start of a Wine process (a few hundred milliseconds each).

    Request N is the file N.req in the server's directory, one line of tab-separated fields
    (escaped like winprobe's records); the answer is N.ans, winprobe's records and a last record
    "result <exit code>". Each file is written under another name and renamed into place.
    """

    def __init__(self) -> None:
        LOG_DIR.mkdir(parents=True, exist_ok=True)
        self.directory = Path(tempfile.mkdtemp(prefix="probe-", dir=LOG_DIR))
        self.process = WineProcess(WINPROBE, ["serve", windows_path(self.directory)], "winprobe-serve")
        self.next = 1

    def running(self) -> bool:
        return self.process.running()

    def ask(self, args: tuple[str, ...], wait_ms: int) -> tuple[int, list[list[str]]]:
        base = self.directory / str(self.next)
        self.next += 1
        staged = base.with_suffix(".new")
        staged.write_bytes(("\t".join(_escape(a) for a in args) + "\n").encode(ENCODING))
        os.rename(staged, base.with_suffix(".req"))
        answer = base.with_suffix(".ans")
        # The first request also waits for the server's own start.
        asked = time.monotonic()
        deadline = asked + wait_ms / 1000 + WINE_START
        while not answer.exists():
            if not self.running():
                if self.process.popen.returncode == DESKTOP_GONE:
                    raise DesktopGone(self.process.logs())
                raise HarnessError(f"winprobe serve ended ({self.process.popen.returncode})\n{self.process.logs()}")
            if time.monotonic() > deadline:
                self.process.kill()
                raise HarnessError(f"winprobe serve gave no answer to {args}\n{self.process.logs()}")
            # Most answers come within milliseconds; a long wait is looked at less often.
            time.sleep(0.002 if time.monotonic() - asked < 0.2 else 0.02)
        records = _records(answer.read_bytes().decode(ENCODING))
        answer.unlink()
        kind, code = records.pop()
        if kind != "result":
            raise HarnessError(f"winprobe serve answered {args} without a result: {records}")
        return int(code), records

    def close(self) -> None:
        """Asks the server to end, and ends it when it does not; its directory goes."""
        try:
            if self.running():
                self.ask(("quit",), 0)
                self.process.wait(WINE_START)
        except HarnessError:
            self.process.kill()
        shutil.rmtree(self.directory, ignore_errors=True)
        complaints = _tail(self.process.stderr_path).strip()
        if complaints:  # e.g. an answer file that could be written only at a second try
            print(f"winprobe serve said:\n{complaints}", file=sys.stderr)


# winprobe's exit code when the desktop it ran on was closed before it took the request.
DESKTOP_GONE = 3
# The windows of the desktop's own window manager (Wine's explorer.exe /desktop).
DESKTOP_CLASSES = {"Shell_TrayWnd", "Progman"}


class DesktopGone(HarnessError):
    """Wine closed the worker's desktop under the probe server (it does so a second after the last
    program it counts has ended, at times with the server still on it): programs started since
    are on a new desktop, which only a new server sees."""


_server: ProbeServer | None = None


def _probe_server() -> ProbeServer:
    """The running server, started on first use (and again if it has ended)."""
    global _server
    if _server is None or not _server.running():
        if _server is None:
            atexit.register(lambda: _server and _server.close())
        _server = ProbeServer()
    return _server


def stop_probe_server() -> None:
    """Ends the run's server, if one runs (the next probe starts a new one)."""
    global _server
    if _server is not None:
        _server.close()
        _server = None


def probe_once(*args: str, wait_ms: int = 0) -> tuple[int, list[list[str]]]:
    """Runs one winprobe process for one command; its exit code and its records."""
    proc = WineProcess(WINPROBE, [str(a) for a in args], "winprobe-" + str(args[0]))
    rc = proc.wait(wait_ms / 1000 + WINE_START)
    records = _records(proc.stdout())
    if rc == 2:
        raise HarnessError(f"winprobe {' '.join(map(str, args))}: wrong use\n{proc.logs()}")
    proc.stdout_path.unlink(missing_ok=True)
    proc.stderr_path.unlink(missing_ok=True)
    return rc, records


def probe(*args: str, wait_ms: int = 0) -> tuple[int, list[list[str]]]:
    """A winprobe command (not `run`) through the test run's server; its exit code and its records,
    each a list of fields. WAIT_MS is how long the command itself may wait.

    ZEMOK_E2E_PROBE=once in the environment runs one winprobe process for each command instead.
    """
    if os.environ.get("ZEMOK_E2E_PROBE") == "once":
        return probe_once(*args, wait_ms=wait_ms)
    server = _probe_server()
    try:
        rc, records = server.ask(tuple(str(a) for a in args), wait_ms)
    except DesktopGone as gone:
        # The request was not taken: the server of the new desktop takes it.
        print(f"winprobe serve: the desktop was closed under it; a new server asks again\n{gone}", file=sys.stderr)
        stop_probe_server()
        server = _probe_server()
        rc, records = server.ask(tuple(str(a) for a in args), wait_ms)
    if rc == 2:
        raise HarnessError(f"winprobe {' '.join(map(str, args))}: wrong use\n{server.process.logs()}")
    return rc, records


def _ms(seconds: float) -> int:
    return int(seconds * 1000)


@dataclasses.dataclass(frozen=True)
class Window:
    handle: int
    cls: str
    caption: str
    visible: bool
    iconic: bool
    pid: int
    topmost: bool

    @staticmethod
    def parse(record: list[str]) -> "Window":
        _, handle, cls, caption, visible, iconic, pid, topmost = record
        return Window(int(handle, 16), cls, caption, visible == "1", iconic == "1", int(pid), topmost == "1")


@dataclasses.dataclass(frozen=True)
class MessageBox:
    caption: str
    text: str
    buttons: list[str]  # as a user reads them: "&Yes" is "Yes"
    handle: int = dataclasses.field(default=0, compare=False)


@dataclasses.dataclass(frozen=True)
class Control:
    id: int
    cls: str
    text: str
    visible: bool
    enabled: bool


def _label(text: str) -> str:
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def list_windows() -> list[Window]:
    """Every top-level window."""
    _, records = probe("list")
    return [Window.parse(r) for r in records if r[0] == "window"]


def find_windows(cls: str = "", caption: str = "") -> list[Window]:
    """The top-level windows of that class (empty: any) whose caption holds the text."""
    return [
        w
        for w in list_windows()
        if (not cls or w.cls.lower() == cls.lower()) and caption in w.caption
    ]


def wait_window(cls: str, caption: str = "", timeout: float = TIMEOUT) -> Window:
    """The first top-level window of that class (empty: any) whose caption holds the text."""
    rc, records = probe("wait-window", cls, caption, _ms(timeout), wait_ms=_ms(timeout))
    if rc != 0:
        raise HarnessError(f"no window {cls!r} {caption!r} within {timeout} s; windows: {list_windows()}")
    return Window.parse(records[0])


def wait_gone(cls: str, caption: str = "", timeout: float = TIMEOUT) -> None:
    rc, records = probe("wait-gone", cls, caption, _ms(timeout), wait_ms=_ms(timeout))
    if rc != 0:
        raise HarnessError(f"window still there after {timeout} s: {Window.parse(records[0])}")


def _parse_box(records: list[list[str]]) -> MessageBox:
    fields = {r[0]: r[1] for r in records if r[0] in ("handle", "caption", "text")}
    buttons = [_label(r[2]) for r in records if r[0] == "button"]
    return MessageBox(fields["caption"], fields["text"], buttons, int(fields["handle"], 16))


def read_box(caption: str = "*", timeout: float = TIMEOUT) -> MessageBox:
    """The message box (or dialog) with that caption: its text and its buttons.

    A caption ending in '*' matches every caption that begins with the rest; "*" matches any.
    """
    rc, records = probe("msgbox", caption, _ms(timeout), wait_ms=_ms(timeout))
    if rc != 0:
        raise HarnessError(f"no box {caption!r} within {timeout} s; windows: {list_windows()}")
    return _parse_box(records)


def press(caption: str, button: str = "OK", timeout: float = TIMEOUT) -> None:
    """Presses a button of the dialog with that caption and waits until the dialog is gone."""
    rc, _ = probe("press", caption, button, _ms(timeout), wait_ms=2 * _ms(timeout))
    if rc != 0:
        raise HarnessError(f"could not press {button!r} on {caption!r} within {timeout} s")


def press_box(box: MessageBox, button: str = "OK", timeout: float = TIMEOUT) -> None:
    """Presses a button of the very box that was read, whatever its caption, and waits until the
    box is gone."""
    rc, _ = probe("press-window", hex(box.handle), button, _ms(timeout), wait_ms=2 * _ms(timeout))
    if rc != 0:
        raise HarnessError(f"could not press {button!r} on {box}")


def answer_box(caption: str, button: str = "OK", timeout: float = TIMEOUT) -> MessageBox:
    """Reads the box with that caption, then presses its button."""
    box = read_box(caption, timeout)
    press_box(box, button, timeout)
    return box


def dialog_controls(caption: str, timeout: float = TIMEOUT) -> list[Control]:
    """Every control of the dialog with that caption ('*' at the end: a caption's beginning)."""
    rc, records = probe("dialog", caption, _ms(timeout), wait_ms=_ms(timeout))
    if rc != 0:
        raise HarnessError(f"no dialog {caption!r} within {timeout} s; windows: {list_windows()}")
    return [
        Control(int(r[1]), r[2], r[3], r[4] == "1", r[5] == "1") for r in records if r[0] == "control"
    ]


def post(cls: str, caption: str, message: int, wparam: int = 0, lparam: int = 0) -> Window:
    """Posts a message to a top-level window; the window it went to."""
    rc, records = probe("post", cls, caption, hex(message), hex(wparam), hex(lparam))
    if rc != 0:
        raise HarnessError(f"no window {cls!r} {caption!r} to post {message:#x} to")
    return Window.parse(records[0])


def drop_files(caption: str, *files: str) -> Window:
    """Drops files (Windows names) on the top-level window whose caption holds the text."""
    rc, records = probe("drop", caption, *files)
    if rc != 0:
        raise HarnessError(f"could not drop {files} on {caption!r}")
    return Window.parse(records[0])


def window_rect(caption: str) -> tuple[int, int, int, int]:
    """left, top, right, bottom of the top-level window whose caption holds the text."""
    rc, records = probe("rect", caption)
    if rc != 0:
        raise HarnessError(f"no window {caption!r}")
    return tuple(int(v) for v in records[0][1:5])


# ---- zemok.exe ------------------------------------------------------------------------------------


class ProgramRun:
    """One running program: zemok.exe or a test tool."""

    def __init__(self, exe: Path | None = None, args: list[str] | None = None,
                 command_line: str | None = None, cwd: Path | None = None,
                 env: dict[str, str] | None = None):
        """Starts `wine exe args`, or a command line exactly as given through winprobe's
        CreateProcess (Wine re-quotes the arguments of `wine exe args`)."""
        self.exit_file: Path | None = None
        if command_line is None:
            self.process = WineProcess(exe, list(args or []), exe.stem, cwd, env)
        else:
            self.exit_file = Path(_log_files("exit")[0])
            self.exit_file.unlink()
            # Wine's own errors on: should the start fail, its log says why. (The start that ended
            # with code 1 and wrote nothing was Wine's own: scripts/wine-fixed-layout/wine.)
            self.process = WineProcess(
                WINPROBE, ["run", windows_path(self.exit_file), command_line], "run", cwd,
                dict(os.environ, WINEDEBUG="-all,err+all"),
            )

    def running(self) -> bool:
        return self.process.running()

    def wait(self, timeout: float = TIMEOUT) -> int:
        """The program's exit code, once it has ended (HarnessError after the time-out)."""
        if self.exit_file is None:
            return self.process.wait(timeout)
        try:
            rc = self.process.wait(timeout)
        except HarnessError:
            self._kill_child()
            raise
        if rc != 0 or not self.exit_file.exists():
            raise HarnessError(f"winprobe run failed ({rc})\n{self.process.logs()}")
        return int(self.exit_file.read_text().strip())

    def _kill_child(self) -> None:
        for line in self.process.stdout().splitlines():
            if line.startswith("pid\t"):
                probe("kill", line.split("\t")[1])

    def kill(self) -> None:
        if self.running():
            if self.exit_file is not None:
                self._kill_child()
            self.process.kill()

    def collect_boxes(self, caption: str = "*", button: str = "OK", timeout: float = TIMEOUT,
                      limit: int = 100) -> list[MessageBox]:
        """Presses the button of every box with that caption ("*": any) until the program ends; the
        boxes in the order they came. Each box must come within the time-out of the one before.
        """
        boxes: list[MessageBox] = []
        while len(boxes) < limit:
            deadline = time.monotonic() + timeout
            while True:
                rc, records = probe("msgbox", caption, 200, wait_ms=200)
                if rc == 0 or not self.running():
                    break
                if time.monotonic() > deadline:
                    raise HarnessError(f"no box {caption!r} within {timeout} s after {boxes}")
            if rc != 0:
                return boxes
            box = _parse_box(records)
            boxes.append(box)
            press_box(box, button, timeout)
        raise HarnessError(f"more than {limit} boxes {caption!r}: {boxes[-5:]}")

    def logs(self) -> str:
        return self.process.logs()


def start_zemok(*args: str, cwd: Path | None = None, env: dict[str, str] | None = None,
                test_build: bool = False) -> ProgramRun:
    """Starts `zemok.exe args` (Wine quotes each argument that has a blank or a quote);
    `test_build`: the test build zemok-test.exe instead, for a test that needs a test hook."""
    return ProgramRun(ZEMOK_TEST_EXE if test_build else ZEMOK_EXE, list(args), cwd=cwd, env=env)


def start_zemok_exact(arguments: str, cwd: Path | None = None) -> ProgramRun:
    """Starts zemok.exe with exactly this command line after the program's name."""
    return start_exact(f'"{windows_path(ZEMOK_EXE)}"' + (" " + arguments if arguments else ""), cwd)


def start_exact(command_line: str, cwd: Path | None = None) -> ProgramRun:
    """Starts a program with exactly this command line (the program's name first)."""
    return ProgramRun(command_line=command_line, cwd=cwd)


def start_tool(name: str, *args: str, cwd: Path | None = None) -> ProgramRun:
    """Starts one of the test tools (tests/e2e/tools/NAME.cpp)."""
    return ProgramRun(TOOLS_DIR / (name + ".exe"), list(args), cwd=cwd)


class WindowsDirectoryGuard:
    """Puts the prefix's Windows directory back as it was: files a test left there (a zemok.ini,
    a new INI file) go, changed INI files get their old contents, so no test sees another's."""

    def __init__(self) -> None:
        self.directory = wineprefix() / "drive_c" / "windows"
        self.files = {p.name for p in self.directory.iterdir() if p.is_file()}
        # Wine keeps the letter case a program gave: NOTES.INI as well as win.ini.
        self.ini = {p.name: p.read_bytes() for p in self.directory.iterdir() if p.suffix.lower() == ".ini"}

    def restore(self) -> None:
        for path in self.directory.iterdir():
            if path.is_file() and path.name not in self.files:
                path.unlink()
        for name, data in self.ini.items():
            path = self.directory / name
            if not path.exists() or path.read_bytes() != data:
                path.write_bytes(data)


class ZemokTestCase(unittest.TestCase):
    """A test with its own work directory; the programs it started are ended afterwards and the
    Windows directory is put back as it was (WindowsDirectoryGuard).

    ZEMOK_E2E_KEEP=1 in the environment keeps the work directories.
    """

    def setUp(self) -> None:
        self.addCleanup(WindowsDirectoryGuard().restore)
        self.work = Workdir(self.id().rsplit(".", 1)[-1])
        self.work.keep = os.environ.get("ZEMOK_E2E_KEEP") == "1"
        self.addCleanup(self.work.__exit__, None, None, None)
        self._runs: list[ProgramRun] = []
        self.addCleanup(self._end_runs)

    def _end_runs(self) -> None:
        for run in self._runs:
            run.kill()

    def _track(self, run: ProgramRun) -> ProgramRun:
        self._runs.append(run)
        return run

    def zemok(self, *args: str, cwd: Path | None = None, env: dict[str, str] | None = None,
              test_build: bool = False) -> ProgramRun:
        return self._track(start_zemok(*args, cwd=cwd, env=env, test_build=test_build))

    def zemok_exact(self, arguments: str, cwd: Path | None = None) -> ProgramRun:
        return self._track(start_zemok_exact(arguments, cwd=cwd))

    def exact(self, command_line: str, cwd: Path | None = None) -> ProgramRun:
        return self._track(start_exact(command_line, cwd=cwd))

    def tool(self, name: str, *args: str, cwd: Path | None = None) -> ProgramRun:
        return self._track(start_tool(name, *args, cwd=cwd))
