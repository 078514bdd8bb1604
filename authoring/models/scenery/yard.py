"""Stores, barriers, lamps and vehicles that turn up in several places."""

import numpy as np

from common import shapes

from .details import corners, door, hazard_stripes, ladder, lettering, railing, ribs, spread, truss, wheels, window
from .paints import glow, shade
from .piece import piece


@piece
def sandbags(m, length, colour="khaki"):
    with m.loose():
        for row in range(3):
            count = int(length / 0.75) - row % 2
            for x in spread(count, count * 0.75):
                with m.moved((x, row * 0.25, 0), m.random.uniform(-7, 7)):
                    bag = shapes.tube([(0, 0.33, 0.21), (0.13, 0.43, 0.3), (0.28, 0.33, 0.2)], 6, 4, (False, True))
                    m.add(shade(colour, m.random.uniform(0.85, 1.12)), bag)
    m.box(shade(colour, 0.5), (0, 0, 0), (length - 0.7, 0.72, 0.3))


@piece
def barrier(m, stripe):
    with m.moved(yaw=90):
        m.prism(
            "concrete", [(-0.36, 0), (0.36, 0), (0.36, 0.15), (0.15, 0.38), (-0.15, 0.38), (-0.36, 0.15)], -1.2, 1.2
        )
    m.box("concrete", (0, 0.36, 0), (2.4, 0.52, 0.3), 0.05)
    for yaw in (0, 180):
        with m.moved(yaw=yaw):
            hazard_stripes(m, (0, 0.5, -0.16), (2.2, 0.26), (stripe, "white" if stripe != "yellow" else "black"))


@piece
def blast_wall(m, stripe):
    for x in spread(4, 6):
        m.box(shade("concrete", m.random.uniform(0.88, 1.05)), (x, 0, 0), (1.48, 3.1, 0.4), 0.1)
        m.panel(stripe, (x, 1.9, -0.22), (1.28, 0.45))
    m.box("concrete", (0, 0, 0), (6, 0.4, 1.1), taper=0.95)


@piece
def tank_trap(m):
    for _ in m.around(3):
        m.rod("slate", (0, 0, -0.55), (0, 0.95, 0.5), 0.08)


@piece
def cone(m):
    with m.loose():
        m.box("iron", (0, 0, 0), (0.36, 0.04, 0.36))
        m.round(["orange", "white", "orange"], (0, 0, 0), [(0.04, 0.14), (0.24, 0.1), (0.36, 0.07), (0.54, 0.03)], 7)


@piece
def crate(m, colour):
    m.box(colour, (0, 0, 0), (1, 0.95, 1))
    for _ in m.walls(1, 1, back=True):
        m.panel(shade(colour, 0.6), (0, 0.12, -0.01), (0.76, 0.71))
        m.decal(colour, [(-0.38, 0.12), (-0.24, 0.12), (0.38, 0.83), (0.24, 0.83)], -0.02)


@piece
def crates(m, colour):
    for at, yaw, size in (
        ((-0.65, 0, 0), 4, 1.25),
        ((0.7, 0, 0.1), -8, 1.2),
        ((-0.1, 1.18, 0), 14, 1.1),
        ((1.7, 0, -0.7), 30, 0.7),
    ):
        m.include(crate(colour), at, yaw, size)


@piece
def cases(m, colour):
    """Low enough to shoot over."""
    for at, yaw in (((0, 0, 0), 0), ((0.1, 0, 0.6), 5), ((0.05, 0.36, 0.25), -16)):
        with m.moved(at, yaw):
            m.box(colour, (0, 0, 0), (1.1, 0.36, 0.5), 0.04)
            m.panel("cream", (0, 0.14, -0.26), (0.3, 0.09))
            for x in (-0.36, 0.36):
                m.box("iron", (x, 0, 0), (0.06, 0.37, 0.53))


