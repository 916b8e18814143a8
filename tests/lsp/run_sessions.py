#!/usr/bin/env python3
"""Drives whole editing sessions of zemok-check --lsp, each kept as data in sessions/*.json.

A session is a list of steps, each one of:
  {"open": NAME, "lines": [...]}            didOpen of file:///NAME, its lines joined by CR LF
  {"notify": METHOD, "params": {...}}        a notification
  {"request": METHOD, "params": {...}, "result": R}   a request, and its result (or "error": E)
  {"raw": TEXT}                              bytes as they stand
  {"diagnostics": NAME, "expect": [...]}     the next diagnostics published for NAME
  {"exitCode": N, "stderr": TEXT}            closes the input; the server's end
Expected values are partial, as the debug adapter's sessions have them: an object's keys must be
there with equal values; a list must match item by item, unless it begins with "...", when its
items must appear in that order. "${uri:NAME}" in any text (keys too) is the document's URI. Diagnostics that
come before a request's answer are kept for the next "diagnostics" step.

    run_sessions.py SERVER [SESSION.json ...]     (SERVER: zemok-check, or "wine:PATH.exe")
"""

import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "dap"))
from lsp_client import LspClient  # noqa: E402
from partial_match import matches  # noqa: E402


class Mismatch(Exception):
    pass


def uri(name):
    return "file:///work/" + name


def substitute(value):
    if isinstance(value, str):
        while "${uri:" in value:
            start = value.index("${uri:")
            end = value.index("}", start)
            value = value[:start] + uri(value[start + 6:end]) + value[end + 1:]
        return value
    if isinstance(value, list):
        return [substitute(v) for v in value]
    if isinstance(value, dict):
        return {substitute(k): substitute(v) for k, v in value.items()}
    return value


class Session:
    def __init__(self, client):
        self.client = client
        self.waiting = []  # notifications read while waiting for an answer

    def next_diagnostics(self, name):
        while True:
            message = self.waiting.pop(0) if self.waiting else self.client.read()
            if message.get("method") == "textDocument/publishDiagnostics" and message["params"]["uri"] == uri(name):
                return message["params"]

    def step(self, step):
        if "open" in step:
            text = "".join(line + "\r\n" for line in step["lines"])
            self.client.notify("textDocument/didOpen", {"textDocument": {
                "uri": uri(step["open"]), "languageId": "zemok", "version": 1, "text": text}})
        elif "notify" in step:
            self.client.notify(step["notify"], step.get("params"))
        elif "raw" in step:
            self.client.send_raw(step["raw"].encode())
        elif "request" in step:
            answer, passed = self.client.response(self.client.request(step["request"], step.get("params")))
            self.waiting += passed
            for key in ("result", "error"):
                if key in step and not (key in answer and matches(step[key], answer[key])):
                    raise Mismatch("%s: expected %s %s\n  got %s" % (step["request"], key, json.dumps(step[key]),
                                                                     json.dumps(answer)))
        elif "diagnostics" in step:
            got = self.next_diagnostics(step["diagnostics"])
            if not matches(step["expect"], got["diagnostics"]):
                raise Mismatch("diagnostics: expected %s\n  got %s" % (json.dumps(step["expect"]),
                                                                     json.dumps(got["diagnostics"])))


def server_command(server):
    if server.startswith("wine:"):
        return ["wine", os.path.abspath(server[5:]), "--lsp"]
    return [os.path.abspath(server), "--lsp"]


def run_session(server, path):
    with open(path) as f:
        steps = substitute(json.load(f)["steps"])
    client = LspClient(server_command(server), cwd=HERE)
    session = Session(client)
    index = 0
    try:
        for index, step in enumerate(steps, 1):
            if "exitCode" in step:
                code, err = client.close()
                if code != step["exitCode"]:
                    raise Mismatch("exit code %s, expected %s; standard error: %s" % (code, step["exitCode"], err))
                if "stderr" in step and step["stderr"] not in err:
                    raise Mismatch("standard error lacks %r: %r" % (step["stderr"], err))
                return
            session.step(step)
        client.close()
    except Exception as error:  # the step's number and the session name the failure
        if client.proc.poll() is None:
            client.proc.kill()
        raise Mismatch("%s, step %d: %s" % (os.path.basename(path), index, error)) from None


def main():
    server = sys.argv[1]
    paths = sys.argv[2:] or sorted(glob.glob(os.path.join(HERE, "sessions", "*.json")))
    failures = 0
    for path in paths:
        try:
            run_session(server, path)
            print("ok   %s" % os.path.basename(path))
        except Mismatch as error:
            failures += 1
            print("FAIL %s" % error)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
