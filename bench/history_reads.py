#!/usr/bin/env python3
"""What an idle sync pass reads of the focus history and statistics on an account with a history.

Starts the real kavori-service in a fresh data folder, saves ROUNDS focus rounds of the last days
to one account (as devices do, one request each), then reads what every pass reads of them
(the newest page of rounds, the insights) twice: once as a first pass does, naming nothing, and
once as a later pass does, naming the entity tag the first reply carried. Prints each reply's
status and bytes (body and headers as sent on the wire). A service that does not tag these reads
sends the whole body again.

    python3 bench/history_reads.py build/service/kavori-service [rounds]

Python's standard library only.
"""

import datetime
import http.client
import json
import os
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import urllib.parse

PASSWORD = "bench horse battery staple"
EMAIL = "history@example.com"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Client:
    def __init__(self, base, ca):
        url = urllib.parse.urlsplit(base)
        self.host, self.port = url.hostname, url.port
        self.context = ssl.create_default_context(cafile=ca)
        self.cookies = {}

    def send(self, method, path, body=None, headers=None):
        connection = http.client.HTTPSConnection(self.host, self.port, context=self.context, timeout=60)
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

    def sign_in(self):
        _, body, _, _ = self.send("GET", "/api/auth/csrf")
        token = json.loads(body)["csrfToken"]
        form = urllib.parse.urlencode({"email": EMAIL, "password": PASSWORD, "csrfToken": token,
                                       "callbackUrl": "https://%s:%d/home" % (self.host, self.port),
                                       "json": "true"})
        status, _, _, _ = self.send("POST", "/api/auth/callback/credentials", form.encode(),
                                    {"Content-Type": "application/x-www-form-urlencoded"})
        if status != 200:
            raise RuntimeError("sign-in answered %d" % status)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    data = tempfile.mkdtemp(prefix="kavori-bench-history-")
    port = free_port()
    service = None
    try:
        subprocess.run([program, "--data", data, "--port", str(port), "--add-user", EMAIL],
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
        threading.Thread(target=lambda: [None for _ in service.stdout], daemon=True).start()

        client = Client(base, ca)
        client.sign_in()
        now = datetime.datetime.now(datetime.timezone.utc)
        for n in range(rounds):
            ended = now - datetime.timedelta(hours=1 + n * 3)
            started = ended - datetime.timedelta(minutes=25)
            body = {"startedAt": started.isoformat(timespec="milliseconds").replace("+00:00", "Z"),
                    "endedAt": ended.isoformat(timespec="milliseconds").replace("+00:00", "Z"),
                    "clientSessionId": "bench-%d" % n, "note": "Chapter %d" % (n % 12)}
            status, _, _, _ = client.send("POST", "/api/focus-sessions", json.dumps(body).encode(),
                                          {"Content-Type": "application/json"})
            if status not in (200, 201):
                raise RuntimeError("saving a round answered %d" % status)

        print("%d rounds on the account" % rounds)
        print("%-34s %-14s %7s %9s %9s" % ("read", "pass", "status", "body B", "headers B"))
        totals = {"first": 0, "later": 0}
        for path in ("/api/focus-sessions?limit=100", "/api/insights?timezone=UTC"):
            status, body, headers, header_bytes = client.send("GET", path)
            print("%-34s %-14s %7d %9d %9d" % (path, "first", status, len(body), header_bytes))
            totals["first"] += len(body) + header_bytes
            tag = headers.get("etag")
            named = {"If-None-Match": tag} if tag else {}
            status, body, _, header_bytes = client.send("GET", path, headers=named)
            print("%-34s %-14s %7d %9d %9d" % (path, "later" + (" (named)" if tag else ""), status, len(body),
                                               header_bytes))
            totals["later"] += len(body) + header_bytes
        print("received per pass for these reads: first %d B, later %d B" % (totals["first"], totals["later"]))
    finally:
        if service:
            service.terminate()
            service.wait()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
