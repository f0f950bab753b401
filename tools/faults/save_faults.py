#!/usr/bin/env python3
"""Puts the game's saves through the faults a phone deals them and prints what survived.

  kill      plays sessions (--autoplay) on one data folder and kills the game with SIGKILL
            at a random moment of each run, TRIES times; after each kill the stored record
            must read as JSON, and its money and followers never go down (a session only
            adds), so a torn or lost save shows.
  diskfull  (root: mounts a small tmpfs) plays one session on a copy of a saved game for
            each amount of free space from 0 to --max-kb KB: the old record must always be
            there and readable, the game's exit status must say whether its save reached
            the disk (0 or 1), and no healthy store may be set aside as corrupt. With
            --older-store the saved game has 4 KiB pages, as earlier versions made it, so
            each run may also rewrite its pages on that disk.

Runs only the game binary on folders of its own; nothing leaves the machine.

    tools/faults/save_faults.py kill --tries 1000
    tools/faults/save_faults.py diskfull --max-kb 100
"""
import argparse
import json
import os
import pathlib
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]


def find_game(given):
    if given:
        return pathlib.Path(given)
    for preset in ("release", "debug"):
        candidate = ROOT / "build" / preset / "bin" / "zantho"
        if candidate.exists():
            return candidate
    sys.exit("no game binary: build it first (./run build) or pass --game")


def game_command(game, data_dir, seed):
    return [str(game), "--headless", "--offline", "--scene", "SoapBox", "--autoplay",
            "--log-level", "error", "--frames", "60000", "--seed", str(seed), "--data-dir", str(data_dir)]


def stored_record(data_dir):
    """The stored record as JSON; None when there is none; raises when it does not read."""
    store = data_dir / "prefs.sqlite3"
    if not store.exists():
        return None
    db = sqlite3.connect(f"file:{store}?mode=ro", uri=True, timeout=10)
    try:
        row = db.execute("select value from prefs where key='PlayerData'").fetchone()
    finally:
        db.close()
    if row is None or row[0] in (None, ""):
        return None
    return json.loads(row[0])


def progress_of(record):
    if record is None:
        return (0, 0)
    return (record.get("Money", 0), len(record.get("m_FollowerArray", [])))


def run_kills(args):
    game = find_game(args.game)
    folder = pathlib.Path(tempfile.mkdtemp(prefix="zantho-kill-"))
    try:
        started = time.monotonic()
        subprocess.run(game_command(game, folder, 0), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=120, check=False)
        whole_run = time.monotonic() - started
        best = progress_of(stored_record(folder))
        rng = random.Random(args.seed)
        torn = lost = killed_before_end = 0
        deadline = time.monotonic() + args.max_seconds
        tries = 0
        for tries in range(1, args.tries + 1):
            if time.monotonic() > deadline:
                print(f"stopped at the deadline after {tries - 1} tries")
                tries -= 1
                break
            game_run = subprocess.Popen(game_command(game, folder, tries), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0.0, whole_run * 1.1))
            if game_run.poll() is None:
                killed_before_end += 1
                game_run.send_signal(signal.SIGKILL)
            game_run.wait(timeout=120)
            try:
                now = progress_of(stored_record(folder))
            except (json.JSONDecodeError, sqlite3.DatabaseError) as error:
                torn += 1
                print(f"try {tries}: the stored record does not read: {error}")
                continue
            if now[0] < best[0] or now[1] < best[1]:
                lost += 1
                print(f"try {tries}: progress went back from money={best[0]} followers={best[1]} "
                      f"to money={now[0]} followers={now[1]}")
            best = max(best, now)
        print(f"kill: {tries} tries ({killed_before_end} killed mid-run, a run takes {whole_run:.2f} s): "
              f"{torn} torn, {lost} lost; final money={best[0]} followers={best[1]}")
        return 0 if torn == 0 and lost == 0 else 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def fill(folder, free_bytes):
    """Fills the file system of `folder` until about `free_bytes` are left."""
    stats = os.statvfs(folder)
    available = stats.f_bavail * stats.f_frsize
    with open(folder / "filler", "wb") as out:
        remaining = max(0, available - free_bytes)
        chunk = b"\0" * 4096
        while remaining > 0:
            written = out.write(chunk[:min(len(chunk), remaining)])
            remaining -= written


