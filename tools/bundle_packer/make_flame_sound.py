#!/usr/bin/env python3
"""Writes resources/audio/ZanthoAudio.wav: 1.2 s of flame crackle (8 kHz, 8-bit mono).
The noise is seeded, so the file comes out the same on every run."""
import math
import random
import struct
import sys

RATE = 8000
SECONDS = 1.2
rng = random.Random(20261223)
samples = bytearray()
level = 0.0
for i in range(int(RATE * SECONDS)):
    t = i / RATE
    envelope = min(1.0, t / 0.05) * min(1.0, (SECONDS - t) / 0.3)
    level = 0.9 * level + 0.1 * rng.uniform(-1.0, 1.0)  # low rumble
    pop = rng.uniform(-1.0, 1.0) if rng.random() < 0.01 else 0.0  # crackles
    value = envelope * (0.6 * level + 0.4 * pop + 0.1 * math.sin(2 * math.pi * 90 * t))
    samples.append(max(0, min(255, int(128 + 127 * value))))

header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE"
fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
data = b"data" + struct.pack("<I", len(samples)) + bytes(samples)
with open(sys.argv[1] if len(sys.argv) > 1 else "resources/audio/ZanthoAudio.wav", "wb") as out:
    out.write(header + fmt + data)
