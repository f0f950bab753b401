#!/usr/bin/env python3
"""Summarises a frame-time file written by `zantho --frame-times FILE`.

Prints a percentile table (p50, p95, p99, max) of the frame interval (from one frame's
start to the next: what the player sees) and of the work per frame (stepping the game
and drawing), in milliseconds.

    zantho --scene SoapBox --autoplay --frame-times /tmp/frames.tsv
    tools/frame_times.py /tmp/frames.tsv
"""
import csv
import sys


def percentile(values, share):
    """The value below which `share` of the sorted values lie (nearest rank)."""
    if not values:
        return float("nan")
    rank = max(1, min(len(values), int(round(share * len(values) + 0.5))))
    return values[rank - 1]


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    intervals, work = [], []
    with open(argv[1], newline="") as file:
        for row in csv.DictReader(file, delimiter="\t"):
            intervals.append(float(row["interval_ms"]))
            work.append(float(row["work_ms"]))
    if not intervals:
        print("no frames in " + argv[1], file=sys.stderr)
        return 1
    print(f"{len(intervals)} frames")
    print(f"{'':<14}{'p50':>8}{'p95':>8}{'p99':>8}{'max':>8}")
    for name, values in (("interval ms", sorted(intervals)), ("work ms", sorted(work))):
        cells = [percentile(values, s) for s in (0.50, 0.95, 0.99)] + [values[-1]]
        print(f"{name:<14}" + "".join(f"{c:8.2f}" for c in cells))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
