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
import os
import sys

from local_service import Client, running_service

EMAIL = "history@example.com"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    with running_service(program, [EMAIL], "kavori-bench-history-") as (base, ca):
        client = Client(base, ca)
        client.sign_in(EMAIL)
        now = datetime.datetime.now(datetime.timezone.utc)
        for n in range(rounds):
            ended = now - datetime.timedelta(hours=1 + n * 3)
            started = ended - datetime.timedelta(minutes=25)
            body = {"startedAt": started.isoformat(timespec="milliseconds").replace("+00:00", "Z"),
                    "endedAt": ended.isoformat(timespec="milliseconds").replace("+00:00", "Z"),
                    "clientSessionId": "bench-%d" % n, "note": "Chapter %d" % (n % 12)}
            status, _, _, _ = client.json("POST", "/api/focus-sessions", body)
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


if __name__ == "__main__":
    main()
