"""The old town: whitewash and terracotta."""

import numpy as np

from . import details
from .details import awning, corners, door, masonry, railing, spread, window
from .paints import shade
from .piece import piece

STOREY = 3.1


def tiled_roof(m, at, width, depth, rise, hip=0.0):
    x, y, z = at
    with m.loose():
        m.box("cream", (x, y - 0.25, z), (width + 0.4, 0.25, depth + 0.4))
    m.roof("terracotta", at, (width + 1, rise, depth + 1), hip, vary=0.08)
    for along in spread((width - 2 * hip) / 0.9, width - 2 * hip):
        m.rod(shade("terracotta", 0.7), (x + along, y, z - depth / 2 - 0.5), (x + along, y + rise, z), 0.07, 3)


@piece
def house(m, storeys, colour, shutters, shop=None):
    width, depth, height = 8, 7, storeys * STOREY + 0.5
    m.box(colour, (0, 0, 0), (width, height, depth), 0.08)
    tiled_roof(m, (0, height, 0), width, depth, 2.3)
    m.box(colour, (2.4, height, -1), (0.8, 2.7, 0.8))
    m.box("terracotta", (2.4, height + 2.7, -1), (1.05, 0.2, 1.05))
    for across in m.walls(width, depth):
        m.panel("stone", (0, 0, -0.02), (across - 0.1, 0.8))
        masonry(m, colour, across - 0.4, 1, height - 1, 7)
        front = across == width
        for storey in range(1 if front else 0, storeys):
            for x in spread(3 if front else 2, across - 0.4):
                window(m, x, storey * STOREY + 1.1, (0.85, 1.45), "cream", "glass", shutters, sill=front)
    with m.moved((0, 0, -depth / 2)):
        door(m, -2.5, (1.3, 2.4), "timber", "stone", arched=True)
        window(m, 1.2, 0.9, (3, 1.4), "timber")
        if shop:
            awning(m, (shop, "white"), (1.2, 3.1, 0), 4.4, 1.6)
        with m.loose():
            m.box("stone", (0, STOREY + 0.55, -0.4), (2.2, 0.15, 0.8))
            railing(m, "iron", [(-1, STOREY + 0.7, -0.75), (1, STOREY + 0.7, -0.75)], 0.85, 0.4)
            for x in (-2.5, 2.5):
                m.lump("leaf", (x, STOREY + 1.05, -0.2), (0.6, 0.22, 0.2), 5, 2, top="D8486A")


@piece
def bell_tower(m):
    m.box("cream", (0, 0, 0), (4.6, 11, 4.6), 0.12)
    for y in (0, 5.5, 10.8):
        m.box("stone", (0, y, 0), (5, 0.9 if y == 0 else 0.35, 5), 0.08)
    for x, z in corners(1.7, 1.7):
        m.box("white", (x, 11, z), (0.9, 3, 0.9))
    m.box("white", (0, 13.6, 0), (4.3, 0.8, 4.3))
    m.round("yellow", (0, 11.8, 0), [(0, 0.85), (0.3, 0.6), (1.1, 0.45), (1.8, 0.05)], 8)
    m.roof("terracotta", (0, 14.4, 0), (5.4, 3, 5.4), 2.65, vary=0.1)
    for _ in m.walls(4.6, 4.6):
        masonry(m, "cream", 4.2, 1, 7, 12)
        m.disc("iron", (0, 8.5, -0.04), 1.4, 14)
        m.disc("white", (0, 8.5, -0.07), 1.2, 14)
        m.line("black", [(0, 9.5, -0.12), (0, 8.5, -0.12), (0.6, 8.2, -0.12)], 0.07)
        window(m, 0, 2.8, (0.7, 1.7), "stone", arched=True)


def arcade(m, width, height, bays):
    for x in spread(bays, width):
        m.panel("stone", (x, 0, -0.03), (width / bays - 0.35, height + 0.2), arched=True)
        m.panel("5A4A44", (x, 0, -0.06), (width / bays - 0.8, height), arched=True)


@piece
def town_hall(m):
    m.box("white", (0, 0, 0), (18, 8, 9), 0.1)
    tiled_roof(m, (0, 8, 0), 18, 9, 2.8, 3)
    with m.moved((0, 0, -4.5)):
        arcade(m, 17.4, 3.3, 6)
        m.box("ochre", (0, 4, 0), (18.2, 0.3, 0.4))
        for x in spread(6, 17.4):
            window(m, x, 4.9, (1.1, 2.1), "ochre", arched=True)
        m.prism("white", [(-3.4, 8), (3.4, 8), (0, 10.6)], -0.6, 3)
        m.line("terracotta", [(-3.8, 7.9, -0.6), (0, 10.8, -0.6), (3.8, 7.9, -0.6)], 0.19, 4)
        m.disc("ochre", (0, 9, -0.64), 0.6)


@piece
def archway(m):
    for side in (-1, 1):
        m.box("cream", (side * 4, 0, 0), (3, 9, 4), 0.1)
        m.prism("cream", [(side * 2.5, 3.8), (side * 2.5, 6), (side * 1.7, 5.1)], -1.9, 1.9)
        m.prism("cream", [(side * 1.7, 5.1), (side * 2.5, 6), (0, 6)], -1.9, 1.9)
        with m.moved((side * 4, 0, -2)):
            masonry(m, "cream", 2.8, 0.5, 8, 12)
    m.box("cream", (0, 6, 0), (5.2, 3, 3.8))
    m.line("stone", [(2.55 * np.cos(a), 3.4 + 2.55 * np.sin(a), -2) for a in np.linspace(0, np.pi, 8)], 0.19, 4)
    with m.moved((0, 0, -1.9)):
        for x in (-1.2, 1.2):
            window(m, x, 6.9, (0.8, 1.3), "stone", arched=True)
    tiled_roof(m, (0, 9, 0), 11, 4, 1.8, 1.5)