@piece
def barrels(m, colour):
    """Never red, which is kept for the drums that blow up."""
    for x, z in ((0, 0), (0.66, 0.15), (0.25, 0.66)):
        tone = shade(colour, m.random.uniform(0.8, 1.1))
        m.round([tone, shade(colour, 0.55), tone], (x, 0, z), [(0, 0.3), (0.4, 0.31), (0.5, 0.31), (0.9, 0.3)], 9)


@piece
def tyres(m):
    for x, y, z in ((0, 0, 0), (0.06, 0.26, 0.03), (0.85, 0, -0.3)):
        profile = [(0, 0.36), (0.12, 0.45), (0.26, 0.37), (0.25, 0.22), (0.1, 0.2)]
        m.round(["iron", "iron", "iron", "black"], (x, y, z), profile, 9)


@piece
def pallet(m):
    with m.loose():
        for offset in (-0.5, 0, 0.5):
            m.box("timber", (offset, 0, 0), (0.1, 0.1, 1.1))
        for z in spread(4, 1.2):
            m.box("plank", (0, 0.1, z), (1.2, 0.03, 0.2), vary=0.15)


@piece
def litter(m, colour):
    for _ in range(4):
        with m.moved((m.random.uniform(-1, 1), 0.012, m.random.uniform(-1, 1)), m.random.uniform(0, 180)):
            m.cloth(colour, [(-0.08, 0, -0.1), (0.08, 0, -0.1), (0.08, 0.03, 0.1), (-0.08, 0.01, 0.1)], vary=0.2)


@piece
def drain(m):
    with m.loose():
        m.round("iron", (0, 0, 0), [(0, 0.5), (0.012, 0.48)], 12)
        for z in spread(5, 0.7):
            m.box("steel", (0, 0, z), (0.8 - abs(z), 0.02, 0.07))


@piece
def fence(m, length):
    """Wire on posts: men cannot pass, but it hides nothing, so keep it out of the line of fire."""
    for x in np.linspace(-length / 2, length / 2, int(length / 3) + 1):
        m.line("steel", [(x, 0, 0), (x, 2.4, 0), (x, 2.8, -0.3)], 0.055, 4)
    for y, z in ((0.2, 0), (2.3, 0), (2.55, -0.12), (2.8, -0.3)):
        m.rod("steel", (-length / 2, y, z), (length / 2, y, z), 0.025, 3)
    for x in spread((length - 2) / 0.6, length - 2):
        for lean in (-1, 1):
            m.cloth(
                "grey", [(x - lean, 0.2, 0), (x - lean + 0.035, 0.2, 0), (x + lean + 0.035, 2.3, 0), (x + lean, 2.3, 0)]
            )


@piece
def sign(m, text, colour, ink="white"):
    width = len(text) * 0.32 + 0.4
    for side in (-1, 1):
        m.rod("steel", (side * width * 0.35, 0, 0.06), (side * width * 0.35, 2.3, 0.06), 0.045)
    with m.loose():
        m.box(ink, (0, 1.6, 0), (width + 0.1, 0.8, 0.05))
    m.panel(colour, (0, 1.65, -0.04), (width, 0.7))
    lettering(m, ink, text, (0, 1.8, -0.055), 0.4)


@piece
def flag(m, colour, height=8):
    m.rod("silver", (0, 0, 0), (0, height, 0), 0.06, 5)
    edge = [(x, height - 0.1 - 0.12 * x, 0.22 * np.sin(x * 3)) for x in np.linspace(0, 2.2, 6)]
    for (x0, y0, z0), (x1, y1, z1) in zip(edge, edge[1:]):
        m.cloth(colour, [(x0, y0, z0), (x1, y1, z1), (x1, y1 - 1.25, z1), (x0, y0 - 1.25, z0)])


@piece
def power_pole(m):
    """Its wires reach the next pole, 16 m along +x."""
    m.rod("bark", (0, 0, 0), (0, 8, 0), 0.14, 5)
    m.rod("bark", (0, 7.3, -1), (0, 7.3, 1), 0.08)
    for z in (-0.85, 0.85):
        m.line("iron", [(16 * t, 7.45 - 3.6 * t * (1 - t), z) for t in np.linspace(0, 1, 6)], 0.025)


