#!/usr/bin/env python3
"""Times one debugging session of zemok-dry --dap that runs a script to its end without a stop:
from the configurationDone request to the terminated event, in seconds, on the standard output.
The transcript the adapter sends on the way is read and dropped, as an editor would show it.

    dap_run.py ZEMOK_DRY SCRIPT [SCENARIO]
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dap"))
from dap_client import DapClient  # noqa: E402


def expect(client, kind, name):
    while True:
        message = client.read()
        client.messages.clear()  # a long run sends many output events; none is kept
        if message.get("type") == kind and (message.get("command") == name or message.get("event") == name):
            if message.get("success") is False:
                raise SystemExit("dap_run: %s failed: %s" % (name, message.get("message")))
            return message


def main():
    adapter, script = sys.argv[1], os.path.abspath(sys.argv[2])
    arguments = {"script": script, "memory": True, "stopOnEntry": False}
    if len(sys.argv) > 3:
        arguments["scenario"] = os.path.abspath(sys.argv[3])
    client = DapClient(adapter, timeout=900.0)
    try:
        client.send("initialize", {"adapterID": "zemok", "linesStartAt1": True})
        expect(client, "response", "initialize")
        client.send("launch", arguments)
        expect(client, "response", "launch")
        expect(client, "event", "initialized")
        started = time.monotonic()
        client.send("configurationDone")
        expect(client, "event", "terminated")
        took = time.monotonic() - started
        client.send("disconnect")
        expect(client, "response", "disconnect")
    finally:
        client.close()
    print("%.6f" % took)


if __name__ == "__main__":
    main()
