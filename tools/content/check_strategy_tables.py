#!/usr/bin/env python3
"""Quick consistency check of the talk-line and response tables against a localisation file."""
import csv
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
KINDS = ["OldMan", "OldWoman", "AdultMan", "AdultWoman", "YoungMan", "YoungWoman"]
LINE_KINDS = ["Rap", "Lesson", "Fortune", "Gender", "Joke"]
PLACEHOLDER = re.compile(r"\([A-Za-z]+\)")
problems = []


def Problem(text):
    problems.append(text)


def ReadTsv(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip("\r\n")]


def main():
    loc_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "Localization.csv")
    with open(loc_path, encoding="utf-8", newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        if header != ["KEY", "English", "TraditionalChinese", "TraditionalChineseNetizen"]:
            Problem("header %r" % header)
        texts = {}
        for row in reader:
            if len(row) != 4:
                Problem("localisation row with %d cells: %r" % (len(row), row[:1]))
                continue
            if row[0] in texts:
                Problem("duplicate key %s" % row[0])
            texts[row[0]] = row[1:]

    def CheckKey(key, max_en, max_zh):
        if key not in texts:
            Problem("no text for %s" % key)
            return
        en, zh, net = texts[key]
        if not (en and zh and net):
            Problem("empty text for %s" % key)
        if len({tuple(sorted(PLACEHOLDER.findall(t))) for t in (en, zh, net)}) != 1:
            Problem("placeholders differ in %s" % key)
        if zh == net:
            Problem("netizen text copies the formal one in %s" % key)
        if len(en) > max_en:
            Problem("English too long (%d) in %s: %s" % (len(en), key, en))
        for t in (zh, net):
            if len(t) > max_zh:
                Problem("Chinese too long (%d) in %s: %s" % (len(t), key, t))

    rows = ReadTsv(os.path.join(ROOT, "resources", "StrategyList.tsv"))
    buffs = []
    for number, cells in enumerate(rows, start=1):
        if len(cells) != 10:
            Problem("strategy row %d has %d cells" % (number, len(cells)))
            continue
        if cells[0] != str(number) or cells[1] != str(number):
            Problem("strategy row %d has id %s and key %s" % (number, cells[0], cells[1]))
        if cells[2] not in LINE_KINDS:
            Problem("strategy row %d kind %s" % (number, cells[2]))
        base = int(cells[3])
        buffs.append((cells[2], base, [int(c) for c in cells[4:]]))
        CheckKey(cells[1], 60, 24)
    n = len(rows)
    for start in range(0, n - 49):
        window = buffs[start:start + 50]
        for k, kind in enumerate(KINDS):
            if not any(b[2][k] > 0 for b in window) or not any(b[2][k] < 0 for b in window):
                Problem("lines %d-%d: %s lacks a liked or a disliked line" % (start + 1, start + 50, kind))
        if {b[0] for b in window} != set(LINE_KINDS):
            Problem("lines %d-%d lack a kind" % (start + 1, start + 50))
    for kind in LINE_KINDS:
        count = sum(1 for b in buffs if b[0] == kind)
        print("%-8s %d lines" % (kind, count))
    for k, kind in enumerate(KINDS):
        liked = [b[1] + b[2][k] for b in buffs if b[2][k] > 0]
        disliked = [b[1] + b[2][k] for b in buffs if b[2][k] <= 0]
        print("%-10s liked %3d (mean net %+.1f, min %+d)  not liked %3d (mean net %+.1f)" % (
            kind, len(liked), sum(liked) / len(liked), min(liked), len(disliked),
            sum(disliked) / len(disliked)))

    response_dir = os.path.join(ROOT, "resources", "CustomerResponses")
    for kind in KINDS:
        path = os.path.join(response_dir, kind + ".tsv")
        if not os.path.exists(path):
            Problem("no response table for %s" % kind)
            continue
        table = ReadTsv(path)
        ids = [cells[0] for cells in table]
        if ids != [str(i) for i in range(1, n + 1)]:
            Problem("%s responses do not cover 1..%d once each in order" % (kind, n))
        keys = set()
        for cells in table:
            if len(cells) != 2 or not cells[1]:
                Problem("%s response row %r" % (kind, cells))
                continue
            keys.add(cells[1])
        for key in keys:
            CheckKey(key, 70, 26)
        print("%-10s %d distinct responses" % (kind, len(keys)))
        if len(keys) < 20:
            Problem("%s has only %d distinct responses" % (kind, len(keys)))

    for p in problems:
        print("PROBLEM:", p)
    print("%d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
