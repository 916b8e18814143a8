#!/usr/bin/env python3
"""zemok-check --sarif writes a log that the SARIF 2.1.0 schema accepts, for findings of both
severities and for a script that cannot be opened, and the log says what the text form says.

    validate_sarif.py ZEMOK_CHECK
"""

import json
import os
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    # Debian's python3-jsonschema belongs to Debian's Python, which a python3 of another origin
    # (the one CMake found) may hide.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    checker = sys.argv[1]
    with open(os.path.join(HERE, "sarif-2.1.0-rtm.5.json")) as f:
        schema = json.load(f)
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "slips in B\u00fcro.scr")
        with open(script, "wb") as f:
            f.write(b"WAITOPN 10 Notepad\r\nGOTO nowhere\r\nMD C:\\B\xfcro\r\n")
        run = subprocess.run([checker, "--sarif", script, os.path.join(work, "missing.scr")],
                             capture_output=True, timeout=60)
    log = json.loads(run.stdout)
    jsonschema.Draft4Validator(schema).validate(log)
    results = log["runs"][0]["results"]
    found = [(r["ruleId"], r["level"], r["locations"][0]["physicalLocation"]["region"]["startLine"]) for r in results]
    expected = [("unknown-command", "warning", 1), ("missing-label", "error", 2), ("unreachable", "warning", 3),
                ("file-load", "error", 1)]
    failures = []
    if run.returncode != 2:
        failures.append("exit code %d, expected 2" % run.returncode)
    if found != expected:
        failures.append("results %s, expected %s" % (found, expected))
    rules = log["runs"][0]["tool"]["driver"]["rules"]
    for result in results:
        if rules[result["ruleIndex"]]["id"] != result["ruleId"]:
            failures.append("ruleIndex of %s names %s" % (result["ruleId"], rules[result["ruleIndex"]]["id"]))
    uri = results[0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"]
    if not uri.startswith("file:///") or "slips%20in%20B%C3%BCro.scr" not in uri:
        failures.append("the artifact's URI is %r" % uri)
    for failure in failures:
        print("FAIL " + failure)
    if not failures:
        print("ok   the SARIF log of %d results validates against SARIF 2.1.0" % len(results))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