def make_older_store(store):
    """Rewrites the store with 4 KiB pages, the page size of earlier versions."""
    connection = sqlite3.connect(store, isolation_level=None)
    try:
        connection.execute("PRAGMA journal_mode=DELETE")
        connection.execute("PRAGMA page_size=4096")
        connection.execute("VACUUM")
        connection.execute("PRAGMA journal_mode=WAL")
    finally:
        connection.close()


def run_disk_full(args):
    if os.geteuid() != 0:
        sys.exit("diskfull mounts a small tmpfs: run it as root")
    game = find_game(args.game)
    work = pathlib.Path(tempfile.mkdtemp(prefix="zantho-diskfull-"))
    saved_game = work / "saved"
    mount_point = work / "disk"
    mount_point.mkdir()
    failures = 0
    not_saved = 0
    try:
        subprocess.run(game_command(game, saved_game, 1), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=120, check=False)
        if args.older_store:
            make_older_store(saved_game / "prefs.sqlite3")
        old = progress_of(stored_record(saved_game))
        store_size = sum(f.stat().st_size for f in saved_game.iterdir() if f.is_file())
        for free_kb in range(0, args.max_kb + 1, args.step_kb):
            size_kb = (store_size // 1024) + args.max_kb + 512
            subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size_kb}k", "tmpfs", str(mount_point)],
                           check=True)
            try:
                data = mount_point / "data"
                shutil.copytree(saved_game, data)
                fill(mount_point, free_kb * 1024)
                status = subprocess.run(game_command(game, data, 2 + free_kb), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, timeout=120, check=False).returncode
                problems = []
                try:
                    now = progress_of(stored_record(data))
                    if now[0] < old[0] or now[1] < old[1]:
                        problems.append(f"progress went back to money={now[0]} followers={now[1]}")
                except (json.JSONDecodeError, sqlite3.DatabaseError) as error:
                    problems.append(f"the stored record does not read: {error}")
                if any(p.name.startswith("prefs.sqlite3.corrupt-") for p in data.iterdir()):
                    problems.append("a store was set aside as corrupt")
                if status not in (0, 1):
                    problems.append(f"exit status {status}")
                not_saved += status == 1
                if problems:
                    failures += 1
                    print(f"{free_kb} KB free: " + "; ".join(problems))
            finally:
                subprocess.run(["umount", str(mount_point)], check=False)
        levels = args.max_kb // args.step_kb + 1
        print(f"diskfull: {levels} fill levels from 0 to {args.max_kb} KB free: {failures} lost or damaged, "
              f"{not_saved} runs said their save did not reach the disk (status 1)")
        return 0 if failures == 0 else 1
    finally:
        subprocess.run(["umount", str(mount_point)], stderr=subprocess.DEVNULL, check=False)
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", help="the game binary (default: build/release, else build/debug)")
    commands = parser.add_subparsers(dest="command", required=True)
    kill = commands.add_parser("kill", help="SIGKILL during saves")
    kill.add_argument("--tries", type=int, default=1000)
    kill.add_argument("--seed", type=int, default=1)
    kill.add_argument("--max-seconds", type=float, default=1800.0, help="stop after this long")
    disk = commands.add_parser("diskfull", help="saves on an almost full disk")
    disk.add_argument("--max-kb", type=int, default=100)
    disk.add_argument("--step-kb", type=int, default=1)
    disk.add_argument("--older-store", action="store_true", help="start from a store with 4 KiB pages")
    args = parser.parse_args()
    return run_kills(args) if args.command == "kill" else run_disk_full(args)


if __name__ == "__main__":
    sys.exit(main())
