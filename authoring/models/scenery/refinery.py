"""The refinery: steel, lit by flare orange."""

import numpy as np

from . import details
from .details import hazard_stripes, ladder, lettering, railing, spread, truss
from .paints import LAMP, glow
from .piece import piece


def gallery(m, y, radius):
    with m.loose():
        m.round("iron", (0, y, 0), [(0, radius), (0.15, radius)], 10)
    rim = [(radius * np.sin(a), y + 1, radius * np.cos(a)) for a in np.linspace(1.2, 5.1, 7)]
    m.line("yellow", rim, 0.05)
    for x, top, z in rim:
        m.rod("yellow", (x, y, z), (x, top, z), 0.04, 3)


def beacon(m, at, size=2.2):
    with m.loose():
        m.box(LAMP, at, (0.3, 0.3, 0.3))
    m.halo((at[0], at[1] + 0.15, at[2] - 0.4), size, "#FFC070A0")


@piece
def storage_tank(m, number):
    profile = [(0, 7.2), (0.6, 7), (5.4, 7), (6.5, 7), (9, 7), (10.2, 0.5)]
    m.round(["concrete", "silver", "orange", "silver", "grey"], (0, 0, 0), profile, 20, vary=0.05)
    gallery(m, 9, 7.2)
    stair = [(7.3 * np.sin(a), (a - 3.4) * 6.4, 7.3 * np.cos(a)) for a in np.linspace(3.4, 4.8, 7)]
    m.line("iron", stair, 0.19, 4)
    railing(m, "yellow", stair)
    lettering(m, "navy", str(number), (0, 2.4, -7.02), 2)
    beacon(m, (0, 9.6, -7.2))


@piece
def far_tank(m):
    with m.loose():
        m.round(["grey", "rust", "grey"], (0, 0, 0), [(0, 7), (5.4, 7), (6.5, 7), (9, 7), (10.2, 0.5)], 12)
    beacon(m, (0, 10.2, 0), 3)


@piece
def sphere_tank(m):
    profile = [(6.5 - 5 * np.cos(a), 5 * np.sin(a)) for a in np.linspace(0.2, np.pi - 0.1, 10)]
    m.round(["silver"] * 4 + ["orange", "silver"], (0, 0, 0), profile, 14)
    for _ in m.around(8):
        m.rod("steel", (0, 0, 4.8), (0, 6.4, 4.8), 0.22, 5)
        m.rod("steel", (0, 0.3, 4.8), (3.4, 4, 3.4), 0.06)
    gallery(m, 11.3, 1.6)
    beacon(m, (0, 12.4, -1))


@piece
def column(m, height):
    m.round(
        ["concrete", "silver", "steel", "silver"],
        (0, 0, 0),
        [(0, 2), (1.5, 1.6), (height * 0.55, 1.6), (height * 0.6, 1.15), (height, 1.15), (height + 0.8, 0.3)],
        10,
    )
    for y in np.arange(5, height, 5):
        gallery(m, y, 2.4 if y < height * 0.55 else 2)
        beacon(m, (m.random.uniform(-1.4, 1.4), y + 1.2, -2))
    m.line("orange", [(0, height + 0.6, 0), (2.6, height + 0.6, 0), (2.6, 0, 0)], 0.19, 6)
    ladder(m, "iron", (-0.6, 0, -1.7), height * 0.55)


@piece
def flare_stack(m):
    truss(m, "rust", (0, 0, 0), (0, 15, 0), 4, 1.2, 6, 0.09)
    m.round(["steel", "white", "red"], (0, 0, 0), [(0, 0.5), (14, 0.4), (15.5, 0.4), (17, 0.5)], 8)
    m.effect("fire", (0, 17, 0), scale=4.5)
    m.halo((0, 19, 0), 34, "#FF701870")
    m.light((0, 15, -4), "#FF8A38", 2.4, 42)


