#!/usr/bin/python3
"""Synthesises every sound into assets/sounds/, then decodes each file again and measures it.

With arguments, makes only the sounds whose names start with one of them.
"""
import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import battle
import guns
import interface
import music
import synth
import voices
from synth import RATE

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"
CEILING = 0.8  # Leaves room for what the encoder adds.

# Loudness in decibels below full scale, by the start of a sound's name; the first match holds.
LOUDNESS = (("BG_in", -19), ("BG_out", -18), ("BG_", -15), ("fight_bomb", -11), ("BOSS", -14), ("UI_button", -27),
            ("player_footstep", -31), ("Bullet_Impact", -27), ("Bullet", -22), ("hit_cover", -25), ("gun_12", -15),
            ("wpn_", -20), ("fight_grenade", -24), ("fight_countdown", -25), ("fight_rpg", -22), ("", -18))


def loudness(sound):
    """Of the loudest fifth of a second, discounting the bass that the ear hardly counts."""
    mono = sound.reshape(len(sound), -1).mean(axis=1)
    window = RATE // 5
    energy = np.cumsum(np.pad(synth.highpass(mono, 90), window) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def master(name, sound):
    target = -26 if name.endswith(("_reload", "_ready", "_switch")) else next(db for start, db in LOUDNESS if name.startswith(start))
    if name not in music.LOOPS:
        sound = synth.highpass(sound, 25)
        level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
        if name not in battle.PACED:
            sound = sound[:np.flatnonzero(level > level.max() * 0.002)[-1]]
        sound = synth.fade(sound, 0.0003, 0.02)
    sound = sound * 10 ** ((target - loudness(sound)) / 20)
    return CEILING * np.tanh(sound / CEILING)


def encode(sound, file):
    samples = (sound * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=4",
                    "--serial=1", "-o", file, "-"], input=samples, check=True)


def decode(file, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", file], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def faults(name, sound):
    if np.abs(sound).max() > 0.99:
        yield "clips"
    if loudness(sound) < -36:
        yield "is too quiet"
    if name in music.LOOPS:
        if np.abs(sound[0] - sound[-1]).max() > np.percentile(np.abs(np.diff(sound, axis=0)), 99):
            yield "clicks where it loops"
    elif np.abs(sound[-1]).max() > 0.01:
        yield "is cut off"


def main():
    OUTPUT.mkdir(exist_ok=True)
    problems = []
    for module in (guns, battle, voices, interface, music):
        for name, make in module.sounds().items():
            if not name.startswith(tuple(sys.argv[1:]) or ""):
                continue
            synth.reseed(zlib.crc32(name.encode()))
            sound, file = master(name, make()), OUTPUT / f"{name}.ogg"
            encode(sound, file)
            heard = decode(file, sound.ndim)
            print(f"{name:26} {len(heard) / RATE:6.2f} s  peak {np.abs(heard).max():.2f}  {loudness(heard):6.1f} dB")
            problems += [f"{name} {fault}" for fault in faults(name, heard)]
    sys.exit("\n".join(problems) or 0)


if __name__ == "__main__":
    main()
