#!/usr/bin/python3
"""Paints the pictures that particles, lines and decals use, into assets/sprites/fx/.

Most are white, to be tinted by the effect. Pictures that point somewhere point right (+u).
"""
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sprites" / "fx"
SIZE = 256  # Everything is painted at this size, then reduced.
X, Y = np.meshgrid(np.linspace(-1, 1, SIZE), np.linspace(1, -1, SIZE))
RADIUS = np.hypot(X, Y)
ANGLE = np.arctan2(Y, X)


def step(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def bell(value, width):
    return np.exp(-((value / width) ** 2))


def noise(seed, scale):
    """Tiling noise with deviation 1, whose features are about `scale` of the picture across."""
    spectrum = np.fft.fft2(np.random.default_rng(seed).normal(size=(SIZE, SIZE)))
    frequency = np.hypot(*np.meshgrid(np.fft.fftfreq(SIZE), np.fft.fftfreq(SIZE))) * SIZE * scale
    field = np.fft.ifft2(spectrum / (1 + frequency**2) ** 1.4).real
    return (field - field.mean()) / field.std()


def ramp(value, stops):
    places = [place for place, _ in stops]
    return np.dstack([np.interp(value, places, [colour[i] for _, colour in stops]) for i in range(3)])


def picture(alpha, colour=1.0):
    colour = np.asarray(colour, float)
    if colour.ndim == 2:
        colour = colour[..., None]
    return np.dstack([np.broadcast_to(colour, alpha.shape + (3,)), alpha])


def sheet(paint):
    """Two by two variants."""
    return np.vstack([np.hstack([paint(2 * row + column) for column in range(2)]) for row in range(2)])


def polygon(points):
    mask = Image.new("L", (SIZE, SIZE))
    ImageDraw.Draw(mask).polygon([((x + 1) * SIZE / 2, (1 - y) * SIZE / 2) for x, y in points], fill=255)
    return np.asarray(mask) / 255


EDGE = step(1, 0.8, RADIUS)


def billows(seed):
    """A heap of balls: its height, and how far inside its outline each pixel is."""
    random = np.random.default_rng(seed)
    x, y = X + 0.02 * noise(seed, 0.2), Y + 0.02 * noise(seed + 50, 0.2)
    balls = [(0, 0, 0.52, 0.1)]
    for i in range(9):
        turn, reach = (i + random.uniform(0, 0.7)) * 2 * np.pi / 9, random.uniform(0.36, 0.56)
        balls.append((reach * np.cos(turn), reach * np.sin(turn), random.uniform(0.24, 0.37), random.uniform(0, 0.2)))
    balls += [(*random.uniform(-0.3, 0.3, 2), random.uniform(0.2, 0.3), 0.36) for _ in range(4)]
    height, inside = np.zeros_like(X), np.full_like(X, -1)
    for cx, cy, size, lift in balls:
        distance = np.hypot(x - cx, y - cy)
        height += np.exp(14 * (lift * step(size, size * 0.5, distance) + size * bell(distance, size * 0.9)))
        inside = np.maximum(inside, size - distance)
    return np.log(height / len(balls)) / 14, inside


def smoke(seed):
    height, inside = billows(seed)
    down, right = np.gradient(height, 2 / SIZE)
    light = 0.76 + 0.13 * np.tanh(0.8 * down + 0.4 * right) + 0.2 * height + 0.07 * Y
    return picture(step(-0.04, 0.2, inside + 0.015 * noise(seed + 9, 0.12)) * EDGE, light)


def dust(seed):
    body = bell(RADIUS, 0.6) + 0.13 * noise(seed + 20, 0.35)
    return picture(step(0.12, 1.0, body) * EDGE, 0.9 + 0.04 * noise(seed + 30, 0.25) + 0.08 * Y)


HEAT = [(0, (0.55, 0.1, 0.03)), (0.3, (0.96, 0.33, 0.05)), (0.6, (1, 0.68, 0.16)), (0.85, (1, 0.92, 0.52)), (1, (1, 1, 0.9))]


def fireball(seed):
    height, inside = billows(seed + 10)
    heat = 0.16 + 1.45 * height + 0.05 * noise(seed, 0.15)
    return picture(step(-0.03, 0.1, inside) * EDGE, ramp(heat, HEAT))


def flame(seed):
    rise = (Y + 0.9) / 1.8
    x = X + rise * (0.17 * np.sin(Y * 4.5 + seed * 1.7) + 0.07 * noise(seed + 40, 0.3))
    width = 1.45 * np.sqrt(np.clip(rise, 0, 1)) * np.clip(1 - rise, 0, 1) ** 1.15
    inside = width - np.abs(x)
    return picture(step(0, 0.2, inside), ramp(0.2 + inside * 1.5, HEAT))


def flash(seed):
    random = np.random.default_rng(seed)
    count = 5 + seed % 3
    reach = np.full_like(X, 0.3)
    for i in range(count * 2):
        turn = (i + random.uniform(-0.3, 0.3)) * np.pi / count
        apart = np.abs(np.angle(np.exp(1j * (ANGLE - turn))))
        reach = np.maximum(reach, random.uniform(0.8, 1) * (0.6 if i % 2 else 1) * np.exp(-apart * 3.2))
    return picture(np.maximum(step(1, 0.5, RADIUS / reach), 0.5 * bell(RADIUS, 0.45)) * step(1, 0.9, RADIUS))


def jet():
    along = (X + 0.95) / 1.9
    width = 1.9 * np.clip(along, 0, 1) ** 0.6 * np.clip(1 - along, 0, 1) ** 1.1
    inside = width * (1 + 0.16 * noise(3, 0.15)) - np.abs(Y)
    return picture(step(0, 0.45, inside))


def debris(seed):
    random = np.random.default_rng(seed + 3)
    turns = (np.arange(5) + random.uniform(0, 0.7, 5)) * 2 * np.pi / 5
    corners = [(r * np.cos(t), r * np.sin(t) * 0.8) for t, r in zip(turns, random.uniform(0.6, 0.92, 5))]
    peak = tuple(random.uniform(-0.25, 0.25, 2))
    light = np.full_like(X, 0.7)
    for i in range(5):
        light[polygon([corners[i - 1], corners[i], peak]) > 0] = 0.74 + 0.26 * np.sin(turns[i])
    return picture(polygon(corners), light)


def splat():
    body = 0.55 - RADIUS + 0.11 * noise(8, 0.25)
    return picture(step(0, 0.05, body) * EDGE, 0.78 + 0.1 * noise(4, 0.15) * step(0.05, 0.2, body) + 0.2 * bell(body, 0.07))


def bullet_hole():
    ragged = RADIUS + 0.06 * noise(5, 0.15)
    cracks = step(0.93, 1, np.cos(ANGLE * 7 + noise(6, 0.5))) * step(0.85, 0.3, RADIUS)
    alpha = np.maximum.reduce([step(0.34, 0.26, ragged), 0.6 * step(0.8, 0.35, ragged), 0.8 * cracks])
    return picture(alpha * EDGE, 0.04 + 0.12 * step(0.24, 0.4, ragged) * (1 - cracks))


def scorch():
    streaks = 0.05 * (np.sin(ANGLE * 11) + np.sin(ANGLE * 17 + 2))
    return picture(0.85 * step(0.9, 0.15, RADIUS * (1 + streaks) + 0.06 * noise(7, 0.2)) * EDGE, 0.06)


def warning_ring():
    rim = step(0.98, 0.965, RADIUS) * step(0.895, 0.91, RADIUS)
    dashes = step(0.83, 0.82, RADIUS) * step(0.74, 0.75, RADIUS) * step(-0.1, 0.1, np.sin(ANGLE * 12))
    return picture(np.maximum.reduce([rim, 0.85 * dashes, (0.14 + 0.3 * RADIUS**4) * (RADIUS < 0.92)]))


def warning_lane():
    chevrons = step(0.3, 0.4, np.sin((X + np.abs(Y) * 0.7) * np.pi)) * (np.abs(Y) < 0.66)
    return picture(np.maximum.reduce([step(0.8, 0.84, np.abs(Y)), 0.75 * chevrons, np.full_like(X, 0.25)]))


def alert():
    def triangle(scale):
        return polygon([(0, -0.2 + 1.1 * scale), (-0.98 * scale, -0.2 - 0.6 * scale), (0.98 * scale, -0.2 - 0.6 * scale)])

    mark = np.maximum(polygon([(-0.11, 0.35), (0.11, 0.35), (0.06, -0.26), (-0.06, -0.26)]), np.hypot(X, Y + 0.47) < 0.11)
    return picture(triangle(1), 0.08 + 0.92 * triangle(0.85) * (1 - mark))


def bubble():
    bulge = 1 + 0.55 * RADIUS**4
    x, y = X * bulge * 13, Y * bulge * 13
    waves = sum(np.cos(2 * (x * np.cos(t) + y * np.sin(t))) for t in np.arange(3) * np.pi / 3)
    body = 0.08 + 0.7 * RADIUS**7 + 0.3 * step(-0.6, -1.3, waves) * RADIUS**2
    shine = 0.5 * bell(np.hypot(X + 0.4, Y - 0.5), 0.17)
    return picture((body + shine) * step(0.97, 0.93, RADIUS) + 0.5 * bell(RADIUS - 0.93, 0.03))


def bolt():
    random = np.random.default_rng(12)
    path = np.interp(Y, np.linspace(-1, 1, 12), random.uniform(-0.3, 0.3, 12))
    return picture((bell(X - path, 0.045) + 0.35 * bell(X - path, 0.22)) * step(1, 0.85, np.abs(Y)))


def star():
    def ray(along, across):
        return bell(across, 0.01 + 0.1 * np.clip(1 - np.abs(along), 0, 1) ** 2) * step(1, 0.3, np.abs(along))

    return picture((np.maximum(ray(X, Y), ray(Y, X)) + 0.6 * bell(RADIUS, 0.28)) * step(1, 0.9, RADIUS))


def plus():
    distance = np.minimum(np.maximum(np.abs(X) - 0.62, np.abs(Y) - 0.2), np.maximum(np.abs(X) - 0.2, np.abs(Y) - 0.62))
    return picture(np.maximum(step(0.02, 0, distance), 0.35 * step(0.3, 0, distance)))


def pictures():
    """Name: (picture, width, height)."""
    across = step(1, 0.8, np.abs(Y))
    core = (bell(Y, 0.22) + 0.45 * bell(Y, 0.6)) * across
    spokes = 0.5 + 0.3 * np.cos(ANGLE * 12) + 0.2 * np.cos(ANGLE * 7 + 1)
    arms = step(0.1, 1, np.sin(ANGLE * 3 + RADIUS * 8 + 0.35 * noise(2, 0.25)))
    return {
        "glow": (picture((0.65 * bell(RADIUS, 0.5) + 0.35 * bell(RADIUS, 0.2)) * step(1, 0.6, RADIUS)), 128, 128),
        "dot": (picture(step(0.9, 0.4, RADIUS)), 32, 32),
        "spark": (picture(step(1, 0.2, RADIUS) * step(-1.2, 0.3, X)), 64, 32),
        "star": (star(), 128, 128),
        "rays": (picture(step(0.3, 0.9, spokes) * step(1, 0.1, RADIUS) + 0.5 * bell(RADIUS, 0.25)), 256, 256),
        "flash": (sheet(flash), 256, 256),
        "jet": (jet(), 128, 64),
        "smoke": (sheet(smoke), 256, 256),
        "dust": (sheet(dust), 256, 256),
        "fireball": (sheet(fireball), 256, 256),
        "flame": (sheet(flame), 256, 256),
        "debris": (sheet(debris), 64, 64),
        "ring": (picture(step(0.97, 0.91, RADIUS) * (step(0.5, 0.93, RADIUS) ** 4)), 256, 256),
        "swirl": (picture(arms * step(0.1, 0.5, RADIUS) * step(1, 0.65, RADIUS)), 256, 256),
        "pillar": (picture(bell(X, 0.5) * step(1, 0.7, np.abs(X)) * step(1, -0.7, Y) * step(-1, -0.85, Y)), 64, 128),
        "plus": (plus(), 64, 64),
        "chip": (picture(polygon([(-0.8, -0.3), (0.6, -0.5), (0.8, 0.3), (-0.6, 0.5)])), 32, 32),
        "bubble": (bubble(), 256, 256),
        "bolt": (bolt(), 128, 256),
        "splat": (splat(), 128, 128),
        "bullet_hole": (bullet_hole(), 64, 64),
        "scorch": (scorch(), 128, 128),
        "warning_ring": (warning_ring(), 256, 256),
        "warning_lane": (warning_lane(), 128, 128),
        "alert": (alert(), 128, 128),
        "beam": (picture(core), 16, 32),
        "tracer": (picture(core * step(-1, 0.7, X) * step(1, 0.85, X)), 128, 32),
        "ribbon": (picture(step(1, 0.1, np.abs(Y)) * (0.8 + 0.1 * noise(1, 0.3))), 64, 32),
        "noise": (picture(0.8 + 0.18 * noise(11, 0.3)), 64, 64),
    }


def save(name, pixels, width, height):
    image = Image.fromarray((np.clip(pixels, 0, 1) * 255).round().astype(np.uint8), "RGBA")
    image.resize((width, height), Image.BOX).save(OUTPUT / f"{name}.png", optimize=True)


if __name__ == "__main__":
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, painted in pictures().items():
        save(name, *painted)
