"""Runs the simple player for a set of seeds, each in a fresh data folder, several at a time."""

import concurrent.futures
import signal
import subprocess
import tempfile
from dataclasses import dataclass

import figures as figs

_STDERR_TAIL_LINES = 8


@dataclass
class RunResult:
    seed: int
    figures: list  # the days' figures; empty when the run failed
    error: str = ""  # why the run failed, for the person reading it


def command(binary, seed, days, data_dir):
    return [
        str(binary),
        "--headless",
        "--offline",
        "--autoplay",
        "--days",
        str(days),
        "--seed",
        str(seed),
        "--data-dir",
        str(data_dir),
    ]


def run_seed(binary, seed, days, timeout):
    """Plays `days` days with `seed` from an empty data folder and reads its figures."""
    with tempfile.TemporaryDirectory(prefix=f"zantho-balance-{seed}-") as data_dir:
        try:
            done = subprocess.run(
                command(binary, seed, days, data_dir),
                capture_output=True,
                text=True,
                errors="replace",
                timeout=timeout,
                check=False,
            )
        except subprocess.TimeoutExpired:
            return RunResult(seed, [], f"no end after {timeout} s")
        except OSError as error:
            return RunResult(seed, [], f"cannot start {binary}: {error}")
    if done.returncode != 0:
        return RunResult(seed, [], _exit_reason(done.returncode) + _tail(done.stderr))
    try:
        return RunResult(seed, figs.parse_run(seed, done.stdout, days))
    except figs.FiguresError as error:
        return RunResult(seed, [], str(error))


def run_seeds(binary, seeds, days, jobs, timeout):
    """Every seed's RunResult, in the order of `seeds`, with at most `jobs` games at once."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        return list(pool.map(lambda seed: run_seed(binary, seed, days, timeout), seeds))


def _exit_reason(status):
    if status < 0:
        try:
            return f"killed by {signal.Signals(-status).name}"
        except ValueError:
            return f"killed by signal {-status}"
    return f"exit status {status}"


def _tail(stderr):
    lines = stderr.strip().splitlines()[-_STDERR_TAIL_LINES:]
    return "".join("\n    " + line for line in lines)
