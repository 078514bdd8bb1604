"""The band. A pitched instrument takes a note number and a length in seconds."""
from synth import burst, decay, drive, fade, hertz, lowpass, mix, saw, sine, sweep, thump, times, unit


def _ensemble(note, seconds, spread, vibrato=0):
    bend = 1 + vibrato * sine(seconds, 5.2) * (times(seconds) / 0.5).clip(0, 1)
    return sum(saw(seconds, hertz(note + detune) * bend) for detune in (-spread, 0, spread)) / 3


def horn(note, seconds):
    tone = _ensemble(note, seconds + 0.12, 0.06, 0.005)
    return fade(sweep(tone, 900, 2800, 2200, 1900, 1600, 1000), 0.03, 0.14)


def strings(note, seconds):
    return fade(lowpass(_ensemble(note, seconds + 0.5, 0.11), 1700), 0.35, 0.6)


def pluck(note, seconds):
    return decay(sweep(_ensemble(note, seconds + 0.1, 0.07), 4200, 1300, 700), seconds * 0.7, 0.003)


def bass(note, seconds):
    return fade(0.7 * sweep(saw(seconds, hertz(note)), 1300, 450, 300) + 0.6 * sine(seconds, hertz(note)), 0.004, 0.03)


def kick():
    return drive(mix(thump(150, 46, 0.075), 0.2 * burst(1500, 6000, 0.003)), 1.6)


def snare():
    return unit(mix(burst(1200, 9000, 0.055), 0.7 * thump(260, 175, 0.035)))


def hat():
    return burst(7000, 15000, 0.016)


def tom():
    return mix(thump(140, 72, 0.13), 0.25 * burst(200, 1800, 0.03))


def crash():
    return burst(3500, 14000, 0.55)
