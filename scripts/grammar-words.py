#!/usr/bin/env python3
"""Writes the word lists of the editor grammar (editors/vscode/syntaxes/zemok.tmLanguage.json)
from the interpreter's own tables: the command words from the command list (src/base/CommandList.h)
and the condition keywords from the condition table (src/engine/ConditionTable.cpp). A command
added to the list reaches the grammar by running this; with --check it only says whether the
grammar is as the tables make it (scripts/test-grammar.sh runs that). The native test
GrammarWordsTest checks the result against the compiled tables.

    scripts/grammar-words.py [--check]
"""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
grammar_path = root / "editors/vscode/syntaxes/zemok.tmLanguage.json"

# Words with grammar rules of their own: comments (REM, ///), IF, the jumps, the MESSAGE block.
OWN_RULES = {"IF", "GOTO", "EXIT", "REM", "///", "MESSAGE"}
# Then-parts highlight these as commands too, after the others.
THEN_PART_EXTRA = ["REM", "MESSAGE"]


def command_words():
    text = (root / "src/base/CommandList.h").read_text()
    block = text[text.index("#define ZEMOK_COMMANDS(X)"):text.index("#define ZEMOK_LINE_KINDS")]
    return re.findall(r'X\(\w+, "([^"]+)", \w+\)', block)


def condition_keywords():
    text = (root / "src/engine/ConditionTable.cpp").read_text()
    return re.findall(r'\{\{"([A-Z]+)", ConditionOperand::', text)


def alternatives(words):
    return "|".join(sorted(words, key=lambda w: (-len(w), w)))


def made(grammar):
    commands = [w for w in command_words() if w not in OWN_RULES]
    then_part = alternatives(commands) + "|" + "|".join(THEN_PART_EXTRA)
    rules = [
        # the commands that begin a line
        (r'("begin": "\^\[ \\\\t\]\*\(\(\?i:)[^)]*(\)\)\(\?=\[ =\]\|\$\)",\s*"beginCaptures": \{\s*"1": \{\s*'
         r'"name": "keyword\.other\.command\.zemok")', alternatives(commands)),
        # the commands of a then-part
        (r'("match": "\(\?<= \)\(\?i:)[^)]*(\)\(\?=\[ =\]\|\$\)",\s*"name": "keyword\.other\.command\.zemok")',
         then_part),
        # the condition keywords
        (r'("match": "\(\?<= \)\(\?i:)[^)]*(\)\(\?= \)",\s*"name": "keyword\.other\.condition\.zemok")',
         "|".join(condition_keywords())),
    ]
    for pattern, words in rules:
        grammar, count = re.subn(pattern, lambda m: m.group(1) + words + m.group(2), grammar)
        if count != 1:
            sys.exit(f"grammar-words: the grammar has {count} places for {words[:20]}..., not one")
    return grammar


def main():
    check = sys.argv[1:] == ["--check"]
    grammar = grammar_path.read_text()
    wanted = made(grammar)
    if wanted == grammar:
        return 0
    if check:
        print("grammar-words: the grammar's word lists are not the interpreter's; run scripts/grammar-words.py",
              file=sys.stderr)
        return 1
    grammar_path.write_text(wanted)
    print(f"grammar-words: wrote {grammar_path.relative_to(root)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
