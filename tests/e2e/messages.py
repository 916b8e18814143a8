"""The message dialog as a user meets it under Wine, for the end-to-end tests.

Keys and typed text go through the X server (xdotool), so the keyboard layout, GetKeyNameText
and the dialog manager are Wine's own. The dialog is read from outside with winprobe's layout
command; list and combo texts travel as the wide messages, which Wine carries across processes.

    dialog = read_dialog("Caption")
    assert dialog.lines == ["first line", "second line"]
    press_keys("Return")
"""

from __future__ import annotations

import dataclasses
import os
import subprocess
import time
from pathlib import Path

import zemok_e2e as e2e

LIST, EDIT, BUTTON, COMBO = 101, 102, 1, 103


@dataclasses.dataclass(frozen=True)
class DialogControl:
    id: int
    cls: str
    rect: tuple[int, int, int, int]  # left, top, right, bottom in the dialog's client coordinates
    client: tuple[int, int]  # width, height
    visible: bool
    style: int


@dataclasses.dataclass
class MessageDialog:
    handle: int
    caption: str
    rect: tuple[int, int, int, int]  # screen coordinates
    client_origin: tuple[int, int]  # screen coordinates
    controls: dict[int, DialogControl]
    lines: list[str]  # the list's lines
    entries: list[str]  # the combo box's entries, in the order it shows them
    edit_text: str
    password_char: int
    item_height: int
    selection: int
    focus: int
    dropped: tuple[int, int, int, int] = (0, 0, 0, 0)  # the open combo box with its list, on the screen
    entry_height: int = 0

    @property
    def width(self) -> int:
        return self.rect[2] - self.rect[0]

    @property
    def height(self) -> int:
        return self.rect[3] - self.rect[1]

    def centre_of(self, control_id: int) -> tuple[int, int]:
        """Where a control's middle is on the screen."""
        left, top, right, bottom = self.controls[control_id].rect
        return self.client_origin[0] + (left + right) // 2, self.client_origin[1] + (top + bottom) // 2


def _parse(records: list[list[str]]) -> MessageDialog:
    dialog = MessageDialog(0, "", (0, 0, 0, 0), (0, 0), {}, [], [], "", 0, 0, -1, 0)
    for r in records:
        kind = r[0]
        if kind == "dialog":
            dialog.handle, dialog.rect, dialog.caption = int(r[1], 16), tuple(int(v) for v in r[2:6]), r[6]
            dialog.client_origin = (int(r[7]), int(r[8]))
        elif kind == "control":
            control = DialogControl(int(r[1]), r[2], tuple(int(v) for v in r[3:7]), (int(r[7]), int(r[8])),
                                    r[9] == "1", int(r[10], 16))
            dialog.controls[control.id] = control
        elif kind == "line":
            dialog.lines.append(r[2])
        elif kind == "entry":
            dialog.entries.append(r[2])
        elif kind == "listbox":
            dialog.item_height, dialog.selection = int(r[2]), int(r[3])
        elif kind == "edit":
            dialog.edit_text, dialog.password_char = r[2], int(r[3])
        elif kind == "focus":
            dialog.focus = int(r[1])
        elif kind == "combobox":
            dialog.entry_height, dialog.dropped = int(r[2]), tuple(int(v) for v in r[4:8])
    return dialog


def read_dialog(caption: str, timeout: float = e2e.TIMEOUT) -> MessageDialog:
    """The dialog with that caption ('*' at the end: a caption's beginning) as it is now."""
    rc, records = e2e.probe("layout", caption, e2e._ms(timeout), wait_ms=e2e._ms(timeout))
    if rc != 0:
        raise e2e.HarnessError(f"no dialog {caption!r} within {timeout} s; windows: {e2e.list_windows()}")
    return _parse(records)


def text_extent(stock_font: int, text: str) -> tuple[int, int]:
    """Width and height of the text in a stock font, as GetTabbedTextExtent measures it."""
    _, records = e2e.probe("text-extent", str(stock_font), text)
    return int(records[0][1]), int(records[0][2])


def _xdotool(*args: str) -> None:
    subprocess.run(["xdotool", *args], check=True, timeout=e2e.TIMEOUT)


def press_keys(*keys: str) -> None:
    """Presses keys as a user does, one after the other (X key names: "Return", "y", "shift")."""
    _xdotool("key", "--delay", "80", *keys)


def click(point: tuple[int, int]) -> None:
    """A left click at a point of the Wine desktop (it fills the X screen from its corner)."""
    _xdotool("mousemove", str(point[0]), str(point[1]), "click", "1")


def type_text(text: str) -> None:
    _xdotool("type", "--delay", "80", text)


def screenshot(path: Path, around: tuple[int, int, int, int] | None = None, margin: int = 12) -> Path:
    """The X screen as a PNG file; with `around` (a screen rectangle) only that part and a margin."""
    path.parent.mkdir(parents=True, exist_ok=True)
    xwd = subprocess.run(["xwd", "-root", "-silent", "-display", os.environ["DISPLAY"]], capture_output=True,
                         check=True, timeout=e2e.TIMEOUT).stdout
    crop = []
    if around:
        left, top = max(around[0] - margin, 0), max(around[1] - margin, 0)
        crop = ["-crop", f"{around[2] + margin - left}x{around[3] + margin - top}+{left}+{top}", "+repage"]
    # No time stamps in the file: the same picture gives the same bytes.
    subprocess.run(["convert", "xwd:-", *crop, "-strip", "png:" + str(path)], input=xwd, check=True,
                   timeout=e2e.TIMEOUT)
    return path


def wait_until(condition, timeout: float = e2e.TIMEOUT, what: str = "the condition") -> None:
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise e2e.HarnessError(f"{what} did not come within {timeout} s")
        time.sleep(0.05)
