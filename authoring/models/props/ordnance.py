"""Things that are thrown, fired or carried. Centimetres."""

from common.hardware import CENTIMETRES, UPRIGHT, Shape, paint, shade
from guns.fittings import (
    AMBER_LIGHT,
    BLACK,
    BRASS,
    CRIMSON,
    GOLD,
    GUNMETAL,
    IVORY,
    OLIVE,
    POLYMER,
    RED_LIGHT,
    STEEL,
    WOOD,
)

COPPER = paint("#D0803E")
MEDIC_GREEN = paint("#36B060")


def fins(shape, outline, thickness, colour):
    for quarter in range(4):
        with shape.at(turn=(0, 0, 45 + 90 * quarter)):
            shape.slab(outline, thickness, colour)


def rocket(shape):
    shape.lathe([(-30, 3), (-26, 2), (-2, 2), (6, 5), (15, 5)], OLIVE, sides=10)
    shape.lathe([(15, 5), (24, 2.8), (30, 0.4)], CRIMSON, sides=10)
    shape.tube((10, 12.5), 5.2, GOLD, sides=10)
    shape.tube((-30.4, -30), 2.4, AMBER_LIGHT, sides=8)
    fins(shape, [(-28, 1.5), (-14, 1.5), (-24, 8), (-30, 8)], 0.6, GUNMETAL)


def airstrike_bomb(shape):
    shape.lathe([(-60, 4), (-20, 16), (30, 16), (48, 12), (60, 5), (65, 2)], OLIVE)
    shape.tube((20, 28), 16.4, GOLD)
    shape.tube((-16, -12), 16.4, POLYMER)
    fins(shape, [(-60, 3), (-30, 10), (-48, 24), (-65, 24)], 1.5, GUNMETAL)


def bullet(shape):
    """Seen close from behind by the kill camera; the grooves show its spin."""
    shape.lathe([(-3.05, 0.02), (-3.05, 0.46), (-2.95, 0.5)], paint("#3A3E46"), sides=20)
    shape.lathe([(-3, 0.56), (-2.3, 0.72), (-0.4, 0.72), (0.6, 0.65), (1.5, 0.5)], GOLD, sides=20)
    shape.lathe([(1.5, 0.5), (2.4, 0.3), (3.4, 0.02)], paint("#D8DEE6"), sides=20)
    shape.tube((-0.5, -0.3), 0.735, COPPER, sides=20)
    for x, y in ((0.66, 0), (0, 0.66), (-0.66, 0), (0, -0.66)):
        shape.tube((-2.25, -0.7), 0.1, paint("#8A5A20"), y, x, 6)


def grenade(shape):
    with shape.at(turn=UPRIGHT):
        shape.lathe([(-5.6, 2), (-3.6, 4), (-1, 4.6), (1.6, 4.1), (3.8, 2)], OLIVE, sides=8)
        shape.tube((-1.5, -0.4), 4.7, GOLD, sides=8)
        shape.tube((3.6, 6), 1.5, STEEL, sides=6)
    shape.slab([(-1.5, 6), (-1.5, 6.6), (2.6, 6.6), (5.4, 2.4), (5.4, -3), (4.8, -3), (4.8, 2.2), (2.2, 6)], 1.4, STEEL)
    shape.tube((-2.1, -1.7), 1.4, BRASS, 4.6, 1, 6)


def fire_bomb(shape):
    with shape.at(turn=UPRIGHT):
        shape.lathe([(-12, 3.4), (-11, 4), (0, 4), (4, 1.5), (9, 1.5)], paint("#4E7A34"), sides=8)
        shape.tube((-8, -2), 4.15, paint("#D8C8A0"), sides=8)
        shape.lathe([(8, 1.9), (10, 2)], IVORY, sides=6)
        shape.lathe([(10, 1.4), (12, 2.6), (17, 0.1)], AMBER_LIGHT, sides=6)


