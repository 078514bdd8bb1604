"""Crates, the oil drum and the breakable covers. Centimetres."""

import random

from common.hardware import CENTIMETRES, UPRIGHT, Shape, paint, shade
from guns.fittings import BLACK, GOLD, GUNMETAL, OLIVE, POLYMER, STEEL

CONCRETE = paint("#A6A59E")
SACKING = paint("#B59C6C")
PLANK = paint("#A87A48")
DRUM_RED = paint("#C8342A")

COLUMN = 220 / 3  # A cover is three columns of two pieces, on a base.
BASE_TOP, PIECE_HEIGHT = 30, 40


def varied(colour, chance, spread=0.16):
    return shade(colour, 1 + chance.uniform(-spread, spread))


def crate(shape):
    chance = random.Random(1)
    shape.box((-44, 44), (2, 96), 88, shade(PLANK, 0.25))
    for quarter in range(4):
        with shape.at(turn=(0, 90 * quarter, 0)):
            for y in range(10, 90, 20):
                shape.box((-42, 42), (y + 0.6, y + 19.4), 3, varied(PLANK, chance), 45)
            shape.slab([(-40, 10), (-30, 10), (40, 82), (40, 90), (30, 90), (-40, 18)], 3, shade(PLANK, 0.72), 48)
            for y in (0, 89):
                shape.box((-40, 40), (y, y + 11), 10, shade(PLANK, 0.72), 44.8)
            shape.box((39, 50), (0, 100), 11, shade(PLANK, 0.6), 44.5, bevel=1.2)
    for x in (-30, -10, 10, 30):
        shape.box((-42, 42), (95, 98), 19, varied(PLANK, chance), x)


def crate_ammo(shape):
    shape.box((-25, 25), (4, 38), 96, OLIVE, bevel=2)
    shape.box((-27, 27), (37, 48), 100, shade(OLIVE, 1.2), bevel=2.5)
    for x in (-32, 32):
        shape.box((-27.6, 27.6), (0, 50), 8, POLYMER, x, bevel=1.5)
        shape.box((-28.6, 28.6), (31, 42), 4.5, STEEL, x)
    for x in (-10, 0, 10):
        shape.box((-25.3, 25.3), (13, 29), 5, GOLD, x)
    shape.box((-10, 10), (24, 28), 102, POLYMER)


def oil_drum(shape):
    profile = [(0, 32), (3, 32), (4, 30)]
    for rib in (27, 68):
        profile += [(rib - 3, 30), (rib, 32), (rib + 3, 30)]
    with shape.at(turn=UPRIGHT):
        shape.lathe(profile + [(91, 30), (92, 32), (95, 32), (95, 29), (92.5, 28.5)], DRUM_RED)
        shape.tube((34, 61), 30.3, GOLD)
        shape.tube((92, 95), 4, STEEL, 12, 12, 6)
    flame = [(0, 37), (5, 39), (7, 45), (4.5, 52), (2.5, 49), (-1, 59), (-3, 51), (-6.5, 46), (-5.5, 40)]
    for turn in (0, 90):
        with shape.at(turn=(0, turn, 0)):
            shape.slab(flame, 59.4, BLACK)


def concrete_base(shape, chance):
    shape.slab(
        [(-31, 0), (31, 0), (31, 12), (21, BASE_TOP), (-21, BASE_TOP), (-31, 12)], 220, shade(CONCRETE, 0.8), bevel=2.5
    )
    for x in range(-92, 93, 37):
        shape.box((-1, 1), (BASE_TOP, BASE_TOP + chance.uniform(10, 24)), 2, paint("#70452E"), x)


def concrete_piece(shape, chance, x, y, upper):
    foot, head = (18, 15) if upper else (21, 18)
    top = y + PIECE_HEIGHT - (chance.uniform(0, 2.5) if upper else 0)
    shape.slab([(-foot, y), (foot, y), (head, top), (-head, top)], COLUMN, varied(CONCRETE, chance), x, bevel=2.2)

    def mark(corners, colour, proud):
        """Paints (x, height above the piece's foot) corners on both faces."""
        rings = [
            [(x + u, y + v, side * (foot + (head - foot) * v / (top - y) + proud)) for u, v in corners]
            for side in (-1, 1)
        ]
        shape.loft(rings, colour)

    if upper:
        mark([(-33, 12), (33, 12), (33, 28), (-33, 28)], GOLD, 0.4)
        for u in (-32, -10, 12):
            mark([(u, 12), (u + 11, 12), (u + 20, 28), (u + 9, 28)], POLYMER, 0.8)
    else:
        for _ in range(2):
            u, v = chance.uniform(-26, 20), chance.uniform(7, 28)
            mark([(u, v), (u + 5, v - 2), (u + 8, v + 2), (u + 3, v + 5)], shade(CONCRETE, 0.5), 0.4)


