"""Rocks, plants and far hills."""

import numpy as np

from common.mesh import Shape
from common.space import vec

from .paints import shade
from .piece import piece


@piece
def boulders(m, colour, top=None):
    m.lump(colour, (0, 0.7, 0), (1.7, 1.6, 1.3), 6, 4, top=top)
    m.lump(colour, (1.6, 0.3, -0.5), (1.0, 0.8, 0.9), top=top)
    m.lump(colour, (-1.4, 0.15, -0.8), (0.6, 0.5, 0.6), 5, top=top)


@piece
def pebbles(m, colour):
    with m.loose():
        for size in (0.11, 0.07, 0.05):
            with m.moved((m.random.uniform(-0.5, 0.5), 0, m.random.uniform(-0.5, 0.5)), size * 900, roll=12):
                m.round(
                    colour,
                    (0, -0.03, 0),
                    [(0, size * 1.1), (size * 0.6, size * 1.2), (size * 1.1, size * 0.6)],
                    5,
                    vary=0.1,
                )


@piece
def tuft(m, colour):
    for _ in m.around(7):
        lean, height = m.random.uniform(0.08, 0.3), m.random.uniform(0.2, 0.42)
        m.cloth(colour, [(-0.035, 0, 0.04), (0.035, 0, 0.04), (0, height, lean)], vary=0.2)


def frond(m, colour, length, width, rise, droop):
    """A folded leaf that arches out along +z."""
    spine = [vec((0, rise * t - droop * t * t, length * t)) for t in (0, 0.35, 0.7, 1)]
    for side in (-1, 1):
        near, far = (point + (side * width, -width * 0.45, 0) for point in spine[1:3])
        for part in ([spine[0], spine[1], near], [spine[1], spine[2], far, near], [spine[2], spine[3], far]):
            m.cloth(colour, part, vary=0.14)


@piece
def fern(m, colour):
    for index in m.around(6):
        frond(m, colour, 0.9 - 0.25 * (index % 2), 0.15, 1.2 + 0.5 * (index % 2), 0.95)


@piece
def bush(m, colour):
    with m.loose():
        m.lump(colour, (0, 0.4, 0), (0.8, 0.65, 0.8), vary=0.15)
        m.lump(shade(colour, 1.25), (0.7, 0.25, -0.2), (0.55, 0.45, 0.55), 5, vary=0.15)


@piece
def palm(m, height):
    trunk = [(1.3 * t * t, height * t, 0) for t in np.linspace(0, 1, 6)]
    with m.loose():
        for index, (start, end) in enumerate(zip(trunk, trunk[1:])):
            m.rod(shade("timber", 1 + 0.2 * (index % 2)), start, end, 0.19 - 0.012 * index, 5, 0.24 - 0.015 * index)
    for index in m.around(11, trunk[-1]):
        frond(m, ("leaf", "moss")[index % 2], 3.2 - 0.6 * (index % 2), 0.45, 1.2 + 1.7 * (index % 2), 2.4)


@piece
def tree(m, colour):
    m.round("bark", (0, 0, 0), [(0, 0.4), (0.6, 0.25), (3.2, 0.2)], 6)
    with m.loose():
        m.lump(shade(colour, 1.2), (0, 5.2, 0), (2.1, 1.6, 2.1), 7, 4, vary=0.14)
        for _ in m.around(3):
            m.rod("bark", (0, 2.2, 0), (0, 3.8, 1.4), 0.12)
            m.lump(colour, (0, 4.0, 1.5), (1.6, 1.2, 1.6), vary=0.14)


@piece
def dead_tree(m):
    m.round("4A4038", (0, 0, 0), [(0, 0.42), (0.7, 0.24), (3.5, 0.16), (6.2, 0.03)], 5)
    for index in m.around(5):
        y = 2 + index * 0.65
        m.rod("4A4038", (0, y, 0), (0, y + 0.9, 1.3), 0.11, 4, 0.07)
        for side in (-0.6, 0.5):
            m.rod("4A4038", (0, y + 0.9, 1.3), (side, y + 2.1 + side, 1.9), 0.07, 3, 0.015)


@piece
def cypress(m):
    m.round("3F6B3A", (0, 0, 0), [(0, 0.2), (0.7, 0.25), (1.4, 0.9), (3.5, 1.0), (6, 0.6), (8, 0.05)], 7, vary=0.15)


@piece
def pine(m):
    m.rod("bark", (0, 0, 0), (0, 1.4, 0), 0.19, 5)
    for y, radius in ((1.0, 2.2), (2.8, 1.7), (4.5, 1.15)):
        with m.moved(yaw=y * 40):
            profile = [(y, radius), (y + 0.75, radius * 0.72), (y + 2.7, 0.04)]
            m.round(["2F5A4C", "snow", "2F5A4C"], (0, 0, 0), profile, 6, vary=0.06)


@piece
def mound(m, colour):
    with m.loose():
        m.lump(colour, (0, -0.1, 0), (1.6, 0.42, 1.0), 8, 4, 0.1, 0.02)


@piece
def hills(m, colour, crown, radius, height, peaks):
    """A ring of hills round the arena. The more peaks, the more jagged."""
    m.occluded = False
    columns = 60 + 3 * peaks
    angles = np.linspace(0, 2 * np.pi, columns, endpoint=False)
    phase = m.random.uniform(0, 6)
    crest = 0.3 + 0.45 * (1 - np.abs(np.sin(angles * peaks / 2 + phase))) + 0.2 * np.sin(angles * 5 + phase) ** 2
    points = []
    for reach, share in ((0.72, -0.02), (0.84, 0.3), (0.92, 0.62), (1.0, 1.0)):
        for angle, top in zip(angles, crest):
            angle += m.random.uniform(-0.02, 0.02)
            out = radius * (reach + m.random.uniform(-0.03, 0.03))
            points.append(
                (out * np.sin(angle), height * top * share * m.random.uniform(0.85, 1.15), out * np.cos(angle))
            )
    facets = []
    for here in range(3 * columns):
        beside = here - here % columns + (here + 1) % columns
        facets += [(here, here + columns, beside), (beside, here + columns, beside + columns)]
    points = vec(points)
    high = [points[list(facet), 1].mean() > height * m.random.uniform(0.15, 0.75) for facet in facets]
    m.add(lambda face: crown if high[face] else colour, Shape(points, facets), vary=0.05)
