"""tools/balance.py: reading the simple player's day lines, the CSV, the PNG and failed runs."""

import argparse
import contextlib
import csv
import importlib.util
import io
import stat
import struct
import sys
import tempfile
import textwrap
import unittest
import zlib
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS / "balance"))

import chart  # noqa: E402
import figures as figs  # noqa: E402
import runs  # noqa: E402
from canvas import Canvas  # noqa: E402

_spec = importlib.util.spec_from_file_location("balance_tool", TOOLS / "balance.py")
balance_tool = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(balance_tool)


def day_lines(day, money=100, followers=1, attributes="1,2,3,4,5", skills="", equipped="", levels=1, highest=1):
    return (
        f"settlement money={money} followers={followers}\n"
        f"day {day} money={money} followers={followers} attributes={attributes} skills={skills} equipped={equipped}\n"
        f"religion day {day} levels={levels} highest={highest}\n"
    )


class ParseRunTest(unittest.TestCase):
    def test_reads_every_day_and_passes_over_other_lines(self):
        output = (
            "[info] a log line on standard output\n"
            + day_lines(1, money=297, followers=1, attributes="2,0,0,0,0", levels=1, highest=1)
            + day_lines(2, money=-5, followers=3, attributes="3,1,0,7,2", skills="Shout,Calm", equipped="Shout", levels=4, highest=2)
        )
        days = figs.parse_run(7, output, 2)
        self.assertEqual(
            days,
            [
                figs.DayFigures(7, 1, 297, 1, (2, 0, 0, 0, 0), (), 1, 1),
                figs.DayFigures(7, 2, -5, 3, (3, 1, 0, 7, 2), ("Shout", "Calm"), 4, 2),
            ],
        )
        self.assertEqual(days[1].attribute_sum, 13)

    def test_refuses_what_is_not_whole_days(self):
        good1, good2 = day_lines(1), day_lines(2)
        cases = [
            ("malformed day line", day_lines(1, money="many"), 1, "malformed day line"),
            ("four attributes", day_lines(1, attributes="1,2,3,4"), 1, "malformed day line"),
            ("trailing text", good1.replace("equipped=\n", "equipped= extra\n"), 1, "malformed day line"),
            ("malformed religion line", good1.replace("highest=1", "highest=x"), 1, "malformed religion line"),
            ("religion line for another day", good1.replace("religion day 1", "religion day 2"), 1, "without its day line"),
            ("religion line alone", "religion day 1 levels=0 highest=0\n", 1, "without its day line"),
            ("day line without religion line", good1.splitlines()[1] + "\n" + good2, 2, "day 1 has no religion line"),
            ("last religion line missing", good1 + good2.rsplit("religion", 1)[0], 2, "day 2 has no religion line"),
            ("day skipped", good1 + day_lines(3), 3, "day 3 where day 2 was due"),
            ("day repeated", good1 + good1, 2, "day 1 where day 2 was due"),
            ("fewer days than asked", good1 + good2, 3, "2 of 3 days printed"),
            ("more days than asked", good1 + good2, 1, "2 of 1 days printed"),
            ("nothing printed", "", 1, "0 of 1 days printed"),
        ]
        for name, output, days, message in cases:
            with self.subTest(name):
                with self.assertRaises(figs.FiguresError) as caught:
                    figs.parse_run(1, output, days)
                self.assertIn(message, str(caught.exception))


