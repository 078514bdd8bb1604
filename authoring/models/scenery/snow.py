"""The snow base: white and signal orange."""

import numpy as np

from . import details, yard
from .details import door, hazard_stripes, lettering, ribs, spread, truss, window
from .paints import LAMP, shade
from .piece import piece

BUNKER = "8E98A4"


def snow_cap(m, at, width, depth):
    with m.loose():
        m.box("snow", at, (width + 0.3, 0.4, depth + 0.3), 0.2)
    for x in spread(width / 0.7, width):
        top = (at[0] + x, at[1], at[2] - depth / 2 - 0.12)
        m.rod("D4E8F8", top, (top[0], top[1] - m.random.uniform(0.15, 0.6), top[2]), 0.07, 3, 0.005)


def vault(m, colour, radius, height, depth):
    """A half-round hall, with snow lying along its top."""
    arch = [(radius * np.cos(a), height * np.sin(a)) for a in np.linspace(0, np.pi, 11)]
    m.prism(colour, arch, -depth / 2, depth / 2, top="snow")
    for z in np.linspace(-depth / 2, depth / 2, 4):
        m.line("orange" if z == -depth / 2 else "steel", [(x, y, z) for x, y in arch], radius * 0.028, 4)


@piece
def hut(m):
    vault(m, "steel", 3.2, 3.6, 9)
    with m.moved((0, 0, -4.5)):
        door(m, 0, (1.2, 2.1), "orange", "white")
        for x in (-1.8, 1.8):
            window(m, x, 1.1, (0.8, 0.7), "white", LAMP)
    m.rod("iron", (1.4, 3, 0), (1.4, 4.8, 0), 0.12, 6)
    m.effect("smoke_column", (1.4, 4.8, 0), scale=0.4, tint="#C8CCD4")


@piece
def hangar(m):
    vault(m, BUNKER, 11, 9.5, 18)
    with m.moved((0, 0, -9)):
        m.panel("steel", (0, 0, -0.05), (13, 5.6))
        ribs(m, BUNKER, 13, 0, 5.6, 0.8)
        m.panel("iron", (0, 0, -0.08), (4, 5.6))
        hazard_stripes(m, (0, 5.6, -0.08), (13, 0.6), ("orange", "white"))
        lettering(m, "white", "02", (0, 6.7, -0.06), 1.8)


@piece
def bunker(m, width):
    m.box(BUNKER, (0, 0, 0), (width, 3.2, 6), 0.3, 0.88)
    m.box(BUNKER, (0, 2.8, 0), (width - 0.2, 0.55, 5.9), 0.12)
    snow_cap(m, (0, 3.3, 0), width - 0.2, 5.9)
    for across in m.walls(width * 0.95, 5.7):
        m.box("black", (0, 1.7, 0.05), (across * 0.55, 0.4, 0.2))
        m.box("orange", (0, 0.9, 0), (across - 0.5, 0.35, 0.2))


@piece
def lookout(m):
    details.perch(m, 3, "snow", "steel", "orange")
    m.box(BUNKER, details.DECK_MIDDLE, (details.DECK_WIDTH, 2.7, details.DECK_DEPTH), 0.1)
    door(m, -1.8, (1.3, 2), "orange", "steel")
    lettering(m, "white", "03", (1.2, 1, -0.04), 1)
    details.screen(m, "silver", 2.7)
    m.box("orange", (0, 5.5, details.SCREEN_MIDDLE), (4, 0.4, 2.2))
    snow_cap(m, (0, 5.9, details.SCREEN_MIDDLE), 4, 2.2)
    m.rod("iron", (1.4, 6, 4.6), (1.4, 9.5, 4.6), 0.04)


@piece
def radome(m):
    m.round(
        [BUNKER, "orange", BUNKER, "iron"], (0, 0, 0), [(0, 5), (4.2, 4.7), (5.3, 4.65), (6.5, 4.6), (6.8, 5.5)], 12
    )
    with m.loose():
        m.lump("E4EAF0", (0, 10.4, 0), (5.6, 5.6, 5.6), 12, 9, 0.012, 0.1)
    rim = [(5.3 * np.sin(a), 6.8, 5.3 * np.cos(a)) for a in np.linspace(1.5, 4.8, 8)]
    details.railing(m, "orange", rim)
    with m.moved((0, 0, -4.8)):
        door(m, 0, (2, 2.6), "orange", "iron")


@piece
def dish(m):
    m.box(BUNKER, (0, 0, 0), (4, 3, 4), 0.2, top="snow")
    truss(m, "orange", (0, 3, 0), (0, 8, 0), 3, 1.2, 3, 0.1)
    with m.moved((0, 8.5, 0), pitch=-55), m.loose():
        bowl = [(-0.6, 0.7), (0.2, 3), (1.5, 5), (1.55, 4.6), (0.5, 2.8), (0, 0.2)]
        m.round(["silver", "silver", "orange", "white"], (0, 0, 0), bowl, 14, vary=0.06)
        for _ in m.around(3):
            m.rod("steel", (0, 1.4, 4.4), (0, 4.6, 0), 0.07)
        m.round("orange", (0, 4.3, 0), [(0, 0.3), (0.7, 0.3)], 6)


@piece
def snowcat(m):
    for z in (-1.3, 0.6):
        m.prism("black", [(-2, 0), (2, 0), (2.5, 0.55), (2.2, 0.9), (-2.2, 0.9), (-2.5, 0.55)], z, z + 0.7)
    details.wheels(m, spread(5, 4.4), 1.32, 0.34, "silver")
    m.box("orange", (0, 0.7, 0), (4.4, 1, 2.2), 0.12)
    m.prism("orange", [(-2.1, 1.7), (1.7, 1.7), (1.2, 2.7), (-2.1, 2.7)], -1.05, 1.05)
    for z in (-1.07, 1.07):
        for left in (-1.8, -0.8, 0.2):
            m.cloth("glass", [(left, 1.85, z), (left + 0.85, 1.85, z), (left + 0.85, 2.5, z), (left, 2.5, z)])
    m.cloth("glass", [(1.66, 1.85, -0.9), (1.66, 1.85, 0.9), (1.3, 2.55, 0.9), (1.3, 2.55, -0.9)])
    m.box("snow", (-0.45, 2.7, 0), (3.2, 0.2, 2), 0.12)
    m.prism("steel", [(2.8, 0), (3.3, 0), (2.9, 0.5), (2.8, 1.1)], -1.6, 1.6)


@piece
def fuel_tank(m):
    for x in (-1.8, 1.8):
        m.box(BUNKER, (x, 0, 0), (0.5, 1, 2.2))
    m.box(shade(BUNKER, 0.5), (0, 0, 0), (4, 0.9, 0.6))
    with m.moved((0, 1.9, 0), roll=90):
        m.round("orange", (0, 0, 0), [(-3.1, 0.6), (-2.7, 1.3), (2.7, 1.3), (3.1, 0.6)], 12, top="snow")


@piece
def stores(m):
    m.include(yard.cases("olive"))
    with m.loose():
        m.lump("snow", (0.05, 0.73, 0.25), (0.6, 0.09, 0.28), vary=0)


@piece
def marker_pole(m):
    for index in range(4):
        m.rod(("orange", "white")[index % 2], (0, index * 0.25, 0), (0, index * 0.25 + 0.25, 0), 0.03)