def sandbag(shape, chance, x, y, length, depth):
    """One plump bag that lies along x; y is its underside."""
    section = [(-1, 0), (-0.75, 0.8), (0, 1), (0.75, 0.8), (1, 0), (0.75, -0.85), (-0.75, -0.85)]
    stations = [(-0.52, 0.82, 0.45), (-0.36, 1, 1), (0.36, 1, 1), (0.52, 0.82, 0.45)]
    rings = [[(t * length, v * 12 * tall, u * depth / 2 * wide) for u, v in section] for t, wide, tall in stations]
    with shape.at(
        x, y + 9.5, chance.uniform(-2, 2), (chance.uniform(-3, 3), chance.uniform(-5, 5), chance.uniform(-2, 2))
    ):
        shape.loft(rings, varied(SACKING, chance, 0.22), smooth=True)


def sandbag_base(shape, chance):
    shape.box((-29, 29), (0, 12), 220, shade(PLANK, 0.5), bevel=2)
    for x in (-82.5, -27.5, 27.5, 82.5):
        sandbag(shape, chance, x, 11, 57, 60)


def sandbag_piece(shape, chance, x, y, upper):
    depth = 46 if upper else 54
    shape.box(
        (-8, 8), (y - 6, y + 30), COLUMN - (16 if x else 0), shade(SACKING, 0.25), x * 0.9
    )  # No daylight between bags.
    sandbag(shape, chance, x, y, COLUMN + 3, depth)
    for side in (-1, 1):
        sandbag(shape, chance, x + side * COLUMN / 4, y + 19.5, COLUMN / 2 + 3, depth - 2)


def timber_base(shape, chance):
    shape.box((-15, 15), (0, BASE_TOP), 220, shade(PLANK, 0.55), bevel=4)
    for x in (-88, 0, 88):
        shape.slab([(-31, 0), (31, 0), (31, 8), (16, 26), (-16, 26), (-31, 8)], 12, shade(PLANK, 0.42), x, bevel=1.5)


def timber_piece(shape, chance, x, y, upper):
    for row in range(2):
        half, low = chance.uniform(10, 12), y + row * 20
        shape.box((-half, half), (low, low + 20), COLUMN, varied(PLANK, chance, 0.25), x, bevel=1.8)
    post = x + x / COLUMN * 15
    shape.box((-16, 16), (y, y + PIECE_HEIGHT + upper), 13, shade(PLANK, 0.5), post, bevel=1.2)
    shape.box((-16.6, 16.6), (y + 22, y + 30), 14.5, GUNMETAL, post)


COVERS = {
    "cover_concrete": (concrete_base, concrete_piece),
    "cover_sandbag": (sandbag_base, sandbag_piece),
    "cover_timber": (timber_base, timber_piece),
}


def cover_parts(name):
    """Yields (node name, shape). Each odd piece carries the next even one."""
    base, piece = COVERS[name]
    chance = random.Random(name)
    shape = Shape(CENTIMETRES)
    base(shape, chance)
    yield "base", shape
    for index in range(6):
        column, upper = divmod(index, 2)
        shape = Shape(CENTIMETRES)
        piece(shape, chance, (column - 1) * COLUMN, BASE_TOP + upper * PIECE_HEIGHT, upper)
        yield f"break_{index + 1}", shape


def block(shape):
    """A white cube, to be scaled and tinted."""
    shape.box((-50, 50), (0, 100), 100, paint("#FFFFFF"), bevel=0)


def shapes():
    for design in (crate, crate_ammo, oil_drum, block):
        shape = Shape(CENTIMETRES)
        design(shape)
        yield design.__name__, shape
