#!/usr/bin/env python3
"""Two builds of the local service side by side, in interleaved pairs: what a request costs the
service in processor time, and what it holds at its most.

    python3 bench/service_side_by_side.py BEFORE/kavori-service AFTER/kavori-service [pairs] [case ...]

Each pair runs every case once on each build, the builds taking turns at going first, each on a
fresh data folder. The service's processor time (user and system, from /proc) is read around the
measured requests only, so sign-ins and set-up are left out; on a machine others share, that
figure moves far less than the time on the wall. Cases:

  writes    50 clients at once, each saving its own small notebook 40 times (2,000 saves)
  download  a 28 MB notebook (34 pages of ink and a picture each) read back 6 times, one at a time
  eight     eight 28 MB notebooks saved at once from eight accounts, each sent again after a 503
            until it is stored: the most the service held (VmHWM)

Prints, per case and build, the median over the pairs of: requests a second, the 99th percentile
of the requests' times, the service's processor time per request and its peak resident size.

Python's standard library only.
"""

import json
import os
import statistics
import sys
import threading
import time

from local_service import Client, percentile, running_service
from service_reads import heavy_notebook

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def peak_bytes(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) * 1024
    return 0


def reset_peak(pid):
    with open("/proc/%d/clear_refs" % pid, "w") as f:
        f.write("5")


def small_writes(base, ca, pid, emails):
    owner = Client(base, ca)
    owner.sign_in(emails[0])
    clients = []
    for _ in range(50):
        c = Client(base, ca)
        c.cookies = dict(owner.cookies)
        clients.append(c)
    times = []
    lock = threading.Lock()

    def run(n, client):
        revision = 0
        mine = []
        for k in range(40):
            body = json.dumps({"noteId": "small-%d" % n, "baseRevision": revision,
                               "document": {"title": "Notebook %d" % n, "coverColor": "sage",
                                            "pages": [{"id": "p1", "text": "Edit %d" % k}]}}).encode()
            started = time.monotonic()
            status, reply, _, _ = client.send("PUT", "/api/notes", body, {"Content-Type": "application/json"})
            mine.append(time.monotonic() - started)
            if status != 200:
                raise RuntimeError("a small save answered %d" % status)
            revision = json.loads(reply)["note"]["revision"]
        with lock:
            times.extend(mine)

    threads = [threading.Thread(target=run, args=(n, c)) for n, c in enumerate(clients)]
    cpu = cpu_seconds(pid)
    start = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    wall = time.monotonic() - start
    return len(times), wall, times, cpu_seconds(pid) - cpu


def heavy_save(note_id, title):
    return json.dumps({"noteId": note_id, "baseRevision": 0, "document": heavy_notebook(title)}).encode()


def download(base, ca, pid, emails):
    owner = Client(base, ca)
    owner.sign_in(emails[0])
    status, _, _, _ = owner.send("PUT", "/api/notes", heavy_save("heavy", "Heavy notebook"),
                                 {"Content-Type": "application/json"})
    if status != 200:
        raise RuntimeError("the heavy save answered %d" % status)
    times = []
    cpu = cpu_seconds(pid)
    start = time.monotonic()
    for _ in range(6):
        started = time.monotonic()
        status, body, _, _ = owner.send("GET", "/api/notes?id=heavy")
        times.append(time.monotonic() - started)
        if status != 200 or len(body) < 20_000_000:
            raise RuntimeError("the download answered %d with %d bytes" % (status, len(body)))
    return len(times), time.monotonic() - start, times, cpu_seconds(pid) - cpu


def eight_saves(base, ca, pid, emails):
    clients = []
    for email in emails[:8]:
        c = Client(base, ca)
        c.sign_in(email)
        clients.append(c)
    bodies = [heavy_save("heavy-%d" % n, "Heavy %d" % n) for n in range(8)]
    times = []
    lock = threading.Lock()

    def run(client, body):
        started = time.monotonic()
        for _ in range(200):
            try:
                status, _, _, _ = client.send("PUT", "/api/notes", body, {"Content-Type": "application/json"})
            except OSError:
                # Refused while the body was still going out: the service closed the connection
                # after its 503, which this client only hears as the connection ending.
                status = 503
            if status != 503:
                break
            time.sleep(5)  # the service's Retry-After
        if status != 200:
            raise RuntimeError("a heavy save answered %d" % status)
        with lock:
            times.append(time.monotonic() - started)

    threads = [threading.Thread(target=run, args=(c, b)) for c, b in zip(clients, bodies)]
    reset_peak(pid)
    cpu = cpu_seconds(pid)
    start = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return len(times), time.monotonic() - start, times, cpu_seconds(pid) - cpu


CASES = {"writes": small_writes, "download": download, "eight": eight_saves}


def run_case(program, case):
    emails = ["user%d@example.com" % n for n in range(8)]
    started = []
    with running_service(program, emails, "kavori-bench-sides-", started) as (base, ca):
        pid = started[0].pid
        count, wall, times, cpu = CASES[case](base, ca, pid, emails)
        return {"rps": count / wall, "p99": percentile(times, 0.99), "cpu": cpu / count, "peak": peak_bytes(pid)}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    programs = [os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    cases = sys.argv[4:] or list(CASES)
    results = {(case, side): [] for case in cases for side in (0, 1)}
    for pair in range(pairs):
        for case in cases:
            order = (0, 1) if pair % 2 == 0 else (1, 0)
            for side in order:
                results[(case, side)].append(run_case(programs[side], case))
            print("pair %d %s done" % (pair + 1, case), file=sys.stderr)
    print("%-9s %-7s %10s %10s %14s %10s" % ("case", "build", "req/s", "p99 ms", "CPU/request", "peak MB"))
    for case in cases:
        for side, name in ((0, "before"), (1, "after")):
            runs = results[(case, side)]
            med = lambda key: statistics.median(r[key] for r in runs)
            print("%-9s %-7s %10.1f %10.0f %11.0f µs %10.0f" % (
                case, name, med("rps"), med("p99") * 1000, med("cpu") * 1e6, med("peak") / 1e6))
        before = lambda key: statistics.median(r[key] for r in results[(case, 0)])
        after = lambda key: statistics.median(r[key] for r in results[(case, 1)])
        print("%-9s %-7s %9.2fx %9.2fx %13.2fx %9.2fx" % (
            case, "ratio", after("rps") / before("rps"), after("p99") / before("p99"), after("cpu") / before("cpu"),
            after("peak") / before("peak")))


if __name__ == "__main__":
    main()