def axe(shape):
    shape.slab([(-2, -15), (3, -15), (2, 10), (2.4, 68), (-2.4, 68), (-2, 10)], 3.6, WOOD, bevel=0.8)
    shape.box((-2.8, 2.8), (-8, 10), 4.4, POLYMER)
    shape.slab([(-14, 58), (-4, 53), (6, 53), (19, 42), (22, 56), (19, 70), (6, 64), (-4, 64)], 4.4, CRIMSON, bevel=0.8)
    edge = [[(-2, y, z), (2, y, z), (0, tip, z + 6)] for y, z, tip in ((42, 18, 38), (56, 21, 56), (70, 18, 73))]
    shape.loft(edge, IVORY)


def shield(shape):
    def plate(rows, thickness, front, colour):
        """Rows are (y, half width); the plate bends back towards its sides."""
        rings = []
        for y, half in rows:
            across = [(x, front - (x / 35) ** 2 * 8) for x in (-half, -half / 2.5, half / 2.5, half)]
            rings.append([(x, y, z) for x, z in across] + [(x, y, z - thickness) for x, z in across[::-1]])
        shape.loft(rings, colour)

    plate([(-70, 22), (-55, 35), (42, 35), (55, 24)], 3, 10, STEEL)
    plate([(-65, 19), (-53, 30), (40, 30), (50, 21)], 2, 11.2, POLYMER)
    shape.box((10, 12.4), (24, 38), 36, GUNMETAL)
    shape.box((10, 12.7), (28, 34), 30, AMBER_LIGHT)
    for y in (2, -18, -38):
        for side in (-1, 1):
            stripe = [
                [(x, y + rise + dy, z + dz) for dy, dz in ((0, 0), (10, 0), (10, -2), (0, -2))]
                for x, rise, z in ((0, -8, 12.6), (side * 24, 4, 9))
            ]
            shape.loft(stripe, CRIMSON)
    shape.slab([(8, -10), (-1.5, -7), (-1.5, 7), (8, 10), (8, 7), (1.5, 5), (1.5, -5), (8, -7)], 3, POLYMER)


def time_bomb(shape):
    with shape.at(turn=(0, 90, 0)):
        for x, y in ((-8, 4.2), (0, 4.2), (8, 4.2), (-4, 11), (4, 11), (0, 17.8)):
            shape.tube((-20, 20), 4.2, CRIMSON, y, x, 8)
    for x in (-13, 13):
        shape.slab([(-12.6, 0), (12.6, 0), (12.6, 6), (3, 22.4), (-3, 22.4), (-12.6, 6)], 4, BLACK, x)
    with shape.at(0, 13, -8, (28, 0, 0)):
        shape.box((-4, 1), (-6, 6), 20, GUNMETAL, bevel=0.8)
        shape.box((-4.2, 0), (-2, 4), 16, BLACK)
        for x in (-5.6, -2.4, 2.4, 5.6):
            shape.box((-4.4, 0), (-1, 3), 2.2, RED_LIGHT, x)
        for x, colour in ((-5, GOLD), (5, MEDIC_GREEN)):
            shape.slab([(-2, 6), (-1, 12), (7, 10), (7, 9), (0, 10.6), (-1, 6)], 1, colour, x)


def medkit(shape):
    shape.box((-8, 8), (0, 28), 40, IVORY, bevel=2.5)
    shape.box((-1, 1), (0, 28.4), 40.8, POLYMER)
    shape.box((-8.3, 8.3), (5, 23), 6, MEDIC_GREEN)
    shape.box((-8.4, 8.4), (11, 17), 18, MEDIC_GREEN)
    with shape.at(turn=(0, 90, 0)):
        shape.slab(
            [(-9, 28), (-7, 34), (7, 34), (9, 28), (6.5, 28), (5.5, 31.6), (-5.5, 31.6), (-6.5, 28)],
            3,
            shade(POLYMER, 0.8),
        )


def shapes():
    for design in (rocket, airstrike_bomb, bullet, grenade, fire_bomb, axe, shield, time_bomb, medkit):
        shape = Shape(CENTIMETRES)
        design(shape)
        yield design.__name__, shape
