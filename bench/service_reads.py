#!/usr/bin/env python3
"""How long another caller waits on the local service while big notebooks are read.

Starts the real kavori-service in a fresh data folder, stores a notebook of about 27 MB (34 pages
of strokes, text and a picture each), then for each heavy read (the share link's page read by
three callers who are not signed in, the notebook read back, the list, the account export and the
storage figures) keeps its readers busy while a second account asks for /api/status again and
again. Prints the second caller's waits (median, 95th percentile, slowest) per read.

    python3 bench/service_reads.py build/service/kavori-service [rounds]

Python's standard library only; the whole service process is measured, as a client meets it.
"""

import json
import os
import statistics
import sys
import threading
import time

from local_service import Client, percentile, running_service


def heavy_notebook(title):
    picture = __import__("base64").b64encode(b"x" * (600 * 1024)).decode()
    pages = []
    for p in range(34):
        strokes = []
        for k in range(40):
            points = [[12.25 + i * 0.37 + k, 100.5 + p + i * 0.11, 0.5 + (i % 5) * 0.1] for i in range(60)]
            strokes.append({"color": "#1d1d1f", "width": 2.5, "points": points})
        pages.append({"id": "page-%d" % p, "strokes": strokes, "text": "Lecture notes, page %d" % (p + 1),
                      "image": {"data": picture, "width": 1200}})
    return {"title": title, "pages": pages}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with running_service(program, ["heavy@example.com", "bystander@example.com"],
                         "kavori-bench-service-") as (base, ca):
        owner = Client(base, ca)
        owner.sign_in("heavy@example.com")
        body = json.dumps({"noteId": "heavy", "baseRevision": 0,
                           "document": heavy_notebook("Heavy notebook")}).encode()
        owner.send("PUT", "/api/notes", body, {"Content-Type": "application/json"})
        _, link, _, _ = owner.json("POST", "/api/notes/share", {"action": "link", "noteId": "heavy"})
        token = json.loads(link)["token"]
        other = Client(base, ca)
        other.sign_in("bystander@example.com")
        # Signed in once: the service limits password sign-ins per address.
        readers_signed_in = []
        for _ in range(3):
            readers_signed_in.append(Client(base, ca))
            readers_signed_in[-1].sign_in("heavy@example.com")

        print("notebook stored: %.1f MB; %d rounds of each read" % (len(body) / 1e6, rounds))
        print("%-34s %8s %8s %8s %8s %8s" % ("read", "reads s", "waits", "median", "p95", "slowest"))
        cases = [("share link page, 3 not signed in", "/invite/" + token, False, 3),
                 ("the notebook read back, 3", "/api/notes?id=heavy", True, 3),
                 ("the list, 3", "/api/notes", True, 3),
                 ("the export, 2", "/api/account/export", True, 2),
                 ("storage, 3", "/api/storage", True, 3)]
        for name, path, signed_in, readers in cases:
            waits = []
            spans = []
            for _ in range(rounds):
                clients = readers_signed_in[:readers] if signed_in else [Client(base, ca) for _ in range(readers)]
                threads = [threading.Thread(target=c.send, args=("GET", path)) for c in clients]
                start = time.monotonic()
                for t in threads:
                    t.start()
                while any(t.is_alive() for t in threads):
                    asked = time.monotonic()
                    status, _, _, _ = other.send("GET", "/api/status")
                    if status != 200:
                        raise RuntimeError("/api/status answered %d" % status)
                    waits.append((time.monotonic() - asked) * 1000)
                    time.sleep(0.01)
                for t in threads:
                    t.join()
                spans.append(time.monotonic() - start)
            print("%-34s %8.2f %8d %6.0f ms %5.0f ms %5.0f ms" % (
                name, statistics.median(spans), len(waits), statistics.median(waits), percentile(waits, 0.95),
                max(waits)))


if __name__ == "__main__":
    main()
