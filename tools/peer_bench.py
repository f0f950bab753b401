#!/usr/bin/env python3
"""Times Python's standard modules on the files our benchmarks generate, as a yardstick.

  peer_bench.py csv SHEET.tsv          csv.reader (tab-separated) reading every row of the sheet
  peer_bench.py json RECORD.json       json.loads then json.dumps of the record
  peer_bench.py json-store STORE       through the SQLite store file: read "PlayerData",
                                       json.loads, json.dumps, write it back in one transaction
                                       (WAL, synchronous=FULL, as the game writes)
      print one line "<mode> <bytes per second>" (the median of RUNS runs)

  peer_bench.py paired LABEL PROGRAM BENCHMARK MODE FILE [--rounds N]
      runs our BENCHMARK (a Google Benchmark program, RUNS repetitions) and the peer (RUNS
      runs) in turn, N rounds, the order swapped each round so neither always runs on a
      warmer machine; each side's figure in a round is the median of its runs, and the
      line printed is "LABEL: ours … MB/s | python MODE … MB/s | ratio …x (spread …)", the
      median ratio over the rounds with its lowest and highest.

Exits 2 when a file is missing or unreadable, with a message saying which.
"""

import csv
import io
import json
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 5
ROUNDS = 7


def median_rate(data_size, run, runs=RUNS):
    """Bytes per second of the median of `runs` timed runs (one untimed run first)."""
    run()
    times = []
    for _ in range(runs):
        begin = time.perf_counter()
        run()
        times.append(time.perf_counter() - begin)
    middle = statistics.median(times)
    return data_size / middle if middle > 0 else float("inf")


def csv_rate(path):
    with open(path, "r", encoding="utf-8", newline="") as f:
        text = f.read()

    def run():
        return [row for row in csv.reader(io.StringIO(text, newline=""), delimiter="\t",
                                          quoting=csv.QUOTE_NONE) if row]

    return median_rate(len(text.encode("utf-8")), run)


def json_rate(path):
    with open(path, "r", encoding="utf-8") as f:
        text = f.read()

    def run():
        return json.dumps(json.loads(text), ensure_ascii=False, separators=(",", ":"))

    return median_rate(len(text.encode("utf-8")), run)


def json_store_rate(path):
    """Load and save of the record through a copy of the store file, as the game does."""
    with sqlite3.connect(path) as source:
        text = source.execute("select value from prefs where key='PlayerData'").fetchone()[0]
    folder = tempfile.mkdtemp(prefix="zantho-peer-store-")
    copy = os.path.join(folder, "prefs.sqlite3")
    db = sqlite3.connect(copy, isolation_level=None)
    db.execute("pragma journal_mode=WAL")
    db.execute("pragma synchronous=FULL")
    db.execute("create table prefs(key text primary key not null, kind text not null, value)")
    db.execute("insert into prefs values('PlayerData', 'string', ?)", (text,))
    db.close()

    def run():
        store = sqlite3.connect(copy, isolation_level=None)
        store.execute("pragma synchronous=FULL")
        stored = store.execute("select value from prefs where key='PlayerData'").fetchone()[0]
        written = json.dumps(json.loads(stored), ensure_ascii=False, separators=(",", ":"))
        store.execute("begin immediate")
        store.execute("insert or replace into prefs values('PlayerData', 'string', ?)", (written,))
        store.execute("commit")
        store.close()

    try:
        return median_rate(len(text.encode("utf-8")), run)
    finally:
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        os.rmdir(folder)


MODES = {"csv": csv_rate, "json": json_rate, "json-store": json_store_rate}


def our_rate(program, benchmark):
    """The median bytes_per_second of RUNS repetitions of our benchmark, or None."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as out:
        results_path = out.name
    try:
        subprocess.run([program, f"--benchmark_filter=^{benchmark}$", f"--benchmark_repetitions={RUNS}",
                        f"--benchmark_out={results_path}", "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(results_path, "r", encoding="utf-8") as f:
            results = json.load(f)
    finally:
        os.remove(results_path)
    rates = [b["bytes_per_second"] for b in results.get("benchmarks", [])
             if b.get("run_name") == benchmark and b.get("run_type") == "iteration"
             and "bytes_per_second" in b]
    return statistics.median(rates) if rates else None


def paired(label, program, benchmark, mode, path, rounds):
    ours_rates, peer_rates, ratios = [], [], []
    for round_number in range(rounds):
        sides = [lambda: our_rate(program, benchmark), lambda: MODES[mode](path)]
        if round_number % 2 == 1:
            sides.reverse()
        first, second = (side() for side in sides)
        ours, peer = (first, second) if round_number % 2 == 0 else (second, first)
        if ours is None:
            print(f"{label}: skipped, {benchmark} gave no bytes_per_second")
            return 0
        ours_rates.append(ours)
        peer_rates.append(peer)
        ratios.append(ours / peer)
    print(f"{label}: ours {statistics.median(ours_rates) / 1e6:.1f} MB/s | python {mode} "
          f"{statistics.median(peer_rates) / 1e6:.1f} MB/s | ratio {statistics.median(ratios):.2f}x "
          f"(spread {min(ratios):.2f}-{max(ratios):.2f}x over {rounds} paired rounds, "
          f"each side the median of {RUNS} runs)")
    return 0


def main(argv):
    if len(argv) in (7, 9) and argv[1] == "paired" and argv[5] in MODES:
        rounds = ROUNDS
        if len(argv) == 9:
            if argv[7] != "--rounds" or not argv[8].isdigit() or int(argv[8]) < 1:
                print(__doc__.strip(), file=sys.stderr)
                return 2
            rounds = int(argv[8])
        try:
            return paired(*argv[2:7], rounds)
        except (OSError, UnicodeDecodeError, ValueError, sqlite3.Error,
                subprocess.CalledProcessError) as error:
            print(f"{argv[2]}: skipped ({error})")
            return 0
    if len(argv) != 3 or argv[1] not in MODES:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    mode, path = argv[1], argv[2]
    try:
        rate = MODES[mode](path)
    except (OSError, UnicodeDecodeError, ValueError, sqlite3.Error, TypeError) as error:
        print(f"peer_bench.py {mode}: cannot read {path}: {error}", file=sys.stderr)
        return 2
    print(f"{mode} {rate:.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
