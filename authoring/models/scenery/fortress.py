"""The fortress: stone and red banners."""

from . import details
from .details import banner, battlements, corners, door, masonry, spread, window
from .paints import glow, shade
from .piece import piece
from .yard import flag

BLOCK = (1.0, 0.45)


def stone_block(m, at, width, height, depth, crenellated=True):
    with m.moved(at):
        m.box("stone", (0, 0, 0), (width, height, depth))
        m.box(shade("stone", 0.8), (0, 0, 0), (width + 0.3, 1, depth + 0.3), 0.12)
        m.box(shade("stone", 1.1), (0, height - 0.7, 0), (width + 0.6, 0.7, depth + 0.6))
        for across in m.walls(width, depth):
            masonry(m, "stone", across, 1.1, height - 1.2, across * height / 4, BLOCK)
        for across in m.walls(width + 0.6, depth + 0.6) if crenellated else ():
            with m.loose():
                battlements(m, "stone", across, height)


@piece
def curtain_wall(m):
    stone_block(m, (0, 0, 0), 16, 6.5, 2.4)
    with m.moved((0, 0, -1.2)):
        m.box("stone", (0, 0, -0.3), (1.2, 4.6, 1.2), taper=0.6)
        for x in (-4, 4):
            banner(m, x, 5.6, 1.3, 2.6)


@piece
def tower(m, height):
    profile = [(0, 3.5), (1.5, 3.1), (height - 1.6, 3), (height - 0.9, 3.6), (height, 3.6)]
    m.round("stone", (0, 0, 0), profile, 12, vary=0.07)
    m.round("9E3A30", (0, height, 0), [(0, 4), (1.4, 2.4), (5, 0.05)], 12, vary=0.1)
    m.include(flag("red", 2.6), (0, height + 4.8, 0))
    for index in m.around(12):
        with m.moved((0, 0, -3)):
            masonry(m, "stone", 1.2, 1.6, height - 2, 3, BLOCK)
            if index % 2 == 0:
                m.panel("black", (0, height - 4 - index % 4, -0.05), (0.4, 1.5), arched=True)


@piece
def keep(m):
    stone_block(m, (0, 0, 0), 16, 11, 12)
    stone_block(m, (0, 11, 1), 8, 4.5, 7)
    m.include(flag("red", 4), (0, 15.5, 0))
    with m.moved((0, 0, -6.15)):
        door(m, 0, (4.2, 5.4), "bark", "cream", arched=True)
        for x in spread(7, 4):
            m.panel("iron", (x, 2.2, -0.16), (0.1, 2.4))
        for side in (-1, 1):
            banner(m, side * 4.8, 9.8, 2.2, 5)
            window(m, side * 1.3, 7.2, (0.9, 1.9), "cream", "black", arched=True)


@piece
def bastion(m):
    details.perch(m, 3.2, "stone", "stone")
    stone_block(m, details.DECK_MIDDLE, details.DECK_WIDTH - 0.6, 3.1, details.DECK_DEPTH - 0.6, False)
    for x in (-3, 3):
        m.box("stone", (x, 3.2, 0.2), (1.1, 0.9, 0.6), 0.06)
    banner(m, 0, 2.7, 1.2, 1.4)
    details.screen(m, "cream")
    m.roof("9E3A30", (0, 6.1, details.SCREEN_MIDDLE), (4.8, 1.8, 3.2), 1.4)


@piece
def parapet(m):
    for course in range(4):
        for index, x in enumerate(spread(9, 5.4)):
            if course < 3 or index % 3 < 2:
                tone = shade("stone", m.random.uniform(0.7, 1.1))
                at = (x + 0.3 * (course % 2), course * 0.27, m.random.uniform(-0.02, 0.02))
                m.box(tone, at, (0.59, 0.28, 0.55), 0.035)


@piece
def stable(m):
    m.box("cream", (0, 0, 0), (7, 3.2, 4))
    m.roof("slate", (0, 3.2, 0), (7.8, 2, 5.2))
    for across in m.walls(7, 4):
        m.box("bark", (0, 2.2, 0), (across, 0.18, 0.1))
        for x in spread(across / 1.7 + 1, across + 1.4):
            m.box("bark", (x, 0, 0), (0.18, 3.2, 0.1))
        door(m, 0, (1.3, 2), "timber", "bark")


@piece
def cannon(m):
    with m.moved((-0.5, 0.5, 0), roll=-80):
        m.round("iron", (0, 0, 0), [(-0.15, 0.1), (0, 0.23), (1.6, 0.15), (1.65, 0.2), (1.8, 0.2)], 8)
    m.prism("timber", [(-1.2, 0), (0.5, 0.2), (0.5, 0.55), (-0.4, 0.45)], -0.3, 0.3)
    for z in (-0.45, 0.35):
        m.rod("bark", (0.2, 0.42, z), (0.2, 0.42, z + 0.1), 0.43, 10)
    m.disc("plank", (0.2, 0.42, -0.46), 0.33)
    m.disc("iron", (0.2, 0.42, -0.47), 0.09, 6)


@piece
def brazier(m):
    with m.loose():
        m.round(
            ["iron", "iron", "iron", glow("orange")], (0, 0, 0), [(0, 0.3), (0.15, 0.08), (0.65, 0.08), (0.95, 0.42)], 8
        )
    m.effect("fire", (0, 0.9, 0), scale=0.6)


@piece
def well(m):
    m.round(["stone", "cream", "slate", "black"], (0, 0, 0), [(0, 1), (0.8, 1), (0.8, 0.75), (0.5, 0.75)], 10, vary=0.1)
    for x in (-0.9, 0.9):
        m.rod("timber", (x, 0.8, 0), (x, 2.4, 0), 0.08)
    m.rod("bark", (-0.9, 1.8, 0), (0.9, 1.8, 0), 0.1)
    m.roof("9E3A30", (0, 2.3, 0), (2.5, 0.8, 1.9))


@piece
def hay(m):
    for (x, z), yaw in zip(corners(0.55, 0.35)[:3], (0, 12, -8)):
        with m.moved((x, 0, z), yaw):
            m.box("straw", (0, 0, 0), (1, 0.5, 0.6), 0.08, vary=0.1)
            for band in (-0.25, 0.25):
                m.box("timber", (band, 0, 0), (0.04, 0.51, 0.62))
