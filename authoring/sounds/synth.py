"""The building blocks of every sound. A sound is a numpy array of samples; times are seconds, pitches are hertz."""
import numpy as np
from scipy import signal

RATE = 44100
_random = np.random.default_rng(0)


def reseed(seed):
    global _random
    _random = np.random.default_rng(seed)


def uniform(low, high):
    return _random.uniform(low, high)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    t = times(seconds)
    return np.interp(t, np.linspace(0, seconds, len(values)), values)


def hertz(note):
    """The pitch of a note number; 69 is the A above middle C."""
    return 440 * 2 ** ((note - 69) / 12)


# ---- Sources. A pitch is a number or a curve.

def noise(seconds):
    return _random.standard_normal(len(times(seconds)))


def cycles(seconds, pitch):
    return np.cumsum(np.broadcast_to(pitch, times(seconds).shape)) / RATE


def sine(seconds, pitch):
    return np.sin(2 * np.pi * cycles(seconds, pitch))


def saw(seconds, pitch):
    """A sawtooth whose edge is rounded over one sample each way, which keeps high notes free of aliases."""
    step = np.broadcast_to(pitch, times(seconds).shape) / RATE
    phase = (cycles(seconds, pitch) + uniform(0, 1)) % 1
    after, before = np.clip(1 - phase / step, 0, 1), np.clip(1 - (1 - phase) / step, 0, 1)
    return 2 * phase - 1 + after ** 2 - before ** 2


def wander(seconds, rate):
    """A slow random signal of about unit size."""
    return curve(seconds, *_random.standard_normal(int(seconds * rate) + 2))


# ---- Shaping

def _filter(sound, kind, edges):
    return signal.sosfilt(signal.butter(2, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, cutoff):
    return _filter(sound, "lowpass", cutoff)


def highpass(sound, cutoff):
    return _filter(sound, "highpass", cutoff)


def band(sound, low, high):
    return _filter(sound, "bandpass", [low, high])


def sweep(sound, *cutoffs):
    """A lowpass whose cutoff glides through the given values, made by fading between fixed filters."""
    stops = np.geomspace(min(cutoffs), max(cutoffs), 8)
    glide = np.interp(np.linspace(0, 1, len(sound)), np.linspace(0, 1, len(cutoffs)), np.log(cutoffs))
    place = np.interp(glide, np.log(stops), range(len(stops)))
    return sum(lowpass(sound, stop) * np.clip(1 - abs(place - i), 0, 1) for i, stop in enumerate(stops))


def decay(sound, time, attack=0.001):
    """Rises over `attack`, then falls to a third every `time`."""
    t = np.arange(len(sound)) / RATE
    return fade(sound * np.exp(-t / time), attack, 0.01)


def fade(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    return (sound.T * np.clip(t / attack, 0, 1) * np.clip(t[::-1] / release, 0, 1)).T


def swell(sound, *levels):
    return sound * np.interp(np.linspace(0, 1, len(sound)), np.linspace(0, 1, len(levels)), levels)


def unit(sound):
    return sound / np.abs(sound).max()


def drive(sound, amount):
    return np.tanh(unit(sound) * amount)


def mix(*layers):
    """Adds layers, each a sound or a (start, sound) pair."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(int(start * RATE) + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[int(start * RATE):][:len(sound)] += sound
    return total


def room(sound, seconds, wet, cutoff=3500):
    """Adds a reverberation that has died away after `seconds`."""
    response = decay(lowpass(noise(seconds), cutoff), seconds / 6, attack=0.012)
    return mix(sound, wet * signal.fftconvolve(sound, response / np.linalg.norm(response)))


# ---- Small sounds that many others are made from. Each peaks at about 1.

def burst(low, high, time, attack=0.0005):
    return unit(decay(band(noise(attack + time * 7), low, high), time, attack))


def thump(start, end, time):
    """A sine that drops in pitch as it dies."""
    t = times(time * 7)
    return decay(sine(time * 7, end + (start - end) * np.exp(-t / (time / 2))), time)


def ring(pitch, time, partials=(1, 2.76, 5.4, 8.93)):
    """Struck metal; the higher partials die sooner."""
    audible = [(i + 1, pitch * ratio) for i, ratio in enumerate(partials) if pitch * ratio < 16000]
    return unit(sum(decay(sine(time * 6, tone), time / n) / n for n, tone in audible))


def bell(note, time=0.25):
    return ring(hertz(note), time, (1, 2, 3.01, 4.2))


def clack(pitch):
    """Two metal parts meeting."""
    return unit(mix(burst(pitch, min(pitch * 5, 15000), 0.006), 0.5 * ring(pitch, 0.02), 0.6 * thump(pitch / 4, pitch / 9, 0.012)))


def whoosh(seconds, *cutoffs):
    return unit(swell(highpass(sweep(noise(seconds), *cutoffs), 150), 0, 0.4, 1, 0.5, 0.15, 0))


def rubble(seconds, count, low=900, high=5000):
    """Fragments landing, thinning out."""
    starts = [seconds * uniform(0, 1) ** 1.7 for _ in range(count)]
    return mix(*[(start, uniform(0.3, 1) * (1 - start / seconds) * burst(low * uniform(0.6, 1.4), high, uniform(0.004, 0.018)))
                 for start in starts])
