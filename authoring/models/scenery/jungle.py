"""The jungle outpost: timber and canvas among old temple stones."""

from . import details, nature
from .details import corners, masonry, ribs, spread
from .paints import shade
from .piece import piece

RUIN = "ABA692"


def thatch(m, at, width, depth, rise):
    x, y, z = at
    for tier, share in enumerate((1, 0.72)):
        size = (width * share, rise * (1 - tier * 0.2), depth * share)
        m.roof(shade("straw", 1 + tier * 0.2), (x, y + tier * rise * 0.36, z), size, width * share * 0.25, vary=0.1)
    for across in m.walls(width, depth, at):
        for along in spread(across / 0.5, across):
            m.cloth(
                "straw",
                [(along - 0.25, 0, 0), (along + 0.25, 0, 0), (along, -m.random.uniform(0.2, 0.45), 0)],
                vary=0.2,
            )


def stilts(m, width, depth, height, middle=0):
    for across in m.walls(width, depth, (0, 0, middle), back=True):
        for x in (-across / 2, 0):
            m.rod("bark", (x, 0, 0), (x, height, 0), 0.15, 5)
            m.rod("timber", (x, 0.3, 0), (x + across / 2, height - 0.2, 0), 0.07)


@piece
def hut(m, floor):
    stilts(m, 5, 4.4, floor)
    m.box("timber", (0, 0, 0.8), (4.6, floor, 2))
    m.box("timber", (0, floor, -0.4), (6, 0.2, 5.8))
    m.box("plank", (0, floor, 0), (5, 2.7, 4.4))
    for across in m.walls(5, 4.4, (0, floor, 0)):
        ribs(m, "plank", across, 0.2, 2.4, 0.4)
        m.panel("black", (-1, 0.2, -0.03), (0.95, 1.9))
        details.window(m, 1.1, 1.1, (1.1, 0.8), "bark", "black", sill=False)
    details.railing(m, "timber", [(-3, floor, -3.2), (3, floor, -3.2)])
    details.ladder(m, "timber", (-1, 0, -3.35), floor)
    thatch(m, (0, floor + 2.6, -0.2), 7, 6.6, 2.6)


@piece
def platform(m):
    details.perch(m, 3, "timber", "plank", "timber")
    stilts(m, 7, 7.8, 2.8, 4)
    m.box("timber", (0, 0, 4.5), (6.6, 2.7, 5))
    with m.moved((0, 0, 2)):
        ribs(m, "timber", 6.6, 0, 2.7, 0.4)
    details.screen(m, "canvas", 2.7)
    thatch(m, (0, 5.8, 4.2), 6, 5, 2)


@piece
def palisade(m, length):
    with m.loose():
        for x in spread(length / 0.42, length):
            height = m.random.uniform(2.6, 3.2)
            m.round(
                [shade("timber", m.random.uniform(0.7, 1.15)), "plank"],
                (x, 0, 0),
                [(0, 0.26), (height, 0.25), (height + 0.45, 0.02)],
                4,
            )
    m.rod("bark", (-length / 2, 1.9, -0.25), (length / 2, 1.9, -0.25), 0.09)
    m.box("bark", (0, 0, 0.1), (length, 2.5, 0.1))


@piece
def temple(m):
    for tier, width in enumerate((24, 19, 14, 9.5)):
        m.box(RUIN, (0, tier * 2.5, 0), (width, 2.2, width), 0.15, 0.95, top="moss")
        m.box(shade(RUIN, 1.15), (0, tier * 2.5 + 2.15, 0), (width, 0.4, width), 0.1, top="moss")
        for across in m.walls(width + 0.1, width + 0.1, (0, tier * 2.5, 0)):
            masonry(m, RUIN, across - 1.5, 0.2, 1.8, across, (1.2, 0.55))
            for _ in range(int(across / 4)):
                x = m.random.uniform(-0.45, 0.45) * across
                m.decal("moss", [(x - 0.7, 2.55), (x + 0.7, 2.55), (x + 0.1, m.random.uniform(0, 1.4))], -0.06)
    for step in range(20):
        m.box(shade(RUIN, 1.3 - 0.35 * (step % 2)), (0, step * 0.5, -12.5 + step * 0.45), (4, 0.5, 2.5))
    for x in (-2.3, 2.3):
        m.rod(RUIN, (x, 0.2, -13.9), (x, 10.2, -4.9), 0.5)
    m.box(RUIN, (0, 10, 0), (6, 3.2, 6), 0.15)
    m.panel("black", (0, 10, -3.04), (1.8, 2.3))
    m.box(RUIN, (0, 13.2, 0), (7, 1.3, 7), 0.2, 0.7, top="moss")


