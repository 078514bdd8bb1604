"""The container port: rust, blue and crane yellow."""

from common import shapes

from . import details, yard
from .details import corners, hazard_stripes, lettering, railing, spread, truss, wheels
from .paints import shade
from .piece import piece

CARGO = ("rust", "blue", "teal", "ochre", "navy", "silver", "brick")


@piece
def stack(m, high, lowest):
    others = m.random.sample([colour for colour in CARGO if colour != lowest], high)
    for level, colour in enumerate([lowest, *others][:high]):
        m.include(yard.container(colour), (m.random.uniform(-0.25, 0.25), level * 2.6, 0), m.random.uniform(-2, 2))


@piece
def container_deck(m):
    details.perch(m, 2.9, "steel", "yellow", "yellow")
    m.include(yard.container("blue"), (0, 0, 1.3))
    m.box("navy", (0, 0, 5), (7, 2.6, 5.4))
    details.screen(m, "silver", 2.7)
    m.box("blue", (0, 5.6, details.SCREEN_MIDDLE), (4.3, 0.25, 2.6), 0.06)


@piece
def quay_crane(m):
    """Its boom reaches out along +x."""
    for x, z in corners(6, 5):
        m.box("yellow", (x, 1, z), (1.1, 15, 1.1))
        m.box("iron", (x, 0, z), (1.4, 1.2, 3))
    for z in (-5, 5):
        for y in (7, 15.5):
            m.box("yellow", (0, y, z), (13, 1.1, 0.9))
        m.line("yellow", [(-6, 8, z), (0, 15.5, z), (6, 8, z)], 0.28, 4)
        m.line("yellow", [(-6, 16, z), (3, 26, 0), (6, 16, z)], 0.3, 4)
    for x in (-6, 6):
        m.box("yellow", (x, 15.5, 0), (1, 1.1, 10))
    truss(m, "yellow", (-13, 17.5, 0), (28, 17.5, 0), 2, bays=14, bar=0.14)
    for x in (-12, 15, 26):
        m.rod("iron", (3, 26, 0), (x, 18.5, 0), 0.08)
    m.box("white", (-7, 18.5, 0), (6, 2.8, 4), 0.15)
    lettering(m, "blue", "04", (-7, 19.1, -2.1), 1.6)
    m.box("white", (9, 14.2, 0), (2.4, 2.2, 2.2), 0.15)
    m.panel("glass", (9, 14.9, -1.15), (1.9, 1.1))
    for x in (13, 17):
        m.rod("iron", (x, 16.5, 0), (x, 12.6, 0), 0.06)
    m.include(yard.container("rust"), (15, 10, 0))


@piece
def gantry(m, span):
    for side in (-1, 1):
        x = side * span / 2
        for z in (-2.5, 2.5):
            m.box("yellow", (x, 1.2, z), (1, 9, 0.8))
        m.box("yellow", (x, 0.5, 0), (1.3, 1.3, 7), 0.1)
        hazard_stripes(m, (x, 0.7, -3.52), (1.2, 0.5))
        with m.moved((x, 0, 0), 90):
            wheels(m, (-2.6, 2.6), 0.8, 0.6, "yellow")
    for z in (-2.5, 2.5):
        m.box("yellow", (0, 10, z), (span + 2, 1.3, 0.9), 0.1)
    lettering(m, "navy", "DOCK 7", (-span / 4, 10.2, -3), 0.9)
    railing(m, "iron", [(-span / 2, 11.3, -2.8), (span / 2, 11.3, -2.8)], gap=2.5)
    m.box("white", (4, 11.3, 0), (4, 1.6, 5), 0.15)
    for x in (2, 6):
        m.rod("iron", (x, 10, 0), (x, 9, 0), 0.05)
    m.box("yellow", (4, 8.8, 0), (6, 0.3, 2))
    m.include(yard.container("teal"), (4, 6.2, 0))


@piece
def ship(m):
    def waterline(y, bow, beam):
        half = [(-38, beam * 0.7), (-32, beam), (18, beam), (bow - 9, beam * 0.62)]
        return [(x, y, z) for x, z in half] + [(bow, y + y * 0.15, 0)] + [(x, y, -z) for x, z in half[::-1]]

    hull = shapes.loft([waterline(-0.5, 33, 6), waterline(1.8, 35, 6.5), waterline(6, 39, 7), waterline(6.7, 40, 7.1)])
    m.add(lambda face: ("rust", "navy", "white", "rust")[min(face // 9, 3)], hull, hull)
    for level, width in enumerate((12, 11, 10, 14)):
        y = 6.7 + level * 2.6
        m.box("white", (-28, y, 0), (10 - level, 2.6, width), 0.15)
        for across in m.walls(10 - level, width, (-28, y, 0)):
            for x in spread(across / 1.6, across - 0.6):
                m.panel("glass", (x, 1.1, -0.08), (1.3 if level == 3 else 0.7, 0.8))
    m.round(["blue", "white", "black"], (-34, 12, 0), [(0, 1.9), (5, 1.7), (6, 1.7), (7.5, 1.6)], 8)
    m.effect("smoke_column", (-34, 19.5, 0), scale=1.4)
    for x, foot in ((-27, 17), (31, 7)):
        m.line("white", [(x, foot, 0), (x, foot + 6, 0), (x, foot + 4.5, 0), (x + 1.5, foot + 4.5, 0)], 0.15)
    with m.loose():
        for x in spread(7, 44):
            for level in range(m.random.randint(1, 3)):
                colour = m.random.choice(CARGO)
                m.box(colour, (x + 1, 6.7 + level * 2.6, 0), (6, 2.52, 12))
                for across in m.walls(6, 12, (x + 1, 6.7 + level * 2.6, 0)):
                    details.ribs(m, colour, across - 0.3, 0.2, 2.1, 0.9)
    lettering(m, "white", "PETREL 9", (8, 3.9, -7.03), 1.4)


@piece
def quay_edge(m, length):
    m.box("concrete", (0, 0, 0), (length, 0.5, 0.7))
    hazard_stripes(m, (0, 0.05, -0.37), (length, 0.4))
    for x in spread(length / 8, length):
        m.include(bollard(), (x, 0, -1))


@piece
def bollard(m):
    m.round("iron", (0, 0, 0), [(0, 0.3), (0.1, 0.2), (0.42, 0.18), (0.48, 0.32), (0.6, 0.26)], 8)
    with m.loose():
        m.round("khaki", (0, 0.14, 0), [(0, 0.24), (0.16, 0.24)], 8)


@piece
def forklift(m):
    m.box("yellow", (0, 0.25, 0), (2.1, 0.9, 1.1), 0.15)
    wheels(m, (-0.6, 0.65), 0.65, 0.36)
    for x, z in corners(0.55, 0.48):
        m.rod("iron", (x, 1.1, z), (x, 2.15, z), 0.045)
    m.box("iron", (0, 2.15, 0), (1.25, 0.07, 1.05))
    m.box("black", (-0.3, 1.1, 0), (0.2, 0.55, 0.5))
    for z in (-0.35, 0.35):
        m.box("iron", (1.2, 0.1, z), (0.12, 2.5, 0.12))
    m.include(yard.crate("plank"), (1.85, 0.25, 0))


@piece
def cable_reel(m):
    for z in (-0.35, 0.27):
        m.rod("plank", (0, 0.48, z), (0, 0.48, z + 0.08), 0.5, 12)
    m.rod("iron", (0, 0.48, -0.3), (0, 0.48, 0.3), 0.33, 10)
    m.disc(shade("plank", 0.3), (0, 0.48, -0.36), 0.1, 6)
