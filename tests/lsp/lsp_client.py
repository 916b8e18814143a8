"""A small Language Server Protocol client for the tests of zemok-check --lsp: it starts the
server (natively, or a command line such as Wine's), sends JSON-RPC messages with Content-Length
framing and reads what comes back, with a time limit on every read so that a server that hangs
fails the test instead of stalling it."""

import json
import os
import select
import subprocess
import time


class ServerGone(Exception):
    pass


class LspClient:
    def __init__(self, command, cwd=None, timeout=20.0, env=None):
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, cwd=cwd, env=env)
        self.timeout = timeout
        self.next_id = 1
        self.buffer = b""

    def send_raw(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def send(self, message):
        body = json.dumps(dict(message, jsonrpc="2.0")).encode()
        self.send_raw(b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def request(self, method, params=None):
        """Sends a request; its id."""
        message_id = self.next_id
        self.next_id += 1
        self.send({"id": message_id, "method": method, "params": params if params is not None else {}})
        return message_id

    def notify(self, method, params=None):
        self.send({"method": method, "params": params if params is not None else {}})

    def _fill(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the server sent nothing in time")
        ready, _, _ = select.select([self.proc.stdout], [], [], left)
        if not ready:
            raise TimeoutError("the server sent nothing in time")
        chunk = os.read(self.proc.stdout.fileno(), 65536)
        if not chunk:
            raise ServerGone("the server's output ended")
        self.buffer += chunk

    def read(self):
        deadline = time.monotonic() + self.timeout
        while b"\r\n\r\n" not in self.buffer:
            self._fill(deadline)
        header, _, rest = self.buffer.partition(b"\r\n\r\n")
        length = int(header.split(b":")[1])
        while len(rest) < length:
            self._fill(deadline)
            header, _, rest = self.buffer.partition(b"\r\n\r\n")
        self.buffer = rest[length:]
        return json.loads(rest[:length])

    def response(self, message_id):
        """Reads up to the response to `message_id`; the notifications passed over are returned too."""
        passed = []
        while True:
            message = self.read()
            if message.get("id") == message_id and "method" not in message:
                return message, passed
            passed.append(message)

    def close(self):
        """Closes the server's input: its exit code and standard error."""
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        try:
            code = self.proc.wait(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise TimeoutError("the server did not end once its input was closed")
        err = self.proc.stderr.read().decode(errors="replace")
        self.proc.stdout.close()
        self.proc.stderr.close()
        return code, err