class CsvTest(unittest.TestCase):
    def test_one_row_per_seed_and_day_in_order(self):
        figures = [
            figs.DayFigures(9, 2, 50, 4, (1, 1, 1, 1, 1), ("A",), 6, 3),
            figs.DayFigures(2, 1, 300, 0, (0, 0, 0, 0, 0), (), 0, 0),
            figs.DayFigures(9, 1, 40, 2, (5, 0, 2, 0, 1), ("A", "B"), 2, 2),
        ]
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "balance.csv"
            figs.write_csv(path, figures)
            with open(path, newline="", encoding="utf-8") as text:
                rows = list(csv.reader(text))
        self.assertEqual(
            rows,
            [
                "seed,day,money,followers,reaction,thoughtfulness,charm,reasoning,convincing,"
                "attribute_sum,skills_count,religion_levels,highest_level".split(","),
                ["2", "1", "300", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"],
                ["9", "1", "40", "2", "5", "0", "2", "0", "1", "8", "2", "2", "2"],
                ["9", "2", "50", "4", "1", "1", "1", "1", "1", "5", "1", "6", "3"],
            ],
        )

    def test_median_of_each_day_over_seeds(self):
        by_seed = {1: [1, 10, 5], 2: [3, 20, 5], 3: [2, 0, 8]}
        self.assertEqual(figs.median_series(by_seed), [2, 10, 5])


def read_png(data):
    """(width, height, rows of RGB bytes) of an unfiltered 8-bit RGB PNG, checking every chunk's CRC."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG signature"
    offset, chunks = 8, {}
    while offset < len(data):
        (length,) = struct.unpack(">I", data[offset : offset + 4])
        kind = data[offset + 4 : offset + 8]
        body = data[offset + 8 : offset + 8 + length]
        (crc,) = struct.unpack(">I", data[offset + 8 + length : offset + 12 + length])
        assert crc == zlib.crc32(kind + body), f"bad CRC in {kind}"
        chunks[kind] = chunks.get(kind, b"") + body
        offset += 12 + length
    width, height, depth, colour_type = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour_type) == (8, 2)
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = 1 + 3 * width
    assert len(raw) == height * stride
    return width, height, [raw[row * stride + 1 : (row + 1) * stride] for row in range(height)]


class PngTest(unittest.TestCase):
    def test_pixels_survive_the_encoding(self):
        canvas = Canvas(7, 4, background=(10, 20, 30))
        canvas.fill_rect(2, 1, 3, 2, (200, 0, 0))
        canvas.line(0, 3, 6, 3, (0, 255, 0))
        width, height, rows = read_png(canvas.png())
        self.assertEqual((width, height), (7, 4))
        self.assertEqual(rows[0], bytes((10, 20, 30)) * 7)
        self.assertEqual(rows[1], bytes((10, 20, 30)) * 2 + bytes((200, 0, 0)) * 3 + bytes((10, 20, 30)) * 2)
        self.assertEqual(rows[3], bytes((0, 255, 0)) * 7)

    def test_chart_draws_each_seed_and_the_median(self):
        figures = [
            figs.DayFigures(seed, day, 100 * day * seed, day, (day, 0, 0, 0, 0), (), day, 1)
            for seed in (1, 2, 3)
            for day in range(1, 6)
        ]
        width, height, rows = read_png(chart.draw(figures, "Test chart").png())
        self.assertEqual((width, height), (chart.WIDTH, chart.HEIGHT))
        pixels = {bytes(row[x : x + 3]) for row in rows for x in range(0, len(row), 3)}
        for colour in [chart.seed_colour(index) for index in range(3)] + [(0, 0, 0)]:
            self.assertIn(bytes(colour), pixels)

    def test_value_axis_steps(self):
        cases = [
            ((0, 0), (0, 1, 1)),
            ((0, 7), (0, 8, 2)),
            ((0, 29), (0, 30, 5)),
            ((3, 2810), (0, 3000, 500)),
            ((-40, 90), (-50, 100, 50)),
        ]
        for (lowest, highest), expected in cases:
            with self.subTest(lowest=lowest, highest=highest):
                self.assertEqual(chart.value_ticks(lowest, highest), expected)


def fake_game(folder, body):
    """An executable that takes the game's arguments (as `args`) and runs `body`."""
    path = Path(folder) / "fake-zantho"
    path.write_text(
        f"#!{sys.executable}\n"
        "import os, sys\n"
        "args, argv = {}, sys.argv[1:]\n"
        "for index, word in enumerate(argv):\n"
        "    if word in ('--days', '--seed', '--data-dir'):\n"
        "        args[word] = argv[index + 1]\n"
        + textwrap.dedent(body)
    )
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return path


_WHOLE_DAYS = """
    if not {'--headless', '--offline', '--autoplay'} <= set(argv):
        sys.exit('not headless, offline and on autoplay')
    seed, days = int(args['--seed']), int(args['--days'])
    if os.listdir(args['--data-dir']):
        sys.exit('data folder not empty')
    open(os.path.join(args['--data-dir'], 'prefs.sqlite3'), 'w').close()
    for day in range(1, days + 1):
        print(f'day {day} money={seed * day} followers={day} attributes=1,0,0,0,{seed} skills= equipped=')
        print(f'religion day {day} levels={day} highest=1')
"""


class RunsTest(unittest.TestCase):
    def test_each_seed_plays_in_a_fresh_folder(self):
        with tempfile.TemporaryDirectory() as folder:
            game = fake_game(folder, _WHOLE_DAYS)
            results = runs.run_seeds(game, [4, 2, 9], 3, jobs=3, timeout=60)
        self.assertEqual([(result.seed, result.error) for result in results], [(4, ""), (2, ""), (9, "")])
        self.assertEqual([figure.money for figure in results[2].figures], [9, 18, 27])

    def test_failures_name_their_cause(self):
        cases = [
            ("exit status", "sys.stderr.write('first\\nthe last words\\n'); sys.exit(3)", ["exit status 3", "the last words"]),
            ("signal", "import signal; os.kill(os.getpid(), signal.SIGABRT)", ["killed by SIGABRT"]),
            ("malformed line", "print('day 1 money=ten')", ["line 1: malformed day line"]),
            ("short run", "print('day 1 money=1 followers=0 attributes=0,0,0,0,0 skills= equipped=')", ["day 1 has no religion line"]),
            ("too slow", "import time; time.sleep(30)", ["no end after 1 s"]),
        ]
        for name, body, messages in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                result = runs.run_seed(fake_game(folder, body), 5, 1, timeout=1)
                self.assertEqual(result.figures, [])
                for message in messages:
                    self.assertIn(message, result.error)


class ToolTest(unittest.TestCase):
    def run_tool(self, game, out, *extra):
        stdout, stderr = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(stdout), contextlib.redirect_stderr(stderr):
            status = balance_tool.main(["--binary", str(game), "--out", str(out), *extra])
        return status, stdout.getvalue(), stderr.getvalue()

    def test_writes_the_csv_and_the_chart(self):
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder) / "out"
            status, stdout, _ = self.run_tool(fake_game(folder, _WHOLE_DAYS), out, "--seeds", "1-3,7", "--days", "4")
            self.assertEqual(status, 0)
            with open(out / "balance.csv", newline="", encoding="utf-8") as text:
                rows = list(csv.DictReader(text))
            self.assertEqual(len(rows), 4 * 4)
            self.assertEqual(sorted({row["seed"] for row in rows}), ["1", "2", "3", "7"])
            read_png((out / "balance.png").read_bytes())
        self.assertIn("4 seeds x 4 days", stdout)

    def test_a_failed_seed_is_named_and_nothing_is_written(self):
        body = _WHOLE_DAYS.replace("for day in", "if seed == 3:\n        print('day 1 money=?')\n    for day in")
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder) / "out"
            status, _, stderr = self.run_tool(fake_game(folder, body), out, "--seeds", "1-4", "--days", "2")
            self.assertFalse(out.exists())
        self.assertEqual(status, 1)
        self.assertIn("seed 3: line 1: malformed day line", stderr)
        self.assertIn("1 of 4 runs failed", stderr)

    def test_seed_lists(self):
        self.assertEqual(balance_tool.seed_list("1-3,7,2"), [1, 2, 3, 7])
        for text in ("x", "3-1", ""):
            with self.subTest(text=text), self.assertRaises(argparse.ArgumentTypeError):
                balance_tool.seed_list(text)


if __name__ == "__main__":
    unittest.main()
