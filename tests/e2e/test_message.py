"""MESSAGE under Wine: the dialog's lines, button, size and place on the 1024 x 768 desktop, its
time-out, a question answered with real typing and a choice made with real key presses (through
the X server, so the key names and the dialog manager are Wine's own). The tests leave a
screenshot of each kind in docs/screenshots for the README."""

import time

from messages import (BUTTON, COMBO, EDIT, LIST, click, press_keys, read_dialog, screenshot, text_extent, type_text,
                      wait_until)
from zemok_e2e import ROOT, Results, ZemokTestCase, dialog_controls, find_windows

SHOTS = ROOT / "docs" / "screenshots"
FULL_WIDTH, FULL_HEIGHT = 1024, 779  # SM_CXFULLSCREEN and SM_CYFULLSCREEN of the virtual desktop
SYSTEM_FONT, ANSI_FIXED_FONT = 13, 11


def dialog_gone(caption: str) -> bool:
    return not [w for w in find_windows("#32770", caption) if w.visible]


class MessageDialogTest(ZemokTestCase):
    def message(self, lines: list[str], end_line: str, caption: str):
        """Starts a script that shows `lines` in a MESSAGE; returns the run and its results."""
        results = Results()
        script = self.work.write_script(
            caption + ".SCR", [f"MESSAGE {caption}", *lines, end_line, results.line("%$ERRORLEVEL%")])
        return self.zemok(script.win), results

    def test_a_plain_message_shows_its_lines_and_button_and_closes_after_its_time_out(self):
        run, results = self.message(["The backup has finished.", "", "\tTabbed: 12 files"], ".Continue,2",
                                    caption="Backup")
        dialog = read_dialog("Backup")
        seen = time.monotonic()
        self.assertEqual(dialog.lines, ["The backup has finished.", " ", "\tTabbed: 12 files"])
        controls = {c.id: c for c in dialog_controls("Backup")}
        self.assertEqual((controls[BUTTON].text, controls[BUTTON].visible), ("Continue", True))
        self.assertFalse(controls[EDIT].visible or controls[COMBO].visible)
        self.assertEqual((dialog.focus, dialog.selection), (LIST, -1))
        screenshot(SHOTS / "message.png", dialog.rect)
        wait_until(lambda: dialog_gone("Backup"), timeout=8, what="the end of the time-out")
        # Two seconds, measured from the first wake-up past them (the wake-up timer's period).
        self.assertLess(time.monotonic() - seen, 5)
        self.assertEqual(run.wait(), 0)
        self.assertEqual(results.values(), ["0"])

    def test_a_password_question_shows_asterisks_and_the_variable_gets_the_typed_text(self):
        results = Results()
        script = self.work.write_script("Q.SCR", [
            "MESSAGE Sign in", "Password for the share:", ".ASK $password",
            results.line("%$ERRORLEVEL%"), results.line("%$PASSWORD%")])
        run = self.zemok(script.win)
        dialog = read_dialog("Sign in")
        self.assertEqual(dialog.password_char, ord("*"))
        edit, button = dialog.controls[EDIT], dialog.controls[BUTTON]
        self.assertFalse(dialog.controls[COMBO].visible)
        self.assertEqual(dialog.focus, EDIT)
        # The button stands beside the field, 5 pixels right of its text area; its right edge stays.
        self.assertEqual(button.rect[0], edit.rect[0] + edit.client[0] + 5)
        self.assertEqual(button.rect[1], edit.rect[1])
        type_text("s3cret")
        wait_until(lambda: read_dialog("Sign in").edit_text == "s3cret", what="the typed text")
        screenshot(SHOTS / "question.png", dialog.rect)
        press_keys("Return")
        self.assertEqual(run.wait(), 0)
        self.assertEqual(results.values(), ["0", "s3cret"])

    def test_esc_cancels_a_question_and_the_variable_keeps_its_value(self):
        results = Results()
        script = self.work.write_script("E.SCR", [
            "SET $CITY=Bern", "MESSAGE Where", "Your city:", ".ASK $city",
            results.line("%$ERRORLEVEL%"), results.line("%$CITY%")])
        run = self.zemok(script.win)
        self.assertEqual(read_dialog("Where").edit_text, "Bern")
        type_text("Basel")
        wait_until(lambda: read_dialog("Where").edit_text == "Basel", what="the typed text")
        press_keys("Escape")
        self.assertEqual(run.wait(), 0)
        self.assertEqual(results.values(), ["0", "Bern"])

    def test_a_choice_closes_on_the_first_accepted_key_with_its_number(self):
        run, results = self.message(["Save the changes?"], ".CHOICE Y,N,$C,#30", caption="Save")
        dialog = read_dialog("Save")
        self.assertEqual(sorted(e.strip() for e in dialog.entries), ["- Esc                   C", "N", "Y"])
        self.assertEqual(dialog.focus, COMBO)
        self.assertFalse(dialog.controls[EDIT].visible or dialog.controls[BUTTON].visible)
        # A click opens the list (the mouse is the combo box's own); a key still chooses.
        click(dialog.centre_of(COMBO))
        wait_until(lambda: find_windows("ComboLBox") and find_windows("ComboLBox")[0].visible, what="the list")
        left, top, right, bottom = dialog.rect
        screenshot(SHOTS / "choice.png", (left, top, right, bottom + 60))
        press_keys("x", "shift")  # neither is in the list, and there is no $A
        time.sleep(0.5)
        self.assertFalse(dialog_gone("Save"))
        press_keys("n")
        self.assertEqual(run.wait(), 0)
        self.assertEqual(results.values(), ["2"])

    def test_a_pick_from_the_list_chooses_by_the_entry(self):
        run, results = self.message(["Which one?"], ".CHOICE Y,N,#30", caption="Pick")
        dialog = read_dialog("Pick")
        click(dialog.centre_of(COMBO))
        wait_until(lambda: read_dialog("Pick").dropped[3] > 0, what="the open list")
        opened = read_dialog("Pick")
        index = [e.strip() for e in opened.entries].index("Y")
        # The list opens below the closed box's own height.
        closed = opened.controls[COMBO].rect[3] - opened.controls[COMBO].rect[1]
        left, top, right, _ = opened.dropped
        click(((left + right) // 2, top + closed + 1 + index * opened.entry_height + opened.entry_height // 2))
        self.assertEqual(run.wait(), 0)
        self.assertEqual(results.values(), ["1"])

    def test_any_other_key_chooses_dollar_a_and_esc_its_own_item(self):
        for keys, expected in ((("shift",), "3"), (("Escape",), "2")):
            with self.subTest(keys=keys):
                run, results = self.message(["Go on?"], ".CHOICE Y,$C,$A", caption="Go")
                read_dialog("Go")
                press_keys(*keys)
                self.assertEqual(run.wait(), 0)
                self.assertEqual(results.values(), [expected])

    def test_the_list_takes_the_font_and_is_as_wide_as_the_line_measured_in_it(self):
        line = "W" * 60 + "\tend"
        script = self.work.write_script("F.SCR", ["FONT FIX", "MESSAGE Fixed", line, ".0"])
        run = self.zemok(script.win)
        dialog = read_dialog("Fixed")
        width, height = text_extent(ANSI_FIXED_FONT, line)
        self.assertNotEqual(text_extent(SYSTEM_FONT, line), (width, height))  # so the sizes tell the font
        self.assertEqual(dialog.controls[LIST].client[0], width + 2)
        self.assertEqual(dialog.item_height, height)
        press_keys("Return")
        self.assertEqual(run.wait(), 0)

    def test_a_long_text_grows_the_dialog_to_the_limits_of_the_desktop(self):
        run, _ = self.message(["One short line"], ".0", caption="Small")
        small = read_dialog("Small")
        press_keys("Return")
        run.wait()
        wide = "W" * 150  # wider than the desktop allows
        run, _ = self.message([f"Line {i}" for i in range(1, 100)] + [wide] + [f"Line {i}" for i in range(101, 201)],
                              ".0", caption="Large")
        large = read_dialog("Large")
        self.assertEqual(len(large.lines), 200)
        self.assertEqual((large.lines[0], large.lines[99], large.lines[199]), ("Line 1", wide, "Line 200"))
        lst, base = large.controls[LIST], small.controls[LIST]
        # The height limit is 779 - 80 and the text area is that plus 2; the lines scroll.
        self.assertEqual(lst.client[1], FULL_HEIGHT - 80 + 2)
        # The width limit is 1024 - 80; while it scrolls, the text area is 5 wider than that and 2.
        self.assertEqual(lst.client[0], FULL_WIDTH - 80 + 2 + 5)
        dw = (lst.rect[2] - lst.rect[0]) - (base.rect[2] - base.rect[0])
        dh = (lst.rect[3] - lst.rect[1]) - (base.rect[3] - base.rect[1])
        self.assertEqual((large.width, large.height), (small.width + dw, small.height + dh))
        self.assertEqual(lst.rect[:2], base.rect[:2])
        # The controls below the list move down by the growth and right by half of it.
        for cid in (BUTTON, COMBO):
            self.assertEqual(large.controls[cid].rect[1], small.controls[cid].rect[1] + dh)
        self.assertEqual(large.controls[COMBO].rect[0], small.controls[COMBO].rect[0] + dw // 2)
        self.assertEqual(large.controls[BUTTON].rect[0], small.controls[EDIT].rect[0] + dw // 2)
        # Centred on the screen, each half taken by itself.
        self.assertEqual(large.rect[:2], (512 - large.width // 2, 384 - large.height // 2))
        press_keys("Return")
        self.assertEqual(run.wait(), 0)
