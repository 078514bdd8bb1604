"""The quarantined hospital: sick green, under floodlights."""

from . import details
from .details import corners, door, hazard_stripes, lettering, masonry, spread, truss, wheels, window
from .paints import glow, shade
from .piece import piece

WALL = "B9C4B4"
SIGN = glow("5CE08A")
WARD_LIGHT = glow("CFE8A0", 0.55)


def cross(m, colour, at, size):
    x, y, z = at
    for width, height in ((size, size / 3), (size / 3, size)):
        m.panel(colour, (x, y - height / 2, z), (width, height))


@piece
def ward(m, width, storeys):
    height = storeys * 3.2 + 0.6
    m.box(WALL, (0, 0, 0), (width, height, 10))
    m.box("steel", (0, height, 0), (width + 0.5, 0.4, 10.5))
    m.box("grey", (width / 4, height, 0), (3, 2, 3), 0.1)
    for across in m.walls(width, 10):
        masonry(m, WALL, across, 0.2, height - 1, across, (1, 0.5))
        for storey in range(storeys):
            y = storey * 3.2
            with m.loose():
                m.box("green", (0, y + 3, 0), (across + 0.2, 0.3, 0.3))
            for x in spread(across / 2.8, across):
                state = m.random.random()
                window(
                    m, x, y + 1.1, (1.8, 1.4), "silver", WARD_LIGHT if state < 0.25 and storey else "glass", sill=False
                )
                for tilt in (-0.25, 0.3) if state > 0.8 else ():
                    m.rod("plank", (x - 1.1, y + 1.8 + tilt, -0.1), (x + 1.1, y + 1.8 - tilt, -0.1), 0.13)


@piece
def entrance(m):
    m.include(ward(12, 4))
    m.box("steel", (0, 3.6, -7), (12, 1.6, 4.4), 0.1)
    lettering(m, SIGN, "HOSPITAL", (0, 3.85, -9.25), 1.1)
    for x in (-5.4, 5.4):
        m.box(WALL, (x, 0, -8.6), (0.5, 3.6, 0.5))
    with m.moved((0, 0, -5.1)):
        door(m, 0, (3.6, 2.7), WARD_LIGHT, "steel")
    m.box("slate", (0, 10.2, -5.2), (4, 4, 0.4), 0.15)
    cross(m, SIGN, (0, 12.2, -5.45), 3.1)
    m.halo((0, 12.2, -6), 10, "#50E08060")
    m.light((0, 2.8, -10), "#B8FFC0", 1.6, 14)


@piece
def scaffold(m):
    details.perch(m, 3, "plank", "steel", "silver")
    m.box("silver", (0, 0, 4.3), (6.8, 2.7, 7.2))
    for x, z in corners(3.55, 3.95):
        m.rod("steel", (x, 0, z + 4), (x, 3, z + 4), 0.08)
    m.panel("yellow", (0, 1.3, 0.6), (5.6, 1))
    lettering(m, "black", "KEEP OUT", (0, 1.48, 0.57), 0.65)
    details.screen(m, "white", 2.7)
    m.roof("yellow", (0, 5.7, details.SCREEN_MIDDLE), (4.4, 0.7, 2.8))
    m.light((0, 5.5, -0.5), "#E4FFD8", 1.0, 9)


@piece
def ambulance(m):
    m.box("white", (-0.8, 0.4, 0), (3.8, 2.4, 2.2), 0.15)
    m.prism("white", [(1.1, 0.4), (3, 0.4), (3, 1.25), (2.3, 1.45), (1.8, 2.25), (1.1, 2.25)], -1, 1)
    wheels(m, (-1.6, 2.1), 1.13, 0.44, "silver")
    m.cloth("glass", [(2.29, 1.52, -0.85), (2.29, 1.52, 0.85), (1.87, 2.19, 0.85), (1.87, 2.19, -0.85)])
    m.box("iron", (3, 0.4, 0), (0.2, 0.25, 2.05))
    for across in m.walls(3.8, 2.2, (-0.8, 0, 0), back=True):
        m.panel("lime", (0, 1, -0.02), (across - 0.3, 0.35))
        cross(m, "green", (0, 2, -0.02), 0.95)
    for z in (-1.02, 1.02):
        m.cloth("glass", [(1.25, 1.5, z), (2.1, 1.5, z), (1.73, 2.12, z), (1.25, 2.12, z)])
        m.box(glow("50A0FF"), (1.4, 2.25, z * 0.5), (0.3, 0.18, 0.6))
        m.box(glow("FFF0C0"), (3, 0.9, z * 0.7), (0.06, 0.2, 0.35))
    m.effect("glint", (1.4, 2.5, 0), tint="#4090FF", scale=1.6)


