#!/usr/bin/env python3
"""Writes music_loop.wav: the game's background loop, four bars at 120 beats a minute (8 s) in C
major over C, A minor, F and G, made of plucked notes only (no samples): a bass on every beat, soft
chords on the off-beats and a little melody. Every note has died away by the end of the bar after
it, and the last bar's notes before the loop point, so the file loops without a click. Mono 16-bit
PCM at 22050 Hz; the standard library alone, and running it again writes the same bytes."""
import math
import os
import struct
import wave

RATE = 22050
BEAT = 0.5  # seconds: 120 beats a minute
BARS = 4
LENGTH = int(RATE * BEAT * 4 * BARS)

# Semitones above A4 (440 Hz) of the notes used.
NOTE = {"C2": -33, "E2": -29, "F2": -28, "G2": -26, "A2": -24, "B2": -22,
        "C4": -9, "D4": -7, "E4": -5, "F4": -4, "G4": -2, "A4": 0, "B4": 2,
        "C5": 3, "D5": 5, "E5": 7, "F5": 8, "G5": 10, "A5": 12}


def freq(name):
    return 440.0 * 2 ** (NOTE[name] / 12)


def pluck(out, start, name, seconds, volume, brightness, decay):
    """Adds a plucked note: a few harmonics under one fast attack and an exponential decay,
    faded to nothing at its end."""
    f = freq(name)
    first, count = int(start * RATE), int(seconds * RATE)
    for i in range(count):
        at = first + i
        if at >= LENGTH:
            break
        t = i / RATE
        envelope = min(1.0, t / 0.004) * math.exp(-decay * t) * min(1.0, (count - i) / (0.03 * RATE))
        wave_ = math.sin(2 * math.pi * f * t) + brightness * math.sin(4 * math.pi * f * t) \
            + brightness * brightness * math.sin(6 * math.pi * f * t)
        out[at] += volume * envelope * wave_


def main():
    out = [0.0] * LENGTH
    chords = [("C2", ["C4", "E4", "G4"]), ("A2", ["C4", "E4", "A4"]),
              ("F2", ["C4", "F4", "A4"]), ("G2", ["B4", "D4", "G4"])]
    melody = [["E5", "G5", "A5", "G5"], ["E5", "C5", "D5", "E5"],
              ["F5", "A5", "G5", "F5"], ["D5", "E5", "D5", None]]
    for bar, (bass, chord) in enumerate(chords):
        start = bar * 4 * BEAT
        for beat in range(4):
            at = start + beat * BEAT
            pluck(out, at, bass, BEAT * 0.9, 0.30, 0.35, 5.0)
            for note in chord:
                pluck(out, at + BEAT / 2, note, BEAT * 0.45, 0.07, 0.2, 9.0)
            if melody[bar][beat]:
                pluck(out, at, melody[bar][beat], BEAT * 0.95, 0.16, 0.5, 4.0)
    peak = max(abs(s) for s in out)
    scale = 0.6 * 32767 / peak
    with wave.open("music_loop.wav", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in out))


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    main()
