#!/usr/bin/env python3
"""Writes the hover texts of the language server from the language reference, so that the
reference stays their one source: for each "### NAME" section of the commands and the built-in
names, its syntax lines (the indented block that opens it) and its first paragraph.

    LanguageDocs.py docs/language.md OUT.h
"""
import sys


def collect(lines):
    docs, current, part = [], None, None
    for line in lines:
        if line.startswith("## "):
            part, current = line[3:].strip(), None
        elif line.startswith("### ") and part in ("Commands", "Built-in names"):
            current = {"name": line[4:].strip(), "body": []}
            docs.append(current)
        elif current is not None:
            current["body"].append(line.rstrip("\n"))
    return [split(doc) for doc in docs]


def split(doc):
    body = doc["body"]
    at = 0
    while at < len(body) and not body[at].strip():
        at += 1
    syntax = []
    while at < len(body) and body[at].startswith("    "):
        syntax.append(body[at][4:])
        at += 1
    while at < len(body) and not body[at].strip():
        at += 1
    paragraph = []
    while at < len(body) and body[at].strip() and not body[at].startswith("```"):
        paragraph.append(body[at].strip())
        at += 1
    return doc["name"], "\n".join(syntax), " ".join(paragraph)


def literal(text):
    return 'R"zemokdoc(' + text + ')zemokdoc"'


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        docs = collect(f.readlines())
    out = ["// Made at build time from docs/language.md by cmake/LanguageDocs.py: do not edit.",
           "#pragma once", "", "#include <string_view>", "", "namespace zemok::check::lsp {", "",
           "struct LanguageDoc {", "    std::string_view name, syntax, summary;", "};", "",
           "inline constexpr LanguageDoc languageDocs[] = {"]
    for name, syntax, summary in docs:
        out.append("    {%s, %s, %s}," % (literal(name), literal(syntax), literal(summary)))
    out += ["};", "", "} // namespace zemok::check::lsp", ""]
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