@piece
def floodlight(m, height, beam=None):
    """`beam` is the colour of its light, when it is on."""
    m.box("yellow", (0, 0, 0), (1.1, 0.7, 0.8), 0.08)
    m.rod("steel", (0, 0.7, 0), (0, height, 0), 0.09, 5)
    with m.moved((0, height, 0), pitch=-20), m.loose():
        for x in (-0.42, 0.42):
            m.box("iron", (x, -0.1, 0), (0.74, 0.56, 0.3))
            m.panel(glow(beam) if beam else "cream", (x, -0.04, -0.17), (0.62, 0.44))
    if beam:
        m.light((0, min(height - 1, 5), -4), f"#{beam}", 2.0, 17)
        m.halo((0, height + 0.1, -0.6), 4.5, f"#{beam}90")


@piece
def mast(m, height, colour="red"):
    for index, (low, high) in enumerate(((0, 0.34), (0.34, 0.67), (0.67, 1))):
        truss(
            m,
            "white" if index % 2 else colour,
            (0, height * low, 0),
            (0, height * high, 0),
            2.2 - 1.8 * low,
            2.2 - 1.8 * high,
            3,
        )
    m.rod("silver", (0, height, 0), (0, height + 3, 0), 0.06)
    m.rod("white", (0.5, height * 0.8, -0.4), (0.6, height * 0.8, -0.9), 0.8, 8)


@piece
def watchtower(m, legs, walls, roof):
    truss(m, legs, (0, 0, 0), (0, 6, 0), 3.4, 2.4, 3, 0.08)
    ladder(m, legs, (0, 0, -1.75), 6)
    m.box(legs, (0, 6, 0), (3.6, 0.2, 3.6))
    m.box(walls, (0, 6.2, 0), (3.1, 1.05, 3.1), taper=1.06)
    for width in m.walls(3.3, 3.3):
        ribs(m, walls, width - 0.2, 6.25, 0.95)
    for x, z in corners(1.45, 1.45):
        m.rod(legs, (x, 7.2, z), (x, 8.6, z), 0.08)
    m.roof(roof, (0, 8.6, 0), (4.3, 1.0, 4.3), 2.0)


@piece
def tent(m, colour, emblem=None):
    m.prism(colour, [(-2.5, 0), (2.5, 0), (2.25, 1.9), (0, 3.2), (-2.25, 1.9)], -3, 3)
    for z in (-3, -1, 1, 3):
        m.line(
            shade(colour, 0.65), [(-2.52, 0, z), (-2.27, 1.92, z), (0, 3.23, z), (2.27, 1.92, z), (2.52, 0, z)], 0.06
        )
        for side in (-1, 1):
            m.rod("cream", (side * 2.25, 1.9, z), (side * 3.5, 0, z), 0.018, 3)
    m.decal(shade(colour, 0.12), [(-0.9, 0), (0.9, 0), (0.25, 2), (-0.25, 2)], -3.02)
    for side in (-1, 1):
        m.decal(shade(colour, 1.2), [(side * 0.9, 0), (side * 1.3, 0.7), (side * 0.25, 2)], -3.05)
        with m.moved(yaw=90 * side):
            for x in (-2, 0, 2):
                m.panel(shade(colour, 0.3), (x, 1.0, -2.42), (0.9, 0.55))
    if emblem:
        for size in ((0.7, 0.22), (0.22, 0.7)):
            m.panel(emblem, (0, 2.5 - size[1] / 2, -3.03), size)


