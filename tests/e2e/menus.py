"""Menus as a user sees them under Wine, for the end-to-end tests.

A system menu cannot be read from another process under Wine, so a menu is opened as a user
opens it (a real click through the X server on the window) and its popup window (class
"#32768") is looked at from outside: its height grows with each item it shows. A test compares
that height with the height of a known menu (the fixture of tools/menuprobe.cpp) on the same
Wine, so no font or theme size is written into a test.

    height = system_menu_height("DEMO.SCR")  # the iconic window whose caption holds the text
    with menu_fixture("ref", MF_STRING) as caption:
        self.assertEqual(height, system_menu_height(caption))
"""

from __future__ import annotations

import contextlib
import dataclasses
import subprocess
from typing import Iterator

import zemok_e2e as e2e

MENUPROBE = e2e.TOOLS_DIR / "menuprobe.exe"
MF_STRING = 0x0000
MF_SYSMENU = 0x2000  # the Windows 3.1 flag for items of a system menu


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
    left, top, right, bottom = e2e.window_rect(caption)
    click((left + right) // 2, (top + bottom) // 2)
    return wait_popup(timeout)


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
