"""Every example of the language reference (docs/language.md) run under Wine as a script of its
own, in a fresh directory that is its current directory: it must end with the error level the
reference gives, show as many boxes as it says, and load (no "Error loading script file.").
Nobody answers the boxes but as a user in a hurry would: a box with a button gets its first
button pressed, and a dialog without one (a MESSAGE choice) is left to close by itself.

One test per example, named after its heading: -k language runs them all, -k test_CD_ one.
"""

from __future__ import annotations

import time
import unittest

from language_doc import Example, examples, test_name
from leftovers import close_notepads
from zemok_e2e import HarnessError, MessageBox, ProgramRun, Results, ZemokTestCase, press_box, read_box, wait_gone

BOX_GAP = 20.0  # seconds a box may take to come after the one before, or to close by itself


def answer_boxes(run: ProgramRun) -> list[MessageBox]:
    """The boxes the run showed, each answered as the module says, until the program ends."""
    boxes: list[MessageBox] = []
    deadline = time.monotonic() + BOX_GAP
    while run.running():
        try:
            box = read_box("*", timeout=0.2)
        except HarnessError:
            if time.monotonic() > deadline:
                raise HarnessError(f"no box and no end within {BOX_GAP} s after {boxes}") from None
            continue
        if "" in box.buttons:
            continue  # read while its program still filled it in: read it again
        boxes.append(box)
        if box.buttons:
            press_box(box, box.buttons[0], BOX_GAP)
        else:
            wait_gone("#32770", box.caption, BOX_GAP)
        deadline = time.monotonic() + BOX_GAP
    return boxes


class LanguageExamplesTest(ZemokTestCase):
    """The methods are made from the doc's examples below."""

    def setUp(self) -> None:
        super().setUp()
        # an example that failed half-way may leave its Notepad behind
        self.addCleanup(close_notepads)

    def run_example(self, example: Example) -> None:
        results = Results()
        script = self.work.write_script("EXAMPLE.SCR", example.lines + [results.line("%$ERRORLEVEL%")])
        run = self.zemok(script.win, cwd=self.work.path)
        boxes = answer_boxes(run)
        self.assertEqual(run.wait(), 0, run.logs())
        where = f"example at docs/language.md:{example.line}"
        self.assertNotIn("Error loading script file.", [box.text for box in boxes], where)
        self.assertEqual(len(boxes), example.boxes, f"{where}: boxes {boxes}")
        if example.errorlevel is None:
            self.assertEqual(results.values(), [], f"{where}: a line after the example ran")
        else:
            self.assertEqual(len(results.values()), 1, f"{where}: the error level after its last line")
            self.assertIn(results.values()[0], example.errorlevel.split("|"),
                          f"{where}: the error level after its last line")


def _add_tests() -> None:
    for example in examples():
        name = test_name(example)
        if hasattr(LanguageExamplesTest, name):
            raise ValueError(f"two examples would be the test {name}")
        setattr(LanguageExamplesTest, name, lambda self, e=example: self.run_example(e))


_add_tests()

if __name__ == "__main__":
    unittest.main()
