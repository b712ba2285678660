#!/usr/bin/env python3
"""Synthesises the nine end-of-round alert tones into resources/Sounds/.

Each tone is a short mono 16-bit WAV at 22050 Hz made of a few decaying partials, so the
files stay small and owe nothing to anyone else's recordings. Run again after changing a
recipe; the output is deterministic and committed with the script.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Sounds")


def note(freq, start, length, partials=((1.0, 1.0),), decay=3.0, attack=0.005):
    """A struck note: partials (ratio, gain) under an exponential decay."""
    return ("note", freq, start, length, partials, decay, attack)


def render(events, total, chirp=None, noise=None):
    n = int(total * RATE)
    out = [0.0] * n
    for ev in events:
        _, freq, start, length, partials, decay, attack = ev
        s0 = int(start * RATE)
        count = min(int(length * RATE), n - s0)
        for i in range(count):
            t = i / RATE
            env = min(1.0, t / attack) * math.exp(-decay * t)
            v = 0.0
            for ratio, gain in partials:
                v += gain * math.sin(2 * math.pi * freq * ratio * t)
            out[s0 + i] += env * v
    if chirp:
        for start, f0, f1, length in chirp:
            s0 = int(start * RATE)
            phase = 0.0
            for i in range(min(int(length * RATE), n - s0)):
                t = i / RATE
                f = f0 + (f1 - f0) * (t / length)
                phase += 2 * math.pi * f / RATE
                env = math.sin(math.pi * t / length) ** 2
                out[s0 + i] += 0.6 * env * math.sin(phase)
    if noise:
        rng = random.Random(7)
        start, length, level = noise
        s0 = int(start * RATE)
        lp = 0.0
        for i in range(min(int(length * RATE), n - s0)):
            t = i / RATE
            lp += 0.3 * (rng.uniform(-1, 1) - lp)
            out[s0 + i] += level * lp * math.exp(-40 * t)
    # Normalise to -3 dBFS with a short fade-out so no tone ends in a click.
    peak = max(1e-9, max(abs(v) for v in out))
    fade = int(0.03 * RATE)
    for i in range(n):
        g = 0.707 / peak
        if i > n - fade:
            g *= (n - i) / fade
        out[i] *= g
    return out


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


BELLISH = ((1.0, 1.0), (2.76, 0.35), (5.4, 0.15))
PLUCK = ((1.0, 1.0), (2.0, 0.4), (3.0, 0.2))
BOX = ((1.0, 1.0), (4.0, 0.25))

TONES = {
    "kavori_chime": render([note(1046.5, 0, 1.2, BELLISH, 4), note(1318.5, 0.18, 1.0, BELLISH, 4)], 1.3),
    "kavori_bell": render([note(659.3, 0, 1.8, ((1.0, 1.0), (2.0, 0.5), (2.4, 0.3), (3.0, 0.2)), 2.2)], 1.9),
    "kavori_bowl": render([note(392.0, 0, 2.4, ((1.0, 1.0), (2.71, 0.4), (5.1, 0.1), (1.003, 0.8)), 1.4, 0.05)], 2.5),
    "kavori_harp": render([note(f, i * 0.09, 1.2, PLUCK, 3.5) for i, f in enumerate((523.3, 659.3, 784.0, 1046.5))], 1.6),
    "kavori_kalimba": render([note(f, i * 0.16, 0.8, ((1.0, 1.0), (5.9, 0.2)), 6) for i, f in enumerate((587.3, 784.0, 880.0))], 1.3),
    "kavori_musicbox": render([note(f, i * 0.2, 0.9, BOX, 4.5) for i, f in enumerate((1568.0, 1318.5, 1568.0, 2093.0))], 1.6),
    "kavori_rise": render([note(f, i * 0.12, 1.0, ((1.0, 1.0), (2.0, 0.2)), 2.5, 0.08) for i, f in enumerate((440.0, 554.4, 659.3, 880.0))], 1.6),
    "kavori_wood": render([note(f, s, 0.25, ((1.0, 1.0), (2.3, 0.3)), 28, 0.001) for s, f in ((0, 880.0), (0.18, 660.0))], 0.6, noise=(0, 0.05, 0.6)),
    "kavori_birds": render([], 1.4, chirp=[(0.0, 2600, 3600, 0.12), (0.18, 2800, 3900, 0.1), (0.55, 3100, 2500, 0.16), (0.85, 2700, 3800, 0.12)]),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, samples in TONES.items():
        write(name, samples)
        print(name)
