#!/usr/bin/env python3
"""How long another caller waits on the local service while a notebook of millions of values is
shared, previewed, accepted, trashed, listed in the trash and restored.

Starts the real kavori-service in a fresh data folder, stores a notebook of about 12 MB holding
some 6 million JSON values (ink points over eight pages, near the most one save may hold), then for each call (the owner makes a share link,
another account previews it three times at once and accepts it, the owner trashes the notebook,
lists the trash and restores it) keeps the callers busy while a third account asks for
/api/status again and again. Prints the third caller's waits (median, 95th percentile, slowest)
per call.

    python3 bench/service_sharing.py build/service/kavori-service [rounds]

Python's standard library only; the whole service process is measured, as a client meets it.
"""

import json
import os
import statistics
import sys
import threading
import time

from local_service import Client, percentile, running_service


def many_values_save(note_id, title, pages, points):
    """A notebook save of `pages` pages, each holding `points` ink points of three numbers each."""
    page = lambda n: (b'{"id":"p' + str(n).encode() + b'","strokes":[{"points":['
                      + b"[1,2,3]," * (points - 1) + b'[0,0,0]]}]}')
    return (b'{"noteId":"' + note_id + b'","baseRevision":0,"document":{"title":"' + title
            + b'","coverColor":"sage","pages":[' + b",".join(page(n) for n in range(pages)) + b']}}')


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with running_service(program, ["owner@example.com", "guest@example.com", "bystander@example.com"],
                         "kavori-bench-sharing-") as (base, ca):
        owner = Client(base, ca)
        owner.sign_in("owner@example.com")
        # The service reads a save a page at a time and refuses one past its bound on values.
        pages, points = 8, 190_000
        body = many_values_save(b"many", b"Many values", pages, points)
        status, _, _, _ = owner.send("PUT", "/api/notes", body, {"Content-Type": "application/json"})
        if status != 200:
            raise RuntimeError("the notebook's save answered %d" % status)
        _, link, _, _ = owner.json("POST", "/api/notes/share", {"action": "link", "noteId": "many"})
        token = json.loads(link)["token"]
        other = Client(base, ca)
        other.sign_in("bystander@example.com")
        # Signed in once each: the service limits password sign-ins per address.
        guests = []
        for _ in range(3):
            guests.append(Client(base, ca))
            guests[-1].sign_in("guest@example.com")

        print("notebook stored: %.1f MB, %.1f million values; %d rounds of each call"
              % (len(body) / 1e6, pages * points * 4 / 1e6, rounds))
        print("%-26s %8s %8s %8s %8s %8s" % ("call", "calls s", "waits", "median", "p95", "slowest"))
        cases = [("share link", [owner], "POST", "/api/notes/share", {"action": "link", "noteId": "many"}),
                 ("preview, 3 at once", guests, "POST", "/api/notes/share", {"action": "preview", "token": token}),
                 ("accept", guests[:1], "POST", "/api/notes/share", {"action": "accept", "token": token}),
                 ("trash", [owner], "DELETE", "/api/notes", {"noteId": "many"}),
                 ("list the trash", [owner], "GET", "/api/notes/trash", None),
                 ("restore", [owner], "POST", "/api/notes/trash", {"action": "restore", "noteId": "many"})]
        waits = {name: [] for name, *_ in cases}
        spans = {name: [] for name, *_ in cases}
        for _ in range(rounds):
            for name, callers, method, path, value in cases:
                def call(client, method=method, path=path, value=value):
                    if value is None:
                        status, _, _, _ = client.send(method, path)
                    else:
                        status, _, _, _ = client.json(method, path, value)
                    if status != 200:
                        raise RuntimeError("%s %s answered %d" % (method, path, status))
                threads = [threading.Thread(target=call, args=(c,)) for c in callers]
                start = time.monotonic()
                for t in threads:
                    t.start()
                while any(t.is_alive() for t in threads):
                    asked = time.monotonic()
                    status, _, _, _ = other.send("GET", "/api/status")
                    if status != 200:
                        raise RuntimeError("/api/status answered %d" % status)
                    waits[name].append((time.monotonic() - asked) * 1000)
                    time.sleep(0.01)
                for t in threads:
                    t.join()
                spans[name].append(time.monotonic() - start)
        for name, *_ in cases:
            w = waits[name] or [0.0]
            print("%-26s %8.2f %8d %6.0f ms %5.0f ms %5.0f ms" % (
                name, statistics.median(spans[name]), len(waits[name]), statistics.median(w), percentile(w, 0.95),
                max(w)))


if __name__ == "__main__":
    main()
