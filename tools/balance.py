#!/usr/bin/env python3
"""Plays the whole game with the simple player for several seeds and charts how it goes.

Each seed plays `--days` days headless and offline from an empty data folder; the days'
figures go to OUT/balance.csv and a chart of money, followers, attributes and religion
levels against days to OUT/balance.png. A run that fails, or prints a day it cannot read,
is named with its seed and nothing is written. `./run balance` builds the release
preset first.
"""

import argparse
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "balance"))

import chart  # noqa: E402
import figures as figs  # noqa: E402
import runs  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent


def seed_list(text):
    """'1-6' or '1,4,9-12' as a list of seeds in that order, each once."""
    seeds = []
    try:
        for part in text.split(","):
            first, _, last = part.strip().partition("-")
            for seed in range(int(first), int(last or first) + 1):
                if seed not in seeds:
                    seeds.append(seed)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a list of seeds: {text!r} (as 1-6 or 1,4,9-12)") from None
    if not seeds:
        raise argparse.ArgumentTypeError(f"no seed in {text!r}")
    return seeds


def positive(text):
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError(f"must be at least 1: {text}")
    return value


def arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=seed_list, default=seed_list("1-6"), help="seeds to play (1-6)")
    parser.add_argument("--days", type=positive, default=30, help="days each seed plays (30)")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "balance", help="folder for balance.csv and balance.png (build/balance)")
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "release" / "bin" / "zantho", help="the game (build/release/bin/zantho)")
    parser.add_argument("--jobs", type=positive, default=os.cpu_count() or 1, help="games at once (the CPU count)")
    parser.add_argument("--timeout", type=positive, default=600, help="seconds one run may take (600)")
    return parser.parse_args(argv)


def main(argv):
    args = arguments(argv)
    if not args.binary.is_file():
        print(f"balance: no game at {args.binary}; build it with ./run build (or use ./run balance)", file=sys.stderr)
        return 1
    started = time.monotonic()
    results = runs.run_seeds(args.binary, args.seeds, args.days, min(args.jobs, len(args.seeds)), args.timeout)
    seconds = time.monotonic() - started
    failed = [result for result in results if result.error]
    for result in failed:
        print(f"balance: seed {result.seed}: {result.error}", file=sys.stderr)
    if failed:
        print(f"balance: {len(failed)} of {len(results)} runs failed; nothing written", file=sys.stderr)
        return 1

    all_figures = [figure for result in results for figure in result.figures]
    args.out.mkdir(parents=True, exist_ok=True)
    csv_path, png_path = args.out / "balance.csv", args.out / "balance.png"
    figs.write_csv(csv_path, all_figures)
    seeds_word = "seed" if len(results) == 1 else "seeds"
    title = f"Simple player: {len(results)} {seeds_word}, {args.days} days"
    chart.draw(all_figures, title).save(png_path)
    print(f"balance: {len(results)} {seeds_word} x {args.days} days played in {seconds:.1f} s")
    _summary(all_figures, args.days)
    print(f"balance: wrote {csv_path} and {png_path}")
    return 0


def _summary(all_figures, days):
    """The medians of the last day, to read without opening the chart."""
    last = [figure for figure in all_figures if figure.day == days]
    for title, _, measure in chart.PANELS:
        median = figs.median_series(figs.series(last, measure))[0]
        print(f"  day {days} median {title.lower()}: {median:g}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
