"""Menus as a user sees them under Wine, for the end-to-end tests.

A system menu cannot be read from another process under Wine, so a menu is opened as a user
opens it (a real click through the X server on the window) and its popup window (class
"#32768") is looked at from outside: its height grows with each item it shows. A test compares
that height with the height of a known menu (the fixture of tools/menuprobe.cpp) on the same
Wine, so no font or theme size is written into a test.

    height = system_menu_height("DEMO.SCR")  # the iconic window whose caption holds the text
    with menu_fixture("ref", MF_STRING) as caption:
        self.assertEqual(height, system_menu_height(caption))

The items themselves (ids, states, texts) are read through the menu probe of the test build:

    run = self.zemok(script.win, env=MENU_PROBE_ENV, test_build=True)
    program_entries("DEMO.SCR")  # ["Edit", "Help(grey)", "About...."]
"""

from __future__ import annotations

import contextlib
import dataclasses
import os
import subprocess
import time
from pathlib import Path
from typing import Iterator

import zemok_e2e as e2e

MENUPROBE = e2e.TOOLS_DIR / "menuprobe.exe"
MF_STRING = 0x0000
MF_GRAYED = 0x0001
MF_SEPARATOR = 0x0800
MF_SYSMENU = 0x2000  # the Windows 3.1 flag for items of a system menu (MFT_RIGHTORDER in Win32)

# The test build zemok-test.exe started with this environment answers `menu_items` (its menu
# probe, see src/platform/win32/testhooks/Win32MenuProbe.h): Wine lets no other process read
# its menus. The shipped zemok.exe has no probe.
MENU_PROBE_ENV = {**os.environ, "ZEMOK_MENU_PROBE": "1"}


@dataclasses.dataclass(frozen=True)
class MenuItem:
    id: int
    state: int  # GetMenuState: MF_GRAYED, MF_SEPARATOR ...
    text: str  # as the menu holds it: "&Move", "&Close\tAlt+F4"

    @property
    def grey(self) -> bool:
        return bool(self.state & MF_GRAYED)


def menu_items(caption: str) -> list[MenuItem]:
    """The system menu of the zemok-test.exe window whose caption holds the text (started with
    MENU_PROBE_ENV), item by item in menu order."""
    rc, records = e2e.probe("menu", "ZemokOwn", caption)
    if rc != 0:
        raise e2e.HarnessError(f"no menu from {caption!r} (not the test build, or without MENU_PROBE_ENV?)")
    return [MenuItem(int(r[1]), int(r[2], 16), r[3]) for r in records if r[0] == "item"]


def program_entries(caption: str) -> list[str]:
    """The items after the menu's last separator (the script's entries, Help and About), a greyed
    one marked "(grey)", as the simulated desktop's tests write them."""
    items = menu_items(caption)
    last = max((i for i, item in enumerate(items) if item.state & MF_SEPARATOR), default=-1)
    return [item.text + ("(grey)" if item.grey else "") for item in items[last + 1:]]


@dataclasses.dataclass(frozen=True)
class Popup:
    left: int
    top: int
    right: int
    bottom: int

    @property
    def height(self) -> int:
        return self.bottom - self.top


def _menuprobe(*args: str, wait_ms: int) -> tuple[int, str]:
    proc = e2e.WineProcess(MENUPROBE, [str(a) for a in args], "menuprobe-" + str(args[0]))
    rc = proc.wait(wait_ms / 1000 + e2e.WINE_START)
    out = proc.stdout()
    if rc == 2:
        raise e2e.HarnessError(f"menuprobe {' '.join(map(str, args))}: wrong use\n{proc.logs()}")
    return rc, out


def _xdotool(*args: str) -> None:
    subprocess.run(["xdotool", *args], check=True, timeout=e2e.TIMEOUT)


def click(x: int, y: int) -> None:
    """A left click at a point of the Wine desktop (it fills the X screen from its corner)."""
    _xdotool("mousemove", str(x), str(y), "click", "1")


def slow_click(x: int, y: int) -> None:
    """A left click held for a moment, as a hand gives it: on an icon, a press and a release sent
    at once can go unanswered."""
    _xdotool("mousemove", str(x), str(y), "mousedown", "1", "sleep", "0.15", "mouseup", "1")


def hover(x: int, y: int) -> None:
    """Moves the mouse to a point of the Wine desktop, as a user points at a menu item."""
    _xdotool("mousemove", str(x), str(y))


def screenshot(path: Path) -> None:
    """The whole X screen as a PNG file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    xwd = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True, timeout=e2e.TIMEOUT)
    subprocess.run(["convert", "xwd:-", str(path)], input=xwd.stdout, check=True, timeout=e2e.TIMEOUT)


def wait_popup(timeout: float = e2e.TIMEOUT) -> Popup:
    """The popup menu that is open now (or opens within the time-out)."""
    rc, out = _menuprobe("popup", str(int(timeout * 1000)), wait_ms=int(timeout * 1000))
    if rc != 0:
        raise e2e.HarnessError(f"no popup menu within {timeout} s; windows: {e2e.list_windows()}")
    fields = out.split()
    return Popup(*(int(v) for v in fields[1:5]))


def close_popup(timeout: float = e2e.TIMEOUT) -> None:
    """Closes the open menu as a user does (Escape, once for each level) and waits until it is gone."""
    for _ in range(3):
        _xdotool("key", "Escape")
        rc, _ = _menuprobe("gone", "1000", wait_ms=1000)
        if rc == 0:
            return
    raise e2e.HarnessError("the popup menu stays open")


def open_system_menu(caption: str, timeout: float = e2e.TIMEOUT) -> Popup:
    """Opens the system menu of the iconic window whose caption holds the text by clicking its
    icon, and gives its popup. The caller closes it (close_popup)."""
    # The icon is clicked where it is once the window is iconic (a window only just made may not
    # be yet). A click that lands while the desktop is still busy with the window's arrival (a
    # loaded machine) can go unanswered; a user clicks again, and so does the test, twice at most.
    deadline = time.monotonic() + timeout
    while not [w for w in e2e.find_windows("", caption) if w.iconic]:
        if time.monotonic() > deadline:
            raise e2e.HarnessError(f"{caption!r} not iconic within {timeout} s; windows: {e2e.list_windows()}")
        time.sleep(0.05)
    for attempt in range(3):
        left, top, right, bottom = e2e.window_rect(caption)
        slow_click((left + right) // 2, (top + bottom) // 2)
        try:
            return wait_popup(timeout / 3)
        except e2e.HarnessError:
            if attempt == 2:
                raise


def system_menu_height(caption: str) -> int:
    """The height of the system menu of that iconic window, opened and closed again."""
    popup = open_system_menu(caption)
    close_popup()
    return popup.height


@contextlib.contextmanager
def menu_fixture(caption: str, flags: int) -> Iterator[str]:
    """An iconic window whose system menu is trimmed to Move and Close and then gets a separator,
    Help and About.... appended with `flags`; it is closed at the end. Yields its caption."""
    proc = e2e.WineProcess(MENUPROBE, ["fixture", caption, hex(flags)], "menuprobe-fixture")
    try:
        e2e.wait_window("MenuProbeFixture", caption)
        yield caption
    finally:
        with contextlib.suppress(e2e.HarnessError):
            e2e.post("MenuProbeFixture", caption, e2e.WM_CLOSE)
        with contextlib.suppress(e2e.HarnessError):
            proc.wait()
        proc.kill()
