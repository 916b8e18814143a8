"""The runnable examples of the language reference, docs/language.md.

An example is a fenced block whose info string begins with `zemok`, followed by what running it
must show:

    ```zemok errorlevel=2 boxes=1
    ...script lines...
    ```

errorlevel=N   the error level after the example's last line; `none` when the example ends the
               script itself (EXIT) so that no line after it runs; `0|2` when either may come
               (a WAITCLOSE right after CLOSE finds the window gone when the program was quick)
boxes=N        how many message boxes the example shows (default 0)
check=RULE,... the findings of zemok-check the example is there to show (a native test checks them)
"""

from __future__ import annotations

import dataclasses
import re
from pathlib import Path

DOC = Path(__file__).resolve().parents[2] / "docs" / "language.md"


@dataclasses.dataclass(frozen=True)
class Example:
    heading: str  # the heading the example stands under
    number: int  # its number under that heading, from 1
    line: int  # the line of the doc its block begins on
    lines: list[str]
    errorlevel: str | None  # None: the example must end the script before its end; "0|2": either
    boxes: int


def _options(info: str, where: str) -> dict[str, str]:
    options = {}
    for word in info.split()[1:]:
        key, _, value = word.partition("=")
        if key not in ("errorlevel", "boxes", "check") or not value:
            raise ValueError(f"{where}: unknown example option {word!r}")
        options[key] = value
    if "errorlevel" not in options:
        raise ValueError(f"{where}: an example must name its errorlevel")
    return options


def examples(path: Path = DOC) -> list[Example]:
    found: list[Example] = []
    heading, count = "", 0
    lines = path.read_text(encoding="utf-8").splitlines()
    i = 0
    while i < len(lines):
        text = lines[i]
        if re.match(r"#{2,3} ", text):
            heading, count = text.lstrip("#").strip(), 0
        if text.startswith("```zemok"):
            where = f"{path.name}:{i + 1}"
            options = _options(text[3:], where)
            end = next((j for j in range(i + 1, len(lines)) if lines[j].startswith("```")), None)
            if end is None:
                raise ValueError(f"{where}: example block is not closed")
            count += 1
            level = options["errorlevel"]
            found.append(Example(heading, count, i + 1, lines[i + 1:end],
                                 None if level == "none" else level, int(options.get("boxes", "0"))))
            i = end
        i += 1
    return found


def test_name(example: Example) -> str:
    """A test method's name: test_CD_1, test_slashes_1 for ///, test_Program_lines_1."""
    words = re.findall(r"[A-Za-z0-9]+", example.heading) or ["slashes"]
    return "test_" + "_".join(words) + f"_{example.number}"


test_name.__test__ = False  # a helper that names tests, not a test of its own