@piece
def pipe_rack(m, length, height):
    """Along x."""
    for x in np.linspace(-length / 2, length / 2, max(2, int(length / 12) + 1)):
        for z in (-1.2, 1.2):
            m.box("steel", (x, 0, z), (0.35, height + 1.3, 0.35))
        m.box("concrete", (x, 0, 0), (0.8, 0.8, 3.2))
        beacon(m, (x, height - 0.6, -1.5))
    truss(
        m, "steel", (-length / 2, height + 0.3, 0), (length / 2, height + 0.3, 0), 1.1, bays=int(length / 2), bar=0.05
    )
    for y, z, radius, colour in ((1.3, -0.9, 0.42, "silver"), (1.25, 0.4, 0.36, "teal"), (2.05, -0.2, 0.3, "orange")):
        m.rod(colour, (-length / 2 - 1, height + y, z), (length / 2 + 1, height + y, z), radius, 8)
        for x in spread(length / 5, length):
            m.rod("iron", (x, height + y, z), (x + 0.15, height + y, z), radius + 0.07, 6)


@piece
def pipeline(m, length):
    """Low enough to shoot over."""
    for z, colour in ((-0.3, "silver"), (0.3, "orange")):
        ends = [
            (-length / 2, -0.1, z),
            (-length / 2 + 0.3, 0.45, z),
            (length / 2 - 0.3, 0.45, z),
            (length / 2, -0.1, z),
        ]
        m.line(colour, ends, 0.21, 8)
    for x in spread(length / 2, length - 1):
        m.box("concrete", (x, 0, 0), (0.3, 0.3, 1.2))
        m.rod("iron", (x + 0.4, 0.45, -0.3), (x + 0.5, 0.45, -0.3), 0.28, 8)
    m.line("red", [(0.2 * np.sin(a), 0.72 + 0.2 * np.cos(a), -0.55) for a in np.linspace(0, 2 * np.pi, 9)], 0.03)
    m.rod("red", (-0.2, 0.72, -0.55), (0.2, 0.72, -0.55), 0.025)


@piece
def vessel(m):
    m.box("concrete", (0, 0, 0), (5, 1, 1.8), 0.1)
    hazard_stripes(m, (0, 0.2, -0.92), (4.6, 0.45))
    with m.moved((0, 2.2, 0), roll=90):
        m.round(
            ["silver", "silver", "teal", "silver"],
            (0, 0, 0),
            [(-3.4, 0.6), (-2.9, 1.4), (-0.5, 1.4), (0.5, 1.4), (2.9, 1.4), (3.4, 0.6)],
            12,
        )
    m.line("orange", [(-1.5, 3.4, 0), (-1.5, 4.5, 0), (2, 4.5, 0), (2, 4.5, 2), (2, 0, 2)], 0.16, 6)
    m.effect("smoke_column", (1, 3.6, 0), scale=0.3, tint="#C0B0A8")


@piece
def pump_house(m):
    details.perch(m, 3.2, "steel", "steel", "yellow")
    m.box("slate", details.DECK_MIDDLE, (details.DECK_WIDTH - 0.2, 2.9, details.DECK_DEPTH - 0.2))
    hazard_stripes(m, (0, 2.9, -0.12), (7.2, 0.3))
    details.door(m, -2, (1.2, 2.1), "orange", "iron")
    details.window(m, 1.2, 1.2, (2.6, 0.9), "iron", glow("7FD8F0", 0.5))
    details.screen(m, "silver", 2.8)
    for x in (-1, 0.2):
        m.round(["steel", "orange"], (x, 6, details.SCREEN_MIDDLE), [(0, 0.3), (2 + x, 0.3), (2.4 + x, 0.34)], 8)
    beacon(m, (1.5, 6, 3.6))
    m.light((0, 5.6, -0.5), "#FFD8A8", 1.1, 10)


@piece
def yard_lamp(m):
    m.line("steel", [(0, 0, 0), (0, 6.5, 0), (0, 7, -1.4)], 0.08, 4)
    beacon(m, (0, 6.75, -1.4), 3.6)
    m.light((0, 5.5, -2.5), "#FFB868", 2.3, 16)
