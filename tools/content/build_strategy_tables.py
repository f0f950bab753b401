#!/usr/bin/env python3
"""Builds the talk-line table, the six passer-by response tables and their localisation rows.

The texts live in lines_*.py and responses.py; this script only lays them out, so the 360 rows
stay consistent with each other. Outputs:
  resources/StrategyList.tsv
  resources/CustomerResponses/<Kind>.tsv
  tools/content/strategy_localization.csv  (header + rows; appended once to resources/Localization.csv)

Usage: build_strategy_tables.py [--rows strategies|responses|all]
  --rows picks which localisation rows go into the staging file (default all); with
  "strategies" the response tables are left as they are.
"""
import argparse
import csv
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import lines_fortune  # noqa: E402
import lines_gender  # noqa: E402
import lines_joke  # noqa: E402
import lines_lesson  # noqa: E402
import lines_rap  # noqa: E402

CUSTOMER_KINDS = ["OldMan", "OldWoman", "AdultMan", "AdultWoman", "YoungMan", "YoungWoman"]
LINE_KINDS = {
    "Rap": lines_rap.LINES,
    "Lesson": lines_lesson.LINES,
    "Fortune": lines_fortune.LINES,
    "Gender": lines_gender.LINES,
    "Joke": lines_joke.LINES,
}
BLOCK = len(LINE_KINDS)  # every run of five rows holds one line of each kind
STRONG_PER_KIND = 12  # the last lines of each list, placed past the default limit of 300
STRONG_FROM_POSITION = 301
SEED = 20261223

# Per flavour: base range, then per passer-by kind (template order) the buff range.
# A liked line nets about +6..+11 (three to five lines from being caught to the fire point of 70),
# a disliked one about -3..-10.
PROFILES = {
    "rap":            ((1, 3), [(-10, -6), (-9, -5), (-3, 0), (-2, 1), (5, 8), (5, 8)]),
    "rap_boy":        ((1, 3), [(-10, -7), (-8, -5), (0, 2), (-3, -1), (6, 9), (2, 5)]),
    "rap_girl":       ((1, 3), [(-9, -6), (-8, -5), (-3, -1), (1, 3), (2, 5), (6, 9)]),
    "rap_smooth":     ((1, 3), [(-7, -4), (-6, -3), (2, 4), (2, 4), (3, 6), (3, 6)]),
    "lesson":         ((1, 3), [(5, 8), (5, 8), (0, 2), (0, 2), (-9, -5), (-9, -5)]),
    "lesson_work":    ((1, 3), [(3, 5), (2, 4), (4, 7), (3, 6), (-8, -5), (-7, -4)]),
    "lesson_home":    ((1, 3), [(2, 4), (6, 9), (-1, 2), (3, 6), (-9, -6), (-7, -4)]),
    "lesson_old":     ((1, 3), [(6, 9), (4, 7), (0, 2), (0, 2), (-10, -6), (-9, -6)]),
    "fortune":        ((1, 3), [(0, 2), (6, 9), (-6, -3), (3, 6), (-7, -4), (2, 4)]),
    "fortune_love":   ((1, 3), [(-2, 0), (3, 6), (-6, -3), (4, 7), (-5, -2), (5, 8)]),
    "fortune_money":  ((1, 3), [(2, 4), (4, 6), (4, 7), (1, 3), (-4, -1), (-5, -2)]),
    "fortune_doom":   ((1, 2), [(-3, 0), (4, 7), (-7, -4), (1, 3), (-6, -3), (0, 2)]),
    "gender_w":       ((1, 2), [(-7, -4), (4, 7), (-8, -5), (6, 9), (-9, -6), (6, 9)]),
    "gender_m":       ((1, 2), [(4, 7), (-6, -3), (5, 8), (-8, -5), (6, 9), (-9, -6)]),
    "gender_modern":  ((1, 3), [(-8, -5), (-6, -3), (0, 2), (2, 4), (2, 5), (4, 7)]),
    "gender_classic": ((1, 2), [(6, 9), (2, 5), (1, 3), (-6, -3), (-4, -1), (-9, -6)]),
    "joke_pun":       ((2, 4), [(3, 6), (2, 5), (-1, 1), (-1, 2), (-5, -2), (-4, -1)]),
    "joke_absurd":    ((2, 4), [(-5, -2), (-4, -1), (-1, 2), (-1, 1), (4, 7), (3, 6)]),
    "joke_dad":       ((2, 4), [(1, 3), (0, 2), (4, 7), (2, 4), (-4, -1), (-4, -1)]),
    "joke_crowd":     ((2, 3), [(1, 3)] * 6),
    # joke_mild: one kind laughs, the one opposite it groans, the rest shrug (see MildJokeRanges)
    "joke_mild":      ((2, 3), None),
}

LIKE_FROM = 3  # base + buff at or above: the passer-by answers as pleased
DISLIKE_TO = -1  # base + buff at or below: the passer-by answers as put off


def MildJokeRanges(strategy_id):
    liked = strategy_id % len(CUSTOMER_KINDS)
    disliked = (liked + 3) % len(CUSTOMER_KINDS)
    ranges = [(0, 2)] * len(CUSTOMER_KINDS)
    ranges[liked] = (4, 6)
    ranges[disliked] = (-5, -2)
    return ranges


