"""Every example of the language reference (docs/language.md) run under Wine as a script of its
own, in a fresh directory that is its current directory: it must end with the error level the
reference gives, show as many boxes as it says, and load (no "Error loading script file.").

One test per example, named after its heading: -k language runs them all, -k test_CD_ one.
"""

from __future__ import annotations

import unittest

from language_doc import Example, examples, test_name
from leftovers import close_notepads
from zemok_e2e import Results, ZemokTestCase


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
        boxes = run.collect_boxes(timeout=20)
        self.assertEqual(run.wait(), 0, run.logs())
        where = f"example at docs/language.md:{example.line}"
        self.assertNotIn("Error loading script file.", [box.text for box in boxes], where)
        self.assertEqual(len(boxes), example.boxes, f"{where}: boxes {boxes}")
        expected = [] if example.errorlevel is None else [example.errorlevel]
        self.assertEqual(results.values(), expected, f"{where}: the error level after its last line")


def _add_tests() -> None:
    for example in examples():
        name = test_name(example)
        if hasattr(LanguageExamplesTest, name):
            raise ValueError(f"two examples would be the test {name}")
        setattr(LanguageExamplesTest, name, lambda self, e=example: self.run_example(e))


_add_tests()

if __name__ == "__main__":
    unittest.main()
