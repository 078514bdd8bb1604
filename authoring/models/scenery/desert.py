"""The desert checkpoint: sand and faded teal."""

from common import shapes

from . import details, yard
from .details import awning, corners, door, hazard_stripes, lettering, masonry, spread, window
from .paints import shade
from .piece import piece


def mud_block(m, colour, at, width, height, depth):
    with m.moved(at):
        m.box(colour, (0, 0, 0), (width, height, depth), 0.16)
        m.box(shade(colour, 1.15), (0, height - 0.3, 0), (width + 0.2, 0.34, depth + 0.2), 0.08)
        for across in m.walls(width, depth):
            masonry(m, colour, across - 0.5, 0.3, height - 1, across, (0.55, 0.24))
            for index, x in enumerate(spread(across / 2.4, across - 0.4)):
                if index == 0 and across > 4:
                    door(m, x, (1.1, 2.1), "teal", "cream", arched=True)
                else:
                    window(m, x, 1.25, (0.65, 0.85), "cream", "black", "teal")
            for x in spread(across / 1.1, across - 0.6):
                m.box("bark", (x, height - 0.6, -0.15), (0.14, 0.14, 0.5))


@piece
def house(m, width, colour, top):
    """`top` is "room", "dome" or "tank"."""
    mud_block(m, colour, (0, 0, 0), width, 3.6, 6)
    awning(m, ("teal", "cream"), (width / 4, 2.7, -3), width / 2.4, 1.5, 0.4)
    if top == "room":
        mud_block(m, colour, (-width / 6, 3.6, 0.5), width * 0.6, 3, 4.5)
    elif top == "dome":
        m.round([colour, "teal"], (0, 3.6, 0), [(0, 2.3), (0.7, 2.3), (1.6, 2), (2.4, 1.3), (2.9, 0.1)], 12)
    else:
        m.round("teal", (width / 4, 3.6, 0), [(0, 0.8), (1.4, 0.8), (1.7, 0.2)])
        m.line("iron", [(-2, 3.6, 0), (-2, 6.4, 0), (-1.2, 6.4, 0)], 0.03)


@piece
def blockhouse(m):
    details.perch(m, 3, "cream", "adobe")
    mud_block(m, "adobe", details.DECK_MIDDLE, details.DECK_WIDTH, 2.95, details.DECK_DEPTH)
    details.screen(m, "cream")
    awning(m, ("teal",), (0, 5.8, 3.6), 4.4, 1.6, 0.3)
    for x in (-2.8, 2.8):
        m.include(yard.sandbags(1.5), (x, 3, 0.3), size=0.9)


@piece
def wall(m, length):
    m.box("adobe", (0, 0, 0), (length, 2.7, 0.6), 0.14)
    for x in spread(length / 4, length):
        m.box("cream", (x, 0, 0), (0.9, 3.1, 1), 0.12, 0.85)
    with m.moved((0, 0, -0.3)):
        masonry(m, "adobe", length, 0.3, 2.3, length * 1.5, (0.55, 0.24))


@piece
def gate(m):
    for side in (-1, 1):
        m.box("cream", (side * 6, 0, 0), (2.2, 8.2, 2.6), 0.2, 0.88)
        m.box("teal", (side * 6, 8.2, 0), (2.5, 0.4, 2.9), 0.1)
        m.box("concrete", (side * 6, 0, 0), (2.5, 1.2, 2.9), 0.1)
        hazard_stripes(m, (side * 6, 0.4, -1.47), (2.2, 0.5))
        m.include(yard.flag("red", 3.4), (side * 6, 8.6, 0))
    m.box("teal", (0, 5.7, 0), (10.4, 1.9, 1.6), 0.12)
    m.box("cream", (0, 7.5, 0), (10.4, 0.25, 2))
    lettering(m, "white", "CHECKPOINT", (0, 6.15, -0.84), 1.05)
    for index, x in enumerate(spread(8, 6.4)):
        with m.moved((-4.4, 1, -1), roll=28):
            m.rod(("red", "white")[index % 2], (x + 2.8, 0, 0), (x + 3.6, 0, 0), 0.11)


@piece
def booth(m):
    m.box("white", (0, 0, 0), (2.8, 2.7, 2.8), 0.1)
    m.box("teal", (0, 2.7, 0), (3.6, 0.3, 3.6), 0.1)
    for _ in m.walls(2.8, 2.8):
        m.panel("teal", (0, 0, -0.02), (2.6, 1))
        window(m, 0, 1.3, (1.9, 0.95), "iron")


@piece
def fuel_stop(m):
    for x, z in corners(4.5, 2):
        m.box("white", (x, 0, z), (0.35, 4.6, 0.35))
    m.box("teal", (0, 4.6, 0), (12, 1.1, 6.5), 0.15)
    m.box("white", (0, 4.45, 0), (12.2, 0.2, 6.7))
    lettering(m, "white", "FUEL", (0, 4.8, -3.28), 0.7)
    for x in (-2, 2):
        m.box("concrete", (x, 0, 0), (2, 0.2, 1.1))
        m.box("rust", (x, 0.2, 0), (0.9, 1.7, 0.55), 0.12)
        m.panel("cream", (x, 1.2, -0.29), (0.55, 0.45))


@piece
def windpump(m):
    details.truss(m, "steel", (0, 0, 0), (0, 11, 0), 2.8, 0.4, 5, 0.05)
    for blade in range(12):
        with m.moved((0, 11, -0.5), roll=blade * 30):
            m.cloth(
                ("white", "teal")[blade % 2], [(-0.06, 0.3, 0), (0.06, 0.3, 0), (0.4, 2.2, 0.15), (-0.4, 2.2, -0.1)]
            )
    m.cloth("rust", [(0, 11, 0), (2.2, 11.7, 2), (2.2, 10.3, 2)])


@piece
def mesa(m, height):
    m.occluded = False
    reach = [m.random.uniform(0.6, 1.3) for _ in range(11)]
    x, z = shapes.outline(shapes.around(11))
    strata = ((0, 1.5), (0.3, 1.0), (0.5, 0.93), (0.56, 0.84), (0.8, 0.8), (0.93, 0.78), (1, 0.66))
    rings = [
        [
            (a * r * width * 30 + m.random.uniform(-2.5, 2.5), y * height * 0.8, b * r * width * 14)
            for a, b, r in zip(x, z, reach)
        ]
        for y, width in strata
    ]
    colours = ("D6A46C", "BE7A4C", "DDB080", "C47E50", "B46C44", "DDB080", "DDB080")
    m.add(lambda face: colours[min(face // 11, 6)], shapes.loft(rings), vary=0.08)


@piece
def cactus(m):
    with m.loose():
        m.round("moss", (0, 0, 0), [(0, 0.2), (2.6, 0.24), (2.85, 0.1)], 6, vary=0.15)
    for side, y in ((-1, 1.1), (1, 1.5)):
        m.line(
            "moss", [(0, y, 0), (side * 0.6, y + 0.15, 0), (side * 0.68, y + 0.9, 0), (side * 0.66, y + 1, 0)], 0.14, 5
        )
