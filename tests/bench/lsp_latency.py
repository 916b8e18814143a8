#!/usr/bin/env python3
"""How long zemok-check --lsp takes from a change of a 16,000-line script to its diagnostics: the
script is opened, then one line is changed at a time (incremental sync), and the wall time from
sending each change to receiving the diagnostics of its version is measured.

    lsp_latency.py ZEMOK_CHECK [--lines N] [--changes N]
"""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsp"))
from lsp_client import LspClient  # noqa: E402


def script(lines):
    """A long script of the usual mix: labels, loops, conditions, messages, file commands."""
    body = []
    while len(body) < lines:
        n = len(body)
        body += [":step%d" % n, "SET $N%d=0" % n, "INC $N%d" % n, "IF %%$N%d%%==>3 GOTO step%d" % (n, n),
                 "COPY C:\\DATA\\A%d.TXT D:\\BACKUP" % n, "IF ERRORLEVEL 1 GOTO step%d" % n,
                 "MESSAGE Step %d" % n, "Copied %%$N%d%% files." % n, ".OK,5", "WAITOPEN 10 Notepad"]
    return "".join(line + "\r\n" for line in body[:lines])


def diagnostics_of(client, version):
    while True:
        message = client.read()
        if message.get("method") == "textDocument/publishDiagnostics" and message["params"].get("version") == version:
            return message["params"]["diagnostics"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("checker")
    parser.add_argument("--lines", type=int, default=16000)
    parser.add_argument("--changes", type=int, default=20)
    args = parser.parse_args()
    client = LspClient([os.path.abspath(args.checker), "--lsp"], timeout=60)
    client.response(client.request("initialize", {"capabilities": {}}))
    uri = "file:///bench/long.scr"
    started = time.monotonic()
    client.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "zemok", "version": 1,
                                                            "text": script(args.lines)}})
    diagnostics_of(client, 1)
    opened = time.monotonic() - started
    times = []
    for version in range(2, args.changes + 2):
        line = (version * 797) % args.lines
        change = {"range": {"start": {"line": line, "character": 0}, "end": {"line": line, "character": 0}},
                  "text": "REM changed %d\r\n" % version}
        started = time.monotonic()
        client.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": version},
                                                 "contentChanges": [change]})
        diagnostics_of(client, version)
        times.append(time.monotonic() - started)
    client.response(client.request("shutdown"))
    client.notify("exit")
    client.close()
    print("language server, %d lines: open %.0f ms; a change to its diagnostics: median %.0f ms, worst %.0f ms"
          % (args.lines, opened * 1000, statistics.median(times) * 1000, max(times) * 1000))


if __name__ == "__main__":
    main()