@piece
def washdown(m):
    """A tent that everyone must pass through."""
    for z in (-2.5, 0, 2.5):
        with m.loose():
            m.line("yellow", [(-2, 0, z), (-2, 2.3, z), (-1, 3.2, z), (1, 3.2, z), (2, 2.3, z), (2, 0, z)], 0.24, 6)
    m.prism("silver", [(-2, 0), (2, 0), (2, 2.3), (1, 3.2), (-1, 3.2), (-2, 2.3)], -2.4, 2.4)
    for x in spread(6, 2.4):
        m.panel(shade(WARD_LIGHT, m.random.uniform(0.4, 0.9)), (x, 0.1, -2.44), (0.36, 2.3))


@piece
def trolley(m):
    for x, z in corners(0.8, 0.28):
        m.rod("silver", (x, 0, z), (x, 0.62, z), 0.025)
    m.box("white", (0, 0.6, 0), (1.9, 0.14, 0.66), 0.05)
    m.box("teal", (0.3, 0.62, 0), (1.2, 0.16, 0.7), 0.06)
    m.box("white", (-0.68, 0.74, 0), (0.36, 0.1, 0.46), 0.05)


@piece
def waste(m):
    with m.loose():
        for x, z, colour in ((0, 0, "yellow"), (0.55, 0.15, "iron"), (0.2, -0.4, "yellow")):
            m.lump(colour, (x, 0.2, z), (0.32, 0.28, 0.3))
            m.round(colour, (x, 0.42, z), [(0, 0.04), (0.12, 0.09)], 4)


@piece
def cordon(m):
    for x in (-1, 1):
        m.line("silver", [(x, 0, -0.3), (x, 0.9, 0), (x, 0, 0.3)], 0.03)
    m.box("yellow", (0, 0.6, 0), (2.3, 0.28, 0.04))
    hazard_stripes(m, (0, 0.6, -0.03), (2.3, 0.28))


@piece
def helicopter(m):
    with m.moved((0, 1.7, 0), roll=-90):
        body = [(-7.5, 0.18), (-2.6, 0.42), (-1.4, 1.2), (-0.6, 1.3), (1, 1.3), (2.2, 0.9), (2.8, 0.3)]
        m.round(["white", "white", "green", "white", "glass", "white"], (0, 0, 0), body, 8)
    m.box("white", (-0.4, 2.8, 0), (2, 0.6, 1), 0.2)
    m.prism("green", [(-7.8, 3.3), (-7.2, 3.3), (-6.6, 1.7), (-7.5, 1.3)], -0.06, 0.06)
    for _ in m.around(4, (-0.3, 3.6, 0), 25):
        m.rod("iron", (0, 0, 0), (5.2, -0.35, 0), 0.1)
    for z in (-1.1, 1.1):
        m.line("iron", [(-1.8, 0.06, z), (1.8, 0.06, z), (2.2, 0.3, z)], 0.06)
        for x in (-1, 1):
            m.rod("iron", (x, 0.06, z), (x, 0.8, z * 0.6), 0.05)
    m.box("iron", (0, 0, 0), (2, 0.7, 0.8))


@piece
def gateway(m):
    for x in (-5, 5):
        truss(m, "steel", (x, 0, 0), (x, 7, 0), 0.8, bays=5, bar=0.04)
    m.box("yellow", (0, 5.4, -0.45), (10.8, 1.6, 0.15))
    lettering(m, "black", "NO ENTRY", (0, 5.7, -0.56), 1)
    m.light((0, 5, -4), "#F0FFD0", 1.6, 13)
