#!/usr/bin/env python3
"""Abuses a zantho-server on loopback and prints how it holds up.

Starts the server binary on a free port of 127.0.0.1 with a fresh data folder, then:
  - times normal requests (GET /ServerInfo, a new TLS connection each) with no load;
  - opens SLOW TLS connections that never finish their request (slow loris): half send
    one header line every INTERVAL seconds, half a whole header and then one byte of the
    body every INTERVAL seconds; times normal requests again while they are open, and
    says how many of them the server cut and after how long;
  - sends oversized bodies, bad JSON uploads and long URLs, printing each answer, and
    checks that an upload with a NUL in it was stored whole;
  - checks the server still answers, and stops it.

Every connection has a time-out and the whole run a deadline (--max-seconds); nothing
leaves loopback.

    tools/faults/server_abuse.py                        # build/release, else build/debug
    tools/faults/server_abuse.py --slow 50 --interval 3 --server build/debug/bin/zantho-server
"""
import argparse
import http.client
import json
import os
import pathlib
import shutil
import signal
import socket
import sqlite3
import ssl
import subprocess
import sys
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from frame_times import percentile  # noqa: E402

HOST = "127.0.0.1"


def find_server(given):
    if given:
        return pathlib.Path(given)
    for preset in ("release", "debug"):
        candidate = ROOT / "build" / preset / "bin" / "zantho-server"
        if candidate.exists():
            return candidate
    sys.exit("no zantho-server built: ./run build release, or give --server")


