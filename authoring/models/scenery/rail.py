"""The rail yard: brick and iron."""

from . import details
from .details import corners, ladder, lettering, masonry, ribs, spread, wheels, window
from .paints import LAMP, glow, shade
from .piece import piece

WARM_GLASS = glow("F2B868", 0.45)


@piece
def track(m, length):
    """Along x, and low enough to run over."""
    for x in spread(length / 0.75, length):
        m.floor("5C4634", (x, 0.012, 0), (0.28, 2.3), vary=0.25)
    with m.loose():
        for z in (-0.72, 0.72):
            m.box("6A4A3C", (0, 0, z), (length, 0.1, 0.09), top="silver")


def underframe(m, length):
    m.box("iron", (0, 0.85, 0), (length, 0.3, 2.6))
    m.box("black", (0, 0.15, 0), (length - 0.3, 0.75, 1.5))
    wheels(m, [side * (length / 2 - inset) for side in (-1, 1) for inset in (1.2, 2.4)], 0.95, 0.46, "rust")
    for x, z in corners(length / 2 + 0.15, 0.85):
        m.box("black", (x, 0.82, z), (0.4, 0.3, 0.3))


@piece
def boxcar(m, colour):
    underframe(m, 9)
    m.box(colour, (0, 1.15, 0), (9, 2.5, 2.7))
    with m.moved(yaw=90):
        m.prism("grey", [(-1.45, 3.65), (1.45, 3.65), (0.7, 4.05), (-0.7, 4.05)], -4.6, 4.6)
    for across in m.walls(9, 2.7, back=True):
        ribs(m, colour, across, 1.2, 2.4, 0.6)
        if across > 3:
            m.box(shade(colour, 0.7), (0, 1.2, 0), (2.3, 2.3, 0.14))
            for side in (-1, 1):
                m.rod("iron", (side * 1.3, 3.55, 0), (side * 4.4, 1.25, 0), 0.06)
            lettering(m, "cream", "47", (0, 2.3, -0.09), 0.6)


@piece
def tank_wagon(m, colour):
    underframe(m, 9)
    with m.moved((0, 2.45, 0), roll=90):
        profile = [(-4.4, 0.6), (-4, 1.3), (-0.5, 1.3), (0.5, 1.3), (4, 1.3), (4.4, 0.6)]
        m.round([colour, colour, "ochre", colour], (0, 0, 0), profile, 12)
    m.round("iron", (0, 3.6, 0), [(0, 0.5), (0.5, 0.45)], 8)
    ladder(m, "iron", (1.2, 1, -1.38), 2.8)


@piece
def coal_wagon(m):
    underframe(m, 8)
    m.box("rust", (0, 1.15, 0), (7.4, 1.9, 2.4), taper=1.08)
    for x in spread(6, 7.6):
        m.box(shade("rust", 0.6), (x, 1.15, 0), (0.14, 1.9, 2.7))
    for x in (-2.2, 0, 2.2):
        m.lump("black", (x, 3, 0), (1.6, 0.7, 1.1), vary=0.4)


@piece
def locomotive(m):
    underframe(m, 11)
    m.box("green", (1.2, 1.15, 0), (7.6, 2.3, 2), 0.3)
    m.box("green", (-3.8, 1.15, 0), (2.8, 3, 2.7), 0.15)
    m.box("cream", (-3.8, 4.1, 0), (3.1, 0.25, 2.9), 0.1)
    m.round("black", (2.8, 3.4, 0), [(0, 0.3), (0.7, 0.36)], 8)
    m.effect("smoke_column", (2.8, 4.1, 0), scale=0.6, tint="#B8A8A0")
    for _ in m.walls(2.8, 2.7, (-3.8, 0, 0), back=True):
        window(m, 0, 2.9, (1.9, 0.8), "cream", WARM_GLASS, sill=False)
    for across in m.walls(7.6, 2, (1.2, 0, 0), back=True):
        m.panel("yellow", (0, 1.6, -0.02), (across - 0.6, 0.3))
        ribs(m, shade("green", 0.5), across * 0.6, 2.2, 0.8, 0.3)
    with m.moved((5.55, 0, 0), -90):
        details.hazard_stripes(m, (0, 0.35, 0), (2.6, 0.8))
        m.disc(LAMP, (0, 3, 0.5), 0.25)
        m.halo((0, 3, 0), 2)
    for z in (-1.25, 1.25):
        details.railing(m, "yellow", [(-2.3, 1.15, z), (5.3, 1.15, z)], 0.9)