@piece
def stone_head(m):
    m.box(RUIN, (0, 0, 0), (3, 3.8, 2.6), 0.4, 0.92, top="moss")
    m.box(shade(RUIN, 0.85), (0, 3.2, 0), (3.3, 1, 2.9), 0.2, top="moss")
    m.box(RUIN, (0, 1.4, -1.35), (0.8, 1.4, 0.6), 0.08, 0.5)
    m.box(shade(RUIN, 0.6), (0, 0.7, -1.3), (1.4, 0.3, 0.2), 0.06)
    for side in (-1, 1):
        m.box("slate", (side * 0.7, 2.35, -1.2), (0.65, 0.25, 0.2))
        m.box(RUIN, (side * 0.7, 2.65, -1.25), (0.9, 0.2, 0.4))
        m.box(RUIN, (side * 1.55, 1.2, 0), (0.4, 1.6, 0.8), 0.1)


@piece
def pillar(m, drums):
    for index in range(drums):
        with m.moved((0, index * 0.9, 0), m.random.uniform(-9, 9)):
            width = 1.3 if index in (0, 5) else 1
            m.box(shade(RUIN, m.random.uniform(0.8, 1.15)), (0, 0, 0), (width, 0.88, width), 0.1, top="moss")


@piece
def ruined_wall(m):
    for row, count in enumerate((5, 5, 4, 4, 2)):
        for x in spread(count, count * 1.3):
            at = (x + 0.25 * (row % 2), row * 0.75, m.random.uniform(-0.06, 0.06))
            m.box(shade(RUIN, m.random.uniform(0.75, 1.15)), at, (1.3, 0.75, 1.1), top="moss")
    m.include(nature.fern("leaf"), (-2.3, 1.5, -0.3))


@piece
def giant_tree(m):
    m.round("bark", (0, 0, 0), [(0, 1.3), (1.6, 0.65), (6, 0.5), (10, 0.45)], 6, vary=0.12)
    with m.loose():
        m.lump("leaf", (0, 12.5, 0), (4.4, 2, 4.4), 7, vary=0.16, top="lime")
        for index in m.around(3):
            y = 9.2 + index * 0.8
            m.rod("bark", (0, y - 3, 0), (0, y, 3.3), 0.19)
            m.lump("3C7440", (0, y + 0.6, 3.5), (3.2, 1.5, 3.2), vary=0.16, top="leaf")
            m.line("moss", [(1, y, 4), (1.1, y - 3, 4.1), (0.9, y - 5, 4)], 0.05)


@piece
def thicket(m):
    for x, radius, colour in ((-3, 2.6, "3C7440"), (0.5, 3.6, "35663F"), (4, 2.3, "leaf")):
        m.lump(colour, (x, radius * 0.6, 0), (radius, radius * 1.1, radius * 0.8), vary=0.18)


@piece
def log(m):
    m.rod("bark", (-1.6, 0.25, 0), (1.6, 0.25, 0), 0.3, 7, top="moss")
    m.rod("plank", (-1.62, 0.25, 0), (1.62, 0.25, 0), 0.22, 7)


@piece
def shelter(m):
    for x, z in corners(2.6, 2):
        m.rod("timber", (x, 0, z), (x, 2.7, z), 0.07)
    for side in (-1, 1):
        m.cloth("canvas", [(-3, 3.6, 0), (3, 3.6, 0), (3, 2.6, side * 2.4), (-3, 2.6, side * 2.4)])


@piece
def boardwalk(m, length):
    with m.loose():
        for z in spread(length / 0.32, length):
            with m.moved((m.random.uniform(-0.06, 0.06), 0, z), m.random.uniform(-3, 3)):
                m.box(shade("plank", m.random.uniform(0.6, 1)), (0, 0, 0), (1.5, 0.04, 0.27))
