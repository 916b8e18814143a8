"""Windows a test's scripts may leave behind when they fail half-way, closed from outside."""

from zemok_e2e import WM_CLOSE, HarnessError, find_windows, post, wait_gone

NOTEPAD = "Notepad"  # Wine's Notepad: its window class, and a piece of its caption


def close_notepads() -> None:
    """Asks every Notepad to close and waits until they are gone; a Notepad that asks to save its
    text is left for Wine's end of the run."""
    for window in find_windows(NOTEPAD):
        try:
            post(NOTEPAD, window.caption, WM_CLOSE)
            wait_gone(NOTEPAD, "", 10)
        except HarnessError:
            pass