@piece
def terrace(m):
    details.perch(m, 3.2, "stone", "stone", "iron")
    m.box("white", details.DECK_MIDDLE, (details.DECK_WIDTH, 2.9, details.DECK_DEPTH))
    arcade(m, 7, 2.4, 3)
    details.screen(m, "cream")
    tiled_roof(m, (0, 6.1, details.SCREEN_MIDDLE), 4.2, 2.8, 1.3, 1)
    m.include(planter(), (-2.9, 3.2, 0.7))


@piece
def fountain(m):
    basin = [(0, 2.5), (0.55, 2.4), (0.7, 2.55), (0.7, 2.2), (0.5, 2.2)]
    m.round(["stone", "cream", "cream", "stone", "58B4CC"], (0, 0, 0), basin, 12)
    with m.loose():
        m.round(
            "cream",
            (0, 0.5, 0),
            [
                (0, 0.5),
                (0.3, 0.22),
                (1.5, 0.18),
                (1.9, 1.2),
                (2.05, 1.25),
                (2.05, 0.2),
                (3, 0.15),
                (3.2, 0.6),
                (3.3, 0.1),
                (3.9, 0.05),
            ],
            8,
        )
    for _ in m.around(6):
        m.line("BFE6F2", [(0, 2.55, 1.15), (0, 2.2, 1.5), (0, 1.5, 1.75), (0, 0.5, 1.9)], 0.035)
    m.effect("fountain_spray", (0, 4.3, 0))


@piece
def stall(m, colour):
    m.box("plank", (0, 0, 0), (3, 0.9, 1.2))
    m.box("timber", (0, 0, 1.2), (3, 2.6, 0.15))
    for x, z in corners(1.5, 0.9):
        m.rod("timber", (x, 0, z), (x, 2.7 + z * 0.25, z), 0.05)
    awning(m, (colour, "white"), (0, 3.05, 1.3), 3.5, 2.5)
    with m.loose():
        for x, fruit in zip(spread(4, 2.8), ("orange", "lime", "red", "yellow")):
            m.lump(fruit, (x, 0.95, -0.2), (0.33, 0.2, 0.4), 5, 2, vary=0.2)


@piece
def cafe_table(m, colour):
    with m.loose():
        m.round("white", (0, 0, 0), [(0, 0.25), (0.05, 0.04), (0.7, 0.04), (0.72, 0.5), (0.76, 0.5)], 8)
        m.rod("white", (0, 0.7, 0), (0, 2.4, 0), 0.03)
        for index in m.around(8):
            m.cloth((colour, "white")[index % 2], [(0, 2.75, 0), (-0.58, 2.25, 1.4), (0.58, 2.25, 1.4)])
        for _ in m.around(2, start=80):
            m.box("timber", (0, 0, 0.85), (0.42, 0.45, 0.42), taper=0.9)
            m.box("timber", (0, 0.45, 1.04), (0.42, 0.45, 0.05))


@piece
def planter(m):
    m.round("terracotta", (0, 0, 0), [(0, 0.22), (0.36, 0.34), (0.44, 0.38)], 8)
    with m.loose():
        m.lump("leaf", (0, 0.58, 0), (0.42, 0.28, 0.42), vary=0.2)
        for _ in m.around(5):
            m.lump("E0587A", (0, m.random.uniform(0.68, 0.8), 0.24), (0.08, 0.07, 0.08), 4, 2)


@piece
def bench(m):
    for x in (-0.7, 0.7):
        m.box("iron", (x, 0, 0), (0.07, 0.42, 0.45))
        m.box("iron", (x, 0.4, 0.24), (0.07, 0.45, 0.05))
    m.box("plank", (0, 0.42, 0), (1.8, 0.05, 0.48))
    for y in (0.55, 0.72):
        m.box("plank", (0, y, 0.2), (1.8, 0.13, 0.04))


@piece
def street_lamp(m):
    with m.loose():
        m.round("iron", (0, 0, 0), [(0, 0.18), (0.7, 0.13), (0.8, 0.06), (3.6, 0.05)], 6)
        m.round(["cream", "iron"], (0, 3.6, 0), [(0, 0.14), (0.5, 0.27), (0.8, 0.02)], 4)


@piece
def bunting(m, span):
    string = lambda x: (x, 8 - 1.4 * (1 - (2 * x / span) ** 2), 0)
    m.line("iron", [string(x) for x in np.linspace(-span / 2, span / 2, 11)], 0.02)
    for index, x in enumerate(spread(span / 1.1, span)):
        tip = (x, string(x)[1] - 0.65, 0.1)
        m.cloth(("terracotta", "white", "teal", "ochre")[index % 4], [string(x - 0.27), string(x + 0.27), tip])


@piece
def hill_house(m, colour):
    """For the skyline."""
    with m.loose():
        m.box(colour, (0, 0, 0), (9, 14, 8))
        m.roof("terracotta", (0, 14, 0), (10, 2.6, 9), 2)
    for across in m.walls(9, 8):
        for x in spread(3, across):
            for y in (8, 11):
                m.panel("glass", (x, y, -0.1), (0.9, 1.5))
