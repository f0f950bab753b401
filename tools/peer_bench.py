#!/usr/bin/env python3
"""Times Python's standard parsers on the files our benchmarks generate, as a yardstick.

  peer_bench.py csv SHEET.tsv      csv.reader (tab-separated) reading every row of the sheet
  peer_bench.py json RECORD.json   json.loads then json.dumps of the record
      print one line "<mode> <bytes per second>" (best of several runs)

  peer_bench.py compare LABEL RESULTS.json BENCHMARK MODE FILE
      print "LABEL: ours … MB/s | python MODE … MB/s | ratio …x", taking our figure
      (bytes_per_second) of BENCHMARK from a Google Benchmark JSON output file

Exits 2 when a file is missing or unreadable, with a message saying which.
"""

import csv
import io
import json
import sys
import time

MIN_SECONDS = 1.0
MIN_RUNS = 3


def best_rate(data_size, run):
    """Bytes per second of the fastest run, repeating for at least MIN_SECONDS."""
    best = None
    runs = 0
    start = time.perf_counter()
    while runs < MIN_RUNS or time.perf_counter() - start < MIN_SECONDS:
        begin = time.perf_counter()
        run()
        elapsed = time.perf_counter() - begin
        best = elapsed if best is None else min(best, elapsed)
        runs += 1
    return data_size / best if best > 0 else float("inf")


def csv_rate(path):
    with open(path, "r", encoding="utf-8", newline="") as f:
        text = f.read()

    def run():
        rows = [row for row in csv.reader(io.StringIO(text, newline=""), delimiter="\t",
                                          quoting=csv.QUOTE_NONE) if row]
        return rows

    return best_rate(len(text.encode("utf-8")), run)


def json_rate(path):
    with open(path, "r", encoding="utf-8") as f:
        text = f.read()

    def run():
        return json.dumps(json.loads(text), ensure_ascii=False)

    return best_rate(len(text.encode("utf-8")), run)


MODES = {"csv": csv_rate, "json": json_rate}


def our_rate(results_path, benchmark):
    """bytes_per_second of the named benchmark (its mean when repeated), or None."""
    with open(results_path, "r", encoding="utf-8") as f:
        results = json.load(f)
    rates = [b["bytes_per_second"] for b in results.get("benchmarks", [])
             if b.get("run_name", b.get("name")) == benchmark and "bytes_per_second" in b
             and b.get("run_type", "iteration") == "iteration"]
    return sum(rates) / len(rates) if rates else None


def compare(label, results_path, benchmark, mode, path):
    try:
        ours = our_rate(results_path, benchmark)
    except (OSError, ValueError) as error:
        print(f"{label}: skipped, no results of ours ({error})")
        return 0
    if ours is None:
        print(f"{label}: skipped, {benchmark} not in {results_path}")
        return 0
    try:
        peer = MODES[mode](path)
    except (OSError, UnicodeDecodeError, ValueError) as error:
        print(f"{label}: skipped, peer input missing ({error})")
        return 0
    print(f"{label}: ours {ours / 1e6:.1f} MB/s | python {mode} {peer / 1e6:.1f} MB/s | ratio {ours / peer:.1f}x")
    return 0


def main(argv):
    if len(argv) == 7 and argv[1] == "compare" and argv[5] in MODES:
        return compare(*argv[2:])
    if len(argv) != 3 or argv[1] not in MODES:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    mode, path = argv[1], argv[2]
    try:
        rate = MODES[mode](path)
    except (OSError, UnicodeDecodeError, ValueError) as error:
        print(f"peer_bench.py {mode}: cannot read {path}: {error}", file=sys.stderr)
        return 2
    print(f"{mode} {rate:.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
