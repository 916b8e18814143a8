"""A small Debug Adapter Protocol client for the tests of zemok-dry --dap: it starts the adapter,
sends requests with Content-Length framing and reads what comes back, with a time limit on every
read so that an adapter that hangs fails the test instead of stalling it."""

import json
import os
import select
import subprocess
import time


class AdapterGone(Exception):
    pass


class DapClient:
    def __init__(self, adapter, cwd=None, timeout=20.0):
        self.proc = subprocess.Popen([adapter, "--dap"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, cwd=cwd)
        self.timeout = timeout
        self.seq = 1
        self.buffer = bytearray()  # what was read; the messages before `at` are taken
        self.at = 0
        self.messages = []  # everything the adapter sent, in order

    # --- sending ---
    def send_raw(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def send(self, command, arguments=None):
        message = {"seq": self.seq, "type": "request", "command": command}
        if arguments is not None:
            message["arguments"] = arguments
        self.seq += 1
        body = json.dumps(message).encode()
        self.send_raw(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        return message["seq"]

    # --- reading ---
    def _fill(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the adapter sent nothing in time")
        ready, _, _ = select.select([self.proc.stdout], [], [], left)
        if not ready:
            raise TimeoutError("the adapter sent nothing in time")
        chunk = os.read(self.proc.stdout.fileno(), 65536)
        if not chunk:
            raise AdapterGone("the adapter's output ended")
        self.buffer += chunk

    # A long run sends megabytes of output events: each message is found where it stands in
    # what was read, and what was taken is dropped only now and then, so no byte is copied over
    # and over again.
    def read(self):
        deadline = time.monotonic() + self.timeout
        while True:
            end = self.buffer.find(b"\r\n\r\n", self.at)
            if end >= 0:
                break
            self._fill(deadline)
        length = int(bytes(self.buffer[self.at:end]).split(b":")[1])
        start = end + 4
        while len(self.buffer) - start < length:
            self._fill(deadline)
        message = json.loads(self.buffer[start:start + length])
        self.at = start + length
        if self.at >= 1 << 20:
            del self.buffer[:self.at]
            self.at = 0
        self.messages.append(message)
        return message

    def wait_for(self, predicate, what):
        """Reads until a message satisfies the predicate; the messages read before it are kept."""
        while True:
            message = self.read()
            if predicate(message):
                return message

    def response(self, seq):
        return self.wait_for(lambda m: m.get("type") == "response" and m.get("request_seq") == seq,
                             "the response to %d" % seq)

    def event(self, name):
        return self.wait_for(lambda m: m.get("type") == "event" and m.get("event") == name, name)

    def request(self, command, arguments=None):
        return self.response(self.send(command, arguments))

    def outputs(self):
        return "".join(m["body"]["output"] for m in self.messages
                       if m.get("type") == "event" and m.get("event") == "output")

    def close(self):
        """Ends the adapter: its exit code and standard error."""
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        try:
            code = self.proc.wait(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise TimeoutError("the adapter did not end once its input was closed")
        err = self.proc.stderr.read().decode(errors="replace")
        self.proc.stdout.close()
        self.proc.stderr.close()
        return code, err