class Server:
    """The server process on a free port, ready once it printed its listening line."""

    def __init__(self, binary, arguments):
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="zantho-abuse-"))
        self.process = subprocess.Popen(
            [str(binary), "--port", "0", "--data-dir", str(self.dir)] + arguments,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("listening on https://127.0.0.1:"):
            self.stop()
            sys.exit("the server did not start: " + line)
        self.port = int(line.rsplit(":", 1)[1].strip(" /\n"))
        self.context = ssl.create_default_context(cafile=str(self.dir / "server.crt"))

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


def request(server, method, path, body=None, headers=None, timeout=10.0):
    """(status, body text, seconds); status 0 with the error text when no answer came."""
    started = time.monotonic()
    connection = http.client.HTTPSConnection(HOST, server.port, context=server.context, timeout=timeout)
    try:
        connection.request(method, path, body=body, headers=headers or {})
        answer = connection.getresponse()
        text = answer.read().decode("utf-8", "replace")
        return answer.status, text, time.monotonic() - started
    except (OSError, http.client.HTTPException) as error:
        return 0, f"{type(error).__name__}: {error}", time.monotonic() - started
    finally:
        connection.close()


def latencies(server, count, timeout):
    """Milliseconds of `count` normal requests, in order; a failure counts as its time-out."""
    times, failures = [], 0
    for _ in range(count):
        status, _, seconds = request(server, "GET", "/ServerInfo", timeout=timeout)
        if status != 200:
            failures += 1
        times.append(seconds * 1000.0)
    return times, failures


def print_latencies(title, times, failures):
    ordered = sorted(times)
    cells = " ".join(f"{name} {percentile(ordered, share):8.1f} ms"
                     for name, share in (("p50", 0.50), ("p99", 0.99)))
    print(f"{title:<44} {cells}  max {ordered[-1]:8.1f} ms  failed {failures}/{len(times)}")


class SlowClient(threading.Thread):
    """One slow-loris connection: a request begun, then a little more every `interval` s
    (a header line, or with `body` one byte of a body it announced much longer)."""

    def __init__(self, server, interval, stop, body):
        super().__init__(daemon=True)
        self.server, self.interval, self.stop, self.body = server, interval, stop, body
        self.opened = threading.Event()
        self.open_error = None
        self.cut_after = None  # seconds until the server closed it

    def run(self):
        started = time.monotonic()
        try:
            raw = socket.create_connection((HOST, self.server.port), timeout=10)
            tls = self.server.context.wrap_socket(raw, server_hostname=HOST)
            if self.body:
                tls.sendall(b"POST /UploadContent HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            b"Content-Type: application/json\r\nContent-Length: 10000\r\n\r\n")
            else:
                tls.sendall(b"GET /ServerInfo HTTP/1.1\r\nHost: 127.0.0.1\r\n")
        except OSError as error:
            self.open_error = error
            self.opened.set()
            return
        self.opened.set()
        tls.settimeout(self.interval)
        line = 0
        try:
            while not self.stop.is_set():
                try:
                    if tls.recv(1024) == b"":
                        break  # the server closed the connection
                except socket.timeout:
                    pass
                line += 1
                tls.sendall(b" " if self.body else f"X-Slow-{line}: {line}\r\n".encode())
        except OSError:
            pass  # reset by the server
        if not self.stop.is_set():
            self.cut_after = time.monotonic() - started
        tls.close()


def slow_loris(server, args):
    stop = threading.Event()
    clients = [SlowClient(server, args.interval, stop, body=i % 2 == 1) for i in range(args.slow)]
    started = time.monotonic()
    for client in clients:
        client.start()
    for client in clients:
        client.opened.wait(15)
    open_errors = sum(1 for c in clients if c.open_error is not None)
    print(f"slow connections: {args.slow} asked, {args.slow - open_errors} opened "
          f"in {time.monotonic() - started:.1f} s")
    times, failures = latencies(server, args.requests, args.timeout)
    print_latencies(f"normal requests, {args.slow} slow connections open", times, failures)
    # Long enough for the server's deadline to end the slow connections.
    deadline = time.monotonic() + args.hold
    while time.monotonic() < deadline and any(c.is_alive() for c in clients):
        time.sleep(0.2)
    stop.set()
    for kind, body in (("headers", False), ("body", True)):
        cut = sorted(c.cut_after for c in clients if c.body == body and c.cut_after is not None)
        asked = sum(1 for c in clients if c.body == body)
        if cut:
            print(f"slow connections ({kind}) cut by the server: {len(cut)}/{asked}, after "
                  f"p50 {percentile(cut, 0.5):.1f} s, max {cut[-1]:.1f} s")
        else:
            print(f"slow connections ({kind}) cut by the server: none of {asked} within {args.hold:.0f} s")
    for client in clients:
        client.join(args.interval + 1)


def show(title, answer):
    status, text, seconds = answer
    text = text.replace("\n", " ")
    print(f"  {title:<34} {status:3d}  {seconds * 1000:7.1f} ms  {text[:90]}")


def bodies_and_urls(server):
    upload = {"Content-Type": "application/json"}
    print("oversized bodies:")
    for size in (16 * 1024 + 1, 10 * 1024 * 1024):
        body = json.dumps({"Content": "x" * size, "Author": "abuse"})
        show(f"upload of {len(body)} bytes", request(server, "POST", "/UploadContent", body, upload))
    print("bad uploads:")
    cases = [
        ("not JSON", "{"),
        ("an array", "[]"),
        ("a number for the text", '{"Content": 123}'),
        ("a NUL in the text", '{"Content": "a\\u0000b", "Author": "abuse"}'),
        ("bytes that are no UTF-8", b'{"Content": "\xff\xfe"}'),
        ("deep nesting", "[" * 10000),
        ("no content type", None),
    ]
    for title, body in cases:
        headers = upload if body is not None else {}
        show(title, request(server, "POST", "/UploadContent", body if body is not None else "{}", headers))
    print("long URLs:")
    for length in (8 * 1024, 64 * 1024):
        show(f"GET of a {length // 1024} KiB path", request(server, "GET", "/" + "a" * length))
    # As SQLite itself (and so the sqlite3 shell) reads it: a text value ends at its first NUL.
    db = sqlite3.connect(server.dir / "uploads.sqlite3")
    query = "SELECT length(content) FROM uploads WHERE CAST(author AS TEXT) = 'abuse'"
    lengths = [row[0] for row in db.execute(query)]
    db.close()
    print(f"the upload with a NUL stored whole: {'yes' if lengths == [3] else f'no (lengths {lengths})'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--server", help="zantho-server binary (default: build/release, else build/debug)")
    parser.add_argument("--slow", type=int, default=200, help="slow connections (default 200, at most 1000)")
    parser.add_argument("--interval", type=float, default=3.0, help="seconds between their header lines")
    parser.add_argument("--hold", type=float, default=15.0,
                        help="seconds the slow connections are kept up after the timing (default 15)")
    parser.add_argument("--requests", type=int, default=50, help="normal requests timed (default 50)")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds a normal request may take")
    parser.add_argument("--max-seconds", type=float, default=300.0, help="the whole run's deadline")
    args = parser.parse_args()
    args.slow = max(0, min(args.slow, 1000))

    server = Server(find_server(args.server), [])
    # The run ends itself at its deadline, whatever it is waiting for.
    watchdog = threading.Timer(args.max_seconds, lambda: (server.stop(), os._exit(3)))
    watchdog.daemon = True
    watchdog.start()
    try:
        print(f"zantho-server on {HOST}:{server.port}")
        times, failures = latencies(server, args.requests, args.timeout)
        print_latencies("normal requests, no load", times, failures)
        if args.slow > 0:
            slow_loris(server, args)
        bodies_and_urls(server)
        status, _, _ = request(server, "GET", "/ServerInfo")
        print(f"server still answers: {'yes' if status == 200 else 'no'}")
        return 0 if status == 200 else 1
    finally:
        watchdog.cancel()
        server.stop()


if __name__ == "__main__":
    sys.exit(main())
