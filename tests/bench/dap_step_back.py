#!/usr/bin/env python3
"""Times the debug adapter on a long run: a script of about LINES lines run to a breakpoint, then
a step forward (next) and a step back (stepBack) from there, each the best of RUNS tries. A step
back takes the run up from a copy made on the way, so it should take about as long as a step
forward, however many lines ran before; a reverseContinue with no breakpoint before replays the
whole run from its start, for comparison.

    dap_step_back.py ZEMOK_DRY [LINES] [RUNS]
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dap"))
from dap_client import DapClient  # noqa: E402


def stopped(client):
    client.wait_for(lambda m: m.get("type") == "event" and m.get("event") == "stopped", "stopped")


def timed(client, command):
    started = time.monotonic()
    client.request(command, {"threadId": 1})
    stopped(client)
    return time.monotonic() - started


def main():
    adapter = os.path.abspath(sys.argv[1])
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 40000
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "long.scr")
        with open(script, "wb") as f:  # three lines run in each round of the loop
            f.write(b"SET $N=0\r\n:AGAIN\r\nINC $N\r\nIF %%$N%%==%d GOTO DONE\r\nGOTO AGAIN\r\n:DONE\r\n"
                    b"SET $END=%%$N%%\r\nSET $LAST=yes\r\nSET $AFTER=yes\r\n" % (lines // 3))
        client = DapClient(adapter, cwd=folder, timeout=600)
        client.request("initialize", {"adapterID": "zemok"})
        client.request("launch", {"script": script, "stopOnEntry": False})
        client.request("setBreakpoints", {"source": {"path": script}, "breakpoints": [{"line": 8}]})
        started = time.monotonic()
        client.request("configurationDone")
        stopped(client)
        run = time.monotonic() - started
        forward, back = [], []
        for _ in range(runs):
            back.append(timed(client, "stepBack"))
            forward.append(timed(client, "next"))
        # With no breakpoint before, the scout for one replays the whole run from its start.
        whole = timed(client, "reverseContinue")
        client.request("disconnect")
        client.close()
    print("| %-44s | %10s |" % ("debugger, after %d lines" % lines, "seconds"))
    print("|%s|%s|" % ("-" * 46, "-" * 11 + ":"))
    print("| %-44s | %10.3f |" % ("the run to the breakpoint", run))
    print("| %-44s | %10.3f |" % ("a step forward (next), best of %d" % runs, min(forward)))
    print("| %-44s | %10.3f |" % ("a step back (stepBack), best of %d" % runs, min(back)))
    print("| %-44s | %10.3f |" % ("reverseContinue, the whole run replayed", whole))


if __name__ == "__main__":
    main()