@piece
def container(m, colour):
    m.box(colour, (0, 0, 0), (6, 2.6, 2.44))
    for width in m.walls(6, 2.44, back=True):
        ribs(m, colour, width - 0.4, 0.2, 2.2, 0.46)
        m.panel(shade(colour, 0.6), (0, 0, -0.02), (width, 0.14))
        if width > 3:
            m.panel("white", (-1.9, 1.65, -0.03), (1.2, 0.55))
            m.panel(colour, (-1.9, 1.85, -0.045), (0.9, 0.15))


@piece
def cabin(m, colour, trim, lit=False):
    m.box(colour, (0, 0, 0), (6, 2.7, 3), 0.08)
    m.box(trim, (0, 2.6, 0), (6.3, 0.25, 3.3), 0.08)
    m.box("grey", (1.6, 2.85, 0), (1, 0.5, 0.9), 0.06)
    for width in m.walls(6, 3):
        ribs(m, colour, width - 0.3, 0.1, 2.4, 0.7)
        for x in (-1.9, 0) if width > 4 else (0,):
            window(m, x, 1.2, (1.1, 0.8), trim, glow("F0C070", 0.6) if lit else "glass", sill=False)
        if width > 4:
            door(m, 1.9, (0.9, 2), trim, "iron")


def cab(m, colour, front):
    """A lorry's cab and bonnet, ending at x = `front`."""
    with m.moved((front, 0, 0)):
        m.prism(colour, [(-2.7, 0.8), (-1.1, 0.8), (-1.1, 1.8), (-1.35, 2.6), (-2.7, 2.6)], -1.1, 1.1)
        m.box(colour, (-0.65, 0.85, 0), (1.3, 0.95, 1.7), 0.15)
        m.box("iron", (0, 0.6, 0), (0.25, 0.25, 2.3))
        for side in (-1, 1):
            m.prism(
                shade(colour, 0.7), [(-1.6, 0.9), (-0.1, 0.9), (-0.4, 1.28), (-1.3, 1.28)], side * 0.85, side * 1.22
            )
            m.cloth("glass", [(x, y, side * 1.12) for x, y in ((-2.4, 1.8), (-1.3, 1.8), (-1.48, 2.42), (-2.4, 2.42))])
        m.cloth("glass", [(-1.1, 1.87, -0.95), (-1.1, 1.87, 0.95), (-1.29, 2.48, 0.95), (-1.29, 2.48, -0.95)])
        with m.moved(yaw=-90):
            m.panel("iron", (0, 0.95, -0.02), (0.8, 0.65))
            for x in (-0.58, 0.58):
                m.disc("cream", (x, 1.35, -0.03), 0.14, 8)


@piece
def truck(m, colour, load):
    """`load` is the colour of its canvas, or "tank"."""
    m.box("iron", (0, 0.3, 0), (6.4, 0.7, 1.5))
    wheels(m, (-2.4, -1.2, 2.55), 1.2, 0.55, colour)
    cab(m, colour, 3.4)
    if load == "tank":
        m.rod("silver", (-3.5, 2, 0), (0.6, 2, 0), 1.08, 12)
        for x in (-2.7, -0.3):
            m.rod(colour, (x - 0.15, 2, 0), (x + 0.15, 2, 0), 1.11, 12)
        return
    m.box(colour, (-1.45, 1.1, 0), (4.1, 0.7, 2.4))
    hoop = [(-1.17, 1.8), (-1.17, 2.7), (-0.7, 3.15), (0.7, 3.15), (1.17, 2.7), (1.17, 1.8)]
    with m.moved(yaw=90):
        m.prism(load, hoop, -3.45, 0.55)
        m.panel(shade(load, 0.15), (0, 1.85, -3.47), (1.7, 1))
        for z in (-3.4, -2.1, -0.8, 0.5):
            m.line(shade(load, 0.65), [(x, y, z) for x, y in hoop], 0.04)