@piece
def engine_shed(m, bays):
    for x in spread(bays, bays * 8):
        m.prism("brick", [(x - 4, 0), (x + 4, 0), (x + 4, 7.5), (x, 10), (x - 4, 7.5)], -8, 8, top="slate")
        with m.moved((x, 0, -8)):
            masonry(m, "brick", 7.4, 0.3, 7, 40)
            m.line("cream", [(-4.1, 7.5, -0.1), (0, 10.1, -0.1), (4.1, 7.5, -0.1)], 0.19, 4)
            m.panel("cream", (0, 0, -0.05), (5.2, 6.4), arched=True)
            m.panel("4A3430", (0, 0, -0.08), (4.6, 6.1), arched=True)
            m.disc("cream", (0, 8, -0.05), 0.8)
            m.disc(WARM_GLASS, (0, 8, -0.08), 0.6)
            for side in (-1, 1):
                m.box(shade("brick", 0.8), (side * 3.75, 0, -0.15), (0.5, 7.4, 0.4))


@piece
def goods_store(m, storeys):
    height = storeys * 3.3 + 0.6
    m.box("brick", (0, 0, 0), (14, height, 8))
    m.roof("slate", (0, height, 0), (14.8, 2.4, 8.8), 1.5)
    for across in m.walls(14, 8):
        masonry(m, "brick", across, 0.3, height - 0.5, across * 3)
        for storey in range(storeys):
            m.panel("cream", (0, storey * 3.3 + 3.4, -0.03), (across, 0.2))
            for x in spread(across / 2.6, across):
                window(
                    m,
                    x,
                    storey * 3.3 + 1,
                    (1.2, 1.9),
                    "cream",
                    m.random.choice(("glass", "glass", WARM_GLASS)),
                    arched=True,
                    sill=False,
                )


@piece
def signal_box(m):
    details.perch(m, 3, "stone", "timber", "iron")
    m.box("brick", details.DECK_MIDDLE, (details.DECK_WIDTH, 2.7, details.DECK_DEPTH))
    masonry(m, "brick", 7, 0.2, 2.4, 24)
    details.door(m, 0, (1.6, 2.1), "green", "cream", arched=True)
    for x in (-2.3, 2.3):
        window(m, x, 1, (0.9, 1.2), "cream", WARM_GLASS, arched=True)
    details.screen(m, "cream")
    m.roof("slate", (0, 5.9, details.SCREEN_MIDDLE), (5.2, 1.4, 3.6), 1.2)


@piece
def water_tower(m):
    details.truss(m, "iron", (0, 0, 0), (0, 8.5, 0), 4.6, 3.2, 3, 0.09)
    profile = [(0, 2.7), (0.8, 2.7), (1, 2.7), (2.8, 2.7), (3, 2.7), (3.8, 2.7), (3.8, 3), (5.4, 0.1)]
    m.round(["timber", "iron", "timber", "iron", "timber", "slate"], (0, 8.5, 0), profile, 14, vary=0.1)
    m.line("iron", [(2, 8.8, 0), (4.4, 7.6, 0), (4.4, 6.6, 0)], 0.18, 6)
    ladder(m, "iron", (0, 0, -2.75), 12)


@piece
def signal(m):
    m.rod("white", (0, 0, 0), (0, 6, 0), 0.09)
    with m.moved((0, 5.4, -0.1), roll=20), m.loose():
        m.box("red", (0.6, 0, 0), (1.6, 0.3, 0.05))
        m.panel("white", (1, 0, -0.04), (0.2, 0.3))
    m.disc("black", (0, 4.6, -0.1), 0.28)
    m.disc(glow("FF4830"), (0, 4.6, -0.13), 0.16)
    m.halo((0, 4.6, -0.3), 1.3, "#FF5030A0")


@piece
def buffer_stop(m):
    for z in (-0.72, 0.72):
        m.line("iron", [(-0.9, 0, z), (0, 0.85, z), (0, 0, z)], 0.08, 4)
    with m.moved(yaw=-90):
        m.box("white", (0, 0.6, 0), (2.3, 0.36, 0.25))
        details.hazard_stripes(m, (0, 0.62, -0.14), (2.2, 0.3), ("red", "white"))


@piece
def sleepers(m):
    for layer in range(3):
        with m.moved((0, layer * 0.17, 0), 90 * layer + m.random.uniform(-5, 5)):
            for z in spread(4 - layer, 1.6):
                m.box("bark", (0, 0, z), (2, 0.17, 0.27), vary=0.2)