def Strengthen(value):
    # Later lines reward a raised limit: a third stronger, away from zero.
    scaled = value * 4 / 3
    return int(scaled + 0.5) if scaled >= 0 else -int(-scaled + 0.5)


def PlaceLines():
    """Returns [(kind, line)] in table order: blocks of five, one line of each kind per block."""
    total = sum(len(lines) for lines in LINE_KINDS.values())
    per_kind = {len(lines) for lines in LINE_KINDS.values()}
    if len(per_kind) != 1 or total % BLOCK:
        sys.exit("every line kind needs the same number of lines")
    pinned = {}
    queues = {}
    for kind, lines in LINE_KINDS.items():
        queues[kind] = []
        for index, line in enumerate(lines):
            strong = index >= len(lines) - STRONG_PER_KIND
            entry = (kind, line, strong)
            if len(line) > 4:
                if line[4] in pinned:
                    sys.exit("position %d pinned twice" % line[4])
                pinned[line[4]] = entry
            else:
                queues[kind].append(entry)
    rng = random.Random(SEED)
    placed = []
    for start in range(1, total + 1, BLOCK):
        positions = list(range(start, start + BLOCK))
        fixed = {p: pinned[p] for p in positions if p in pinned}
        free_kinds = [k for k in LINE_KINDS if k not in {e[0] for e in fixed.values()}]
        if len(free_kinds) + len(fixed) != BLOCK:
            sys.exit("positions %d-%d pin one kind twice" % (start, start + BLOCK - 1))
        rng.shuffle(free_kinds)
        free_positions = [p for p in positions if p not in fixed]
        for p, kind in zip(free_positions, free_kinds):
            fixed[p] = queues[kind].pop(0)
        for p in positions:
            kind, line, strong = fixed[p]
            if strong != (p >= STRONG_FROM_POSITION):
                sys.exit("line %r landed at %d" % (line[1], p))
            placed.append(fixed[p])
    return placed


def BuildRows(placed):
    rows = []
    for position, (kind, line, strong) in enumerate(placed, start=1):
        flavour = line[0]
        (base_lo, base_hi), ranges = PROFILES[flavour]
        if ranges is None:
            ranges = MildJokeRanges(position)
        rng = random.Random(SEED * 1000 + position)
        base = rng.randint(base_lo, base_hi)
        buffs = [rng.randint(lo, hi) for lo, hi in ranges]
        if strong:
            base += 2
            buffs = [Strengthen(b) for b in buffs]
        rows.append({"id": position, "key": str(position), "kind": kind, "base": base,
                     "buffs": buffs, "texts": line[1:4]})
    return rows


def Mood(net):
    if net >= LIKE_FROM:
        return "Like"
    if net <= DISLIKE_TO:
        return "Dislike"
    return "Neutral"


def ResponseKey(customer, kind, mood, variant):
    if mood == "Neutral":
        return "CustomerResponse.%s.Neutral.%d" % (customer, variant)
    return "CustomerResponse.%s.%s.%s.%d" % (customer, kind, mood, variant)


def BuildResponses(rows):
    """Per passer-by kind: [(strategy id, response key)], cycling through each group's variants."""
    import responses
    tables = {}
    for index, customer in enumerate(CUSTOMER_KINDS):
        said = responses.RESPONSES[customer]
        counters = {}
        table = []
        for row in rows:
            mood = Mood(row["base"] + row["buffs"][index])
            group = mood if mood == "Neutral" else (row["kind"], mood)
            variants = len(said[group])
            counters[group] = counters.get(group, 0) + 1
            variant = (counters[group] - 1) % variants + 1
            table.append((row["id"], ResponseKey(customer, row["kind"], mood, variant)))
        tables[customer] = table
    return tables


def ResponseTexts(used_keys):
    """Texts of the response keys the tables name; a group no line reaches is kept for rebalancing."""
    import responses
    texts = []
    for customer in CUSTOMER_KINDS:
        for group, variants in responses.RESPONSES[customer].items():
            for number, entry in enumerate(variants, start=1):
                if group == "Neutral":
                    key = ResponseKey(customer, None, "Neutral", number)
                else:
                    key = ResponseKey(customer, group[0], group[1], number)
                if key in used_keys:
                    texts.append((key, entry))
    return texts


def WriteTsv(path, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as out:
        for cells in rows:
            out.write("\t".join(str(c) for c in cells) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", choices=["strategies", "responses", "all"], default="all")
    args = parser.parse_args()

    rows = BuildRows(PlaceLines())
    WriteTsv(os.path.join(ROOT, "resources", "StrategyList.tsv"),
             [[r["id"], r["key"], r["kind"], r["base"]] + r["buffs"] for r in rows])
    used_keys = set()
    if args.rows != "strategies":
        for customer, table in BuildResponses(rows).items():
            WriteTsv(os.path.join(ROOT, "resources", "CustomerResponses", customer + ".tsv"), table)
            used_keys.update(key for _, key in table)

    localized = []
    if args.rows in ("strategies", "all"):
        localized += [(r["key"], r["texts"]) for r in rows]
    if args.rows in ("responses", "all"):
        localized += ResponseTexts(used_keys)
    with open(os.path.join(HERE, "strategy_localization.csv"), "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["KEY", "English", "TraditionalChinese", "TraditionalChineseNetizen"])
        for key, texts in localized:
            writer.writerow([key] + [t.replace("\n", "\\n") for t in texts])


if __name__ == "__main__":
    main()