@piece
def car(m, colour):
    m.prism(colour, [(-2, 0.28), (2, 0.28), (2.02, 0.72), (1.0, 0.9), (-1.9, 0.9), (-2.05, 0.7)], -0.85, 0.85)
    m.prism("glass", [(-1.6, 0.9), (0.9, 0.9), (0.35, 1.38), (-1.15, 1.38)], -0.74, 0.74)
    m.box(colour, (-0.4, 1.36, 0), (1.65, 0.08, 1.54), 0.04)
    wheels(m, (-1.25, 1.25), 0.9, 0.34, "silver")
    for z in (-0.75, 0.75):
        for foot, head in ((-1.6, -1.15), (-0.35, -0.35), (0.9, 0.35)):
            m.rod(colour, (foot, 0.88, z), (head, 1.38, z), 0.06)
        m.box("cream", (2, 0.56, z * 0.8), (0.08, 0.14, 0.32))
        m.box("red", (-2.03, 0.58, z * 0.8), (0.08, 0.14, 0.32))
    for x in (-2.05, 2.05):
        m.box("grey", (x, 0.3, 0), (0.14, 0.16, 1.76))


@piece
def fire_barrel(m):
    m.round(["rust", "iron", "rust", glow("orange")], (0, 0, 0), [(0, 0.3), (0.4, 0.31), (0.5, 0.31), (0.85, 0.3)], 9)
    m.effect("fire", (0, 0.8, 0), scale=0.7)
    m.light((0, 1.6, 0), "#FF9440", 1.8, 8)


@piece
def warehouse(m, width, colour, trim, text):
    height, depth = 7, 14
    m.prism(
        colour, [(-width / 2, 0), (width / 2, 0), (width / 2, height), (0, height + 2.4), (-width / 2, height)], -7, 7
    )
    for side in (-1, 1):
        eave = side * (width / 2 + 0.5)
        m.prism(trim, [(0, height + 2.4), (eave, height - 0.15), (eave, height + 0.2), (0, height + 2.75)], -7.4, 7.4)
    for across in m.walls(width, depth):
        ribs(m, colour, across, 1, height - 1, 0.9)
        m.panel("concrete", (0, 0, -0.03), (across, 1))
        for x in spread(across / 6.5, across):
            door(m, x, (3.6, 3.9), trim, "yellow")
            window(m, x, 5, (3.6, 0.9), "silver", sill=False)
    lettering(m, "white", text, (0, 6.8, -7.05), 1.4)


@piece
def tower_block(m, width, storeys, colour, lit=False):
    """For the skyline."""
    height = storeys * 3.4
    with m.loose():
        m.box(colour, (0, 0, 0), (width, height, width))
        m.box(shade(colour, 0.7), (width / 6, height, 0), (width / 3, 2.5, width / 3))
    for _ in m.walls(width, width):
        for y in np.arange(4.5, height - 1, 3.4):
            m.panel(shade(colour, 0.5), (0, y, -0.1), (width - 2, 1.5))
            if lit and m.random.random() < 0.5:
                m.panel(glow("E8D890", 0.6), (m.random.choice(spread(4, width - 2)), y, -0.2), (1.8, 1.5))


@piece
def chimney(m, height, colour, band):
    profile = [(height * t, 1.9 - 0.8 * t) for t in (0, 0.72, 0.8, 0.88, 0.95, 1)]
    m.round([colour, band, colour, band, "iron"], (0, 0, 0), profile, 10)
    m.effect("smoke_column", (0, height, 0), scale=1.8, tint="#8A8280")


@piece
def footbridge(m, span, colour):
    """Overhead, with nobody on it."""
    for side in (-1, 1):
        truss(m, colour, (side * span / 2, 0, 0), (side * span / 2, 7, 0), 1.6, bays=4)
    truss(m, colour, (-span / 2 - 1, 7.8, 0), (span / 2 + 1, 7.8, 0), 1.6, bays=int(span / 2.2))
    m.box(shade(colour, 0.7), (0, 6.9, 0), (span + 2, 0.2, 1.7))


@piece
def handrail(m, length, colour):
    railing(m, colour, [(-length / 2, 0, 0), (length / 2, 0, 0)])
