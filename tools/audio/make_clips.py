#!/usr/bin/env python3
"""Writes the game's short sound clips into resources/audio/ as 16-bit PCM WAV, 44.1 kHz mono.

Every clip is synthesised: tones with soft attacks and decays, pitch glides and filtered noise.
The output is the same on every run (the noise has a fixed seed).

    python3 tools/audio/make_clips.py [--out DIR]
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 44100
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def envelope(t, length, attack=0.005, release=None):
    """Quick rise, then an exponential fall that reaches silence at the end of the clip."""
    if t < attack:
        return t / attack
    release = release or length
    fall = math.exp(-4.0 * (t - attack) / release)
    tail = max(0.0, 1.0 - (t - attack) / max(length - attack, 1e-6))
    return fall * tail


def tone(freq, t, bright=0.0):
    """A sine with a little of its octave, so it does not sound thin on phone speakers."""
    phase = 2.0 * math.pi * freq * t
    return math.sin(phase) + bright * 0.5 * math.sin(2.0 * phase)


def render(length, voice):
    count = int(RATE * length)
    return [voice(i / RATE) for i in range(count)]


def glide(start, end, length, bright=0.3):
    """A chirp from one pitch to another (the phase follows the gliding frequency)."""
    state = {"phase": 0.0, "last": 0.0}

    def voice(t):
        freq = start * (end / start) ** (t / length)
        state["phase"] += 2.0 * math.pi * freq * (t - state["last"])
        state["last"] = t
        p = state["phase"]
        return (math.sin(p) + bright * 0.5 * math.sin(2 * p)) * envelope(t, length, 0.004, length * 0.6)
    return render(length, voice)


def notes(sequence, length_each, bright=0.4, overlap=1.6):
    """Notes one after another, each ringing on a little under the next."""
    total = length_each * (len(sequence) - 1) + length_each * overlap
    def voice(t):
        out = 0.0
        for i, freq in enumerate(sequence):
            start = i * length_each
            local = t - start
            ring = length_each * overlap
            if 0.0 <= local < ring:
                out += tone(freq, local, bright) * envelope(local, ring, 0.004, ring * 0.5)
        return out
    return render(total, voice)


def noise_burst(length, seed, smooth, crackle=0.0):
    """Noise through a one-pole low-pass; `smooth` near 1 is darker. Crackle adds sparse pops."""
    rng = random.Random(seed)
    state = {"y": 0.0}
    def voice(t):
        x = rng.uniform(-1.0, 1.0)
        state["y"] = smooth * state["y"] + (1.0 - smooth) * x
        pop = rng.uniform(-1.0, 1.0) if rng.random() < crackle else 0.0
        swell = math.sin(math.pi * min(t / length, 1.0)) ** 0.7
        return (state["y"] * 3.0 + pop * 0.6) * swell
    return render(length, voice)


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def normalise(samples, peak=0.7):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def street_music():
    """A calm busker's loop: four chords plucked on the beat over a walking bass and a soft
    shaker; note tails wrap round to the start so the loop repeats without a seam."""
    beat = 0.6
    chords = [(261.6, 329.6, 392.0), (220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (196.0, 246.9, 293.7)]
    count = int(RATE * beat * 8)
    out = [0.0] * count
    rng = random.Random(5)

    def pluck(start, freq, length, level, bright):
        first = int(start * RATE)
        for i in range(int(length * RATE)):
            t = i / RATE
            out[(first + i) % count] += level * tone(freq, t, bright) * envelope(t, length, 0.003, length * 0.35)

    for bar, chord in enumerate(chords):
        at = bar * 2 * beat
        pluck(at, chord[0] / 2, 1.1, 0.5, 0.2)
        pluck(at + beat, chord[2] / 2, 0.9, 0.35, 0.2)
        for step in range(4):
            for n, freq in enumerate(chord):
                pluck(at + step * beat / 2 + n * 0.012, freq, 0.5, 0.16 if step % 2 == 0 else 0.1, 0.5)
    for step in range(16):
        first = int((step * beat / 2 + beat / 4) * RATE)
        state = 0.0
        for i in range(int(0.05 * RATE)):
            x = rng.uniform(-1.0, 1.0)
            state = 0.3 * state + 0.7 * x
            out[(first + i) % count] += 0.05 * (x - state) * (1.0 - i / (0.05 * RATE))
    return out


def clips():
    return {
        # A soft pop under the finger.
        "press": normalise(glide(520.0, 260.0, 0.07, 0.2), 0.6),
        # A tiny tick for interface taps.
        "click": normalise(mix(glide(1800.0, 1200.0, 0.025, 0.0), noise_burst(0.012, 7, 0.3)), 0.5),
        # A coin chime: two bright notes a fourth apart.
        "collect": normalise(notes([988.0, 1319.0], 0.07, 0.6, 3.0), 0.7),
        # Recognition rises: a quick upward chirp.
        "up": normalise(glide(440.0, 990.0, 0.22, 0.4), 0.65),
        # Recognition falls: a slower downward slide.
        "down": normalise(glide(392.0, 150.0, 0.32, 0.5), 0.65),
        # A passer-by catches fire: a whoosh with crackles over a low swell.
        "flame": normalise(mix(noise_burst(0.6, 11, 0.93, 0.01), [s * 0.3 for s in glide(90.0, 180.0, 0.6, 0.2)]), 0.7),
        # The game pauses: two soft notes going down.
        "pause": normalise(notes([784.0, 523.0], 0.09, 0.1, 2.0), 0.55),
        # A win: a rising major arpeggio.
        "success": normalise(notes([523.0, 659.0, 784.0, 1047.0], 0.09, 0.5, 2.5), 0.7),
    }


def all_clips():
    named = clips()
    named["SoapBox/StreetMusic"] = normalise(street_music(), 0.5)
    return named


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "resources", "audio"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for name, samples in all_clips().items():
        target = os.path.join(args.out, name + ".wav")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        write_wav(target, samples)
        total += len(samples)
        print(f"{name}.wav {len(samples) / RATE:.2f} s")
    print(f"{total * 2 / 1024:.0f} KiB of samples in {args.out}")


if __name__ == "__main__":
    main()
