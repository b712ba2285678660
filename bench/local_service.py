"""The local kavori-service for the Python benches: started in a fresh data folder with its
accounts, and a client that signs in and counts what it receives. Python's standard library only."""

import contextlib
import http.client
import json
import shutil
import socket
import ssl
import subprocess
import tempfile
import threading
import urllib.parse

PASSWORD = "bench horse battery staple"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


@contextlib.contextmanager
def running_service(program, emails, prefix, started=None):
    """Yields (base address, CA file) of the service started with these accounts; stops it and
    removes its data folder after. The process is appended to `started` when given, for benches
    that read its CPU time or memory."""
    data = tempfile.mkdtemp(prefix=prefix)
    port = free_port()
    service = None
    try:
        for email in emails:
            subprocess.run([program, "--data", data, "--port", str(port), "--add-user", email],
                           input=PASSWORD + "\n", text=True, check=True, capture_output=True)
        service = subprocess.Popen([program, "--data", data, "--port", str(port)], stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        ca = base = None
        for line in service.stdout:
            if line.startswith("Kavori account service at "):
                base = line.split(" at ", 1)[1].strip()
            if "CA to trust:" in line:
                ca = line.split(":", 1)[1].strip()
                break
        if not ca or not base:
            raise RuntimeError("the service did not start")
        if started is not None:
            started.append(service)
        # Its output is read on, so the service never blocks on a full pipe.
        threading.Thread(target=lambda: [None for _ in service.stdout], daemon=True).start()
        yield base, ca
    finally:
        if service:
            service.terminate()
            service.wait()
        shutil.rmtree(data, ignore_errors=True)


class Client:
    """One caller with its own cookies; each request on a new connection."""

    def __init__(self, base, ca):
        self.base = base
        url = urllib.parse.urlsplit(base)
        self.host, self.port = url.hostname, url.port
        self.context = ssl.create_default_context(cafile=ca)
        self.cookies = {}

    def send(self, method, path, body=None, headers=None):
        """Returns the status, the body, the headers (names in lower case) and the headers' bytes
        as sent on the wire."""
        connection = http.client.HTTPSConnection(self.host, self.port, context=self.context, timeout=120)
        sent = dict(headers or {})
        if self.cookies:
            sent["Cookie"] = "; ".join("%s=%s" % kv for kv in self.cookies.items())
        connection.request(method, path, body=body, headers=sent)
        reply = connection.getresponse()
        data = reply.read()
        for name, value in reply.getheaders():
            if name.lower() == "set-cookie":
                key, _, rest = value.partition("=")
                self.cookies[key] = rest.split(";", 1)[0]
        header_bytes = sum(len(name) + len(value) + 4 for name, value in reply.getheaders()) + 17
        connection.close()
        return reply.status, data, dict((k.lower(), v) for k, v in reply.getheaders()), header_bytes

    def json(self, method, path, value):
        return self.send(method, path, json.dumps(value).encode(), {"Content-Type": "application/json"})

    def sign_in(self, email):
        _, body, _, _ = self.send("GET", "/api/auth/csrf")
        token = json.loads(body)["csrfToken"]
        form = urllib.parse.urlencode({"email": email, "password": PASSWORD, "csrfToken": token,
                                       "callbackUrl": self.base + "/home", "json": "true"})
        status, _, _, _ = self.send("POST", "/api/auth/callback/credentials", form.encode(),
                                    {"Content-Type": "application/x-www-form-urlencoded"})
        if status != 200:
            raise RuntimeError("sign-in of %s answered %d" % (email, status))


def percentile(values, share):
    """The value below which `share` of the values lie (nearest rank)."""
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]
