#!/usr/bin/env python3
"""Drives whole debugging sessions of zemok-dry --dap, each kept as data in sessions/*.json.

A session is a list of steps. A step sends a request ("send", "arguments") or raw bytes ("raw"),
then reads what the adapter sends until every message of its "expect" list has come, in order.
Every message that is not an output event must be the next expected one, so an extra stop or a
missing response fails the step; output events in between are passed over unless expected.
An expected message is a partial one: its keys must be there with equal values; a list must
match item by item, unless it begins with "...", when its items must appear in that order.
"wallSeconds" bounds the wall time of the step. The last step may check the adapter's end:
"exitCode", "stderr" (a text its standard error holds), the output events' text with
"outputHolds" and "outputLacks", and "hostFilesKept" (fixture files and the text they still hold).
"${fixtures}" in any text is the fixtures directory: a copy of tests/dap/fixtures made for the
session, so a session whose script writes back never changes the files of the source tree.
A session's "editorDefaults" are launch defaults it relies on: each must be the default that the
editor package (editors/vscode/package.json) declares for that launch argument.

    run_sessions.py ZEMOK_DRY [SESSION.json ...]   (all sessions without names)
"""

import glob
import json
import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from dap_client import DapClient  # noqa: E402
from partial_match import matches  # noqa: E402


class Mismatch(Exception):
    pass


def substitute(value, fixtures):
    if isinstance(value, str):
        return value.replace("${fixtures}", fixtures)
    if isinstance(value, list):
        return [substitute(v, fixtures) for v in value]
    if isinstance(value, dict):
        return {k: substitute(v, fixtures) for k, v in value.items()}
    return value


def is_output(message):
    return message.get("type") == "event" and message.get("event") == "output"


def run_step(client, step):
    started = time.monotonic()
    if "send" in step:
        client.send(step["send"], step.get("arguments"))
    elif "raw" in step:
        client.send_raw(step["raw"].encode())
    for expected in step.get("expect", []):
        while True:
            message = client.read()
            if matches(expected, message):
                break
            if is_output(message):
                continue
            raise Mismatch("expected %s\n  got %s" % (json.dumps(expected), json.dumps(message)))
    took = time.monotonic() - started
    if "wallSeconds" in step and took > step["wallSeconds"]:
        raise Mismatch("took %.3f s of wall time, more than %s" % (took, step["wallSeconds"]))


def check_end(client, step, code, err, fixtures):
    if "exitCode" in step and code != step["exitCode"]:
        raise Mismatch("exit code %s, expected %s; standard error: %s" % (code, step["exitCode"], err))
    if "stderr" in step and step["stderr"] not in err:
        raise Mismatch("standard error lacks %r: %r" % (step["stderr"], err))
    for name, text in step.get("hostFilesKept", {}).items():
        with open(os.path.join(fixtures, name), "rb") as f:
            if f.read() != text.encode():
                raise Mismatch("the host file %s was changed" % name)
    output = client.outputs()
    for text in step.get("outputHolds", []):
        if text not in output:
            raise Mismatch("the output lacks %r:\n%s" % (text, output))
    for text in step.get("outputLacks", []):
        if text in output:
            raise Mismatch("the output holds %r:\n%s" % (text, output))


def check_editor_defaults(expected):
    with open(os.path.join(HERE, "..", "..", "editors", "vscode", "package.json")) as f:
        package = json.load(f)
    launch = package["contributes"]["debuggers"][0]["configurationAttributes"]["launch"]["properties"]
    for name, value in expected.items():
        if launch.get(name, {}).get("default") != value:
            raise Mismatch("the editor package declares %s = %r, the session relies on %r"
                           % (name, launch.get(name, {}).get("default"), value))


def run_session(adapter, path):
    with tempfile.TemporaryDirectory(prefix="zemok-dap-") as scratch:
        fixtures = os.path.join(scratch, "fixtures")
        shutil.copytree(os.path.join(HERE, "fixtures"), fixtures, symlinks=True)
        run_session_in(adapter, path, fixtures)


def run_session_in(adapter, path, fixtures):
    with open(path) as f:
        session = json.load(f)
    steps = substitute(session["steps"], fixtures)
    check_editor_defaults(session.get("editorDefaults", {}))
    client = DapClient(adapter, cwd=fixtures)
    index = 0
    try:
        for index, step in enumerate(steps, 1):
            run_step(client, step)
        code, err = client.close()
        check_end(client, steps[-1], code, err, fixtures)
    except Exception as error:  # the step's number and the session name the failure
        if client.proc.poll() is None:
            client.proc.kill()
        raise Mismatch("%s, step %d: %s" % (os.path.basename(path), index, error)) from None


def main():
    adapter = os.path.abspath(sys.argv[1])
    paths = sys.argv[2:] or sorted(glob.glob(os.path.join(HERE, "sessions", "*.json")))
    failures = 0
    for path in paths:
        try:
            run_session(adapter, path)
            print("ok   %s" % os.path.basename(path))
        except Mismatch as error:
            failures += 1
            print("FAIL %s" % error)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
