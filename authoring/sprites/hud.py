"""What is drawn over a battle: controls, crosshairs, warnings, marks and kill badges."""

import random

from emblems import DULL, faceted_star, icon, put, wings
from glyphs import CROSS, SHIELD, at, glyph
from kit import edge_shade, glow
from svg import *

KILL_BADGES = [
    ("KILL", "#93A3B5", SLATE),
    ("DOUBLE KILL", BRONZE, "#4A2A18"),
    ("TRIPLE KILL", SILVER, "#1E4A78"),
    ("FOUR DOWN", CYAN, "#12404E"),
    ("FIVE DOWN", GOLD, "#6A3E0A"),
    ("ONSLAUGHT", GOLD, "#5A2496"),
    ("RELENTLESS", GOLD, "#A01E18"),
]


def control_backing(size, edge=TEXT, opacity=0.55):
    middle = size / 2
    well = circle(
        middle, middle, middle - 3, radial((0.5, INK, 0.66), (1, INK, 0.86)), stroke=BLACK, width=5, stroke_opacity=0.22
    )
    return well + ring(middle, middle, middle - 4, edge, 2.5, opacity=opacity)


def controls():
    yield Sprite("hud/button", 96, 96, control_backing(96))
    yield Sprite("hud/button_ring", 96, 96, ring(48, 48, 43.5, width=7))
    core = circle(80, 80, 60, radial((0.3, AMBER, 0.12), (1, AMBER, 0.5)), stroke=AMBER, width=4)
    notches = around(line("M80 7 V14", AMBER, 4), 4, 80)
    yield Sprite(
        "hud/button_fire", 160, 160, control_backing(160) + core + notches + shadowed(glyph("fire", 80, 80, 88))
    )
    for name in ("reload", "special", "crouch", "left", "right"):
        yield Sprite(f"hud/button_{name}", 96, 96, control_backing(96) + shadowed(glyph(name, 48, 48, 56)))
    yield Sprite("hud/button_swap", 56, 56, control_backing(56, CYAN, 0.8) + glyph("swap", 28, 28, 32))
    yield Sprite("hud/button_pause", 56, 56, control_backing(56) + glyph("pause", 28, 28, 32))
    yield Sprite("hud/select_normal", 96, 96, ring(48, 48, 44, CYAN, 3))
    yield Sprite("hud/select_special", 128, 128, glowing(ring(64, 64, 44, AMBER, 4), AMBER, 6))
    yield Sprite("hud/cooldown", 96, 96, circle(48, 48, 43, INK, opacity=0.72) + ring(48, 48, 44, CYAN, 4))
    yield Sprite("hud/combo_ring", 96, 96, ring(48, 48, 43, AMBER, 7))
    yield Sprite("hud/combo_dial", 96, 96, control_backing(96, AMBER, 0.25) + text("COMBO", 48, 73, 15, AMBER))
    yield Sprite("hud/aim_pad", 144, 144, aim_pad())


def aim_pad():
    arrows = around(line("M63 27 L72 18 L81 27", TEXT, 3.5), 4, 72)
    well = circle(72, 72, 68, INK, opacity=0.2) + ring(72, 72, 68, TEXT, 2, opacity=0.35)
    return well + faded(shadowed(arrows + glyph("aim", 72, 72, 48)), 0.65)


def scope():
    surround = path("M-1 -1 H721 V721 H-1Z M360 16 A344 344 0 1 0 360.01 16Z", BLACK, fill_rule="evenodd")
    lens = circle(360, 360, 346, radial((0.6, "#0A2030", 0), (0.88, "#06121C", 0.3), (0.97, BLACK, 0.85), (1, BLACK)))
    post = path("M356 16 H364 V190 L360 204 L356 190Z", BLACK) + line("M360 200 V348", BLACK, 1.6)
    post += "".join(
        line(f"M{360 - w} {360 - d} h{2 * w}", BLACK, 1.6) for d, w in ((32, 4), (64, 8), (96, 4), (128, 8))
    )
    dial = around(line("M360 28 V37", CYAN, 1.5, opacity=0.45), 72, 360) + ring(360, 360, 343, "#2A3644", 5)
    return lens + around(post, 4, 360) + surround + dial + glowing(circle(360, 360, 2.6, "#FF5040"), RED, 2)


def crosshairs():
    def sharp(drawing):
        return shadowed(drawing, 0.9, 0.7, 0)

    arc = line("M21 12.9 A22 22 0 0 1 43 12.9", width=2.5) + line("M32 4 V16", width=2.5)
    yield Sprite("hud/crosshair_idle", 64, 64, sharp(around(arc, 4) + circle(32, 32, 2.2)))
    yield Sprite("hud/crosshair_arm_h", 20, 6, rect(0, 0.5, 20, 5, BLACK, 1, opacity=0.5) + rect(1, 1.5, 18, 3))
    yield Sprite("hud/crosshair_arm_v", 6, 20, rect(0.5, 0, 5, 20, BLACK, 1, opacity=0.5) + rect(1.5, 1, 3, 18))
    yield Sprite("hud/crosshair_dot", 8, 8, circle(4, 4, 3.5, BLACK, opacity=0.5) + circle(4, 4, 2.3))
    yield Sprite("hud/crosshair_grenade", 96, 96, sharp(ring(48, 48, 41, width=6)))
    ladder = line("M50 70 L64 62 L78 70 M54 82 H74 M58 94 H70", width=2.5)
    yield Sprite(
        "hud/crosshair_rocket", 128, 128, sharp(around(line("M8 36 V20 L20 8 H36", width=3.5), 4, 64) + ladder)
    )
    yield Sprite("hud/scope", 720, 720, scope())
    yield Sprite("hud/hit_marker", 64, 64, sharp(around(path("M7 10 L10 7 L24 22.5 L22.5 24Z"), 4)))
    yield Sprite(
        "hud/scan_frame",
        160,
        160,
        sharp(around(line("M6 44 V18 L18 6 H44", width=4) + line("M80 4 V16", width=2), 4, 80)),
    )


def claw(seed):
    """Torn gashes that run from the upper left to the lower right."""
    chance = random.Random(seed)
    gashes = ""
    for offset, reach in ((-66, 112), (-22, 146), (24, 150), (68, 108)):
        left, right = [], []
        for step in range(25):
            along = step / 12 - 1
            x, y = 168 + offset - 26 * (1 - along**2), 160 + reach * along
            half = 12 * (1 - along**2)
            left.append((x - half * chance.uniform(0.6, 1.2), y))
            right.append((x + half * chance.uniform(0.6, 1.2), y))
        gashes += path(polygon(left + right[::-1]), linear("#FF5A40", "#7A0808", "#D01E18", to=(1, 0)))
    return turned(glowing(gashes, RED, 6, 0.55), -30 - seed * 9, 160)


def threats():
    arc = path("M8 58 Q44 28 82 24 L96 6 L110 24 Q148 28 184 58 Q96 22 8 58Z", linear("#FF8A70", RED))
    yield Sprite("hud/hit_direction", 192, 64, glowing(arc, "#D01010", 2.5))
    yield Sprite("hud/hurt", 640, 360, edge_shade("#C80E0A", 0.45, 0.95))
    for number in (1, 2):
        yield Sprite(f"hud/claw_{number}", 320, 320, claw(number))
        yield Sprite(f"hud/claw_{number + 2}", 320, 320, mirrored(claw(number), 160))
    for name in ("grenade", "rocket", "axe"):
        yield icon(
            f"hud/warn_{name}",
            circle(50, 50, 46, radial("#8A1410", "#E03428"), stroke=WHITE, width=5) + glyph(name, 50, 49, 62),
        )
    yield icon("hud/warn_pointer", solid("M50 8 L94 86 L50 66 L6 86Z", RED), 40)
    stripes = "".join(f"M{x} 24 l20 -24 h20 l-20 24Z" for x in range(-40, 1280, 40))
    yield Sprite("hud/warn_stripes", 1280, 24, rect(0, 0, 1280, 24, INK, opacity=0.7) + path(stripes, RED))
    pointer = "M5 40 L33 6 H47 L20 40 L47 74 H33Z"
    yield Sprite(
        "hud/edge_arrow", 64, 80, outlined(solid(pointer, RED) + solid("M31 40 L51 15 H61 L42 40 L61 65 H51Z", RED))
    )
    yield Sprite(
        "hud/edge_arrow_bust", 64, 80, outlined(solid(pointer, AMBER) + mirrored(glyph("mode_bust", 45, 40, 32), 45))
    )


def wave_banner():
    def band(colour, opacity):
        return linear((0, colour, 0), (0.3, colour, opacity), (0.7, colour, opacity), (1, colour, 0), to=(1, 0))

    edges = "".join(rect(0, y, 720, 2, band(AMBER, 1)) for y in (0, 110))
    return rect(0, 0, 720, 112, band(INK, 0.85)) + edges + text("WAVE", 360, 34, 26, TEXT)


def marks():
    def token(colour, mark):
        return circle(50, 50, 47, lit(darker(colour, 0.15)), stroke=WHITE, width=5) + mark

    yield icon("hud/eicon2", token("#3FA64A", at(path(CROSS), 50, 50, 1.2)), 40)
    for number, name, colour in ((3, "aim", PURPLE), (4, "grenade", "#E88A1A"), (6, "rocket", RED)):
        yield icon(f"hud/eicon{number}", token(colour, glyph(name, 50, 50, 70)), 40)
    yield icon("hud/scan_target", token(RED, glyph("skull", 50, 50, 68)), 40)
    yield icon("hud/scan_clear", token("#3FA64A", glyph("check", 50, 50, 66)), 40)
    yield icon("hud/objective_on", faceted_star(), 40)
    yield icon("hud/objective_off", faceted_star(DULL), 40)
    yield Sprite(
        "hud/dial", 96, 96, control_backing(96, RED, 1) + around(line("M48 10 V15", TEXT, 2, opacity=0.7), 12, 48)
    )
    yield Sprite(
        "hud/kill_ring",
        192,
        192,
        glowing(ring(96, 96, 74, width=4) + around(path("M96 6 L100 22 H92Z"), 12, 96), WHITE, 4, 0.6),
    )
    yield Sprite("hud/wave_banner", 720, 112, wave_banner())
    streak = linear((0, RED, 0), (0.45, "#C82A1E", 0.75), (1, AMBER, 0.9), to=(1, 0))
    yield Sprite(
        "hud/combo", 200, 64, path("M14 10 H198 L184 54 H0Z M44 3 H200 L199 6 H43Z M20 58 H183 L182 61 H19Z", streak)
    )


def kill_badge(caption, metal, field, feathers, mark="skull"):
    shield = at(
        solid(SHIELD, metal) + at(path(SHIELD, linear(lighter(field, 0.15), darker(field, 0.4))), 32, 32, 0.82),
        50,
        52,
        1.65,
    )
    emblem = wings(metal, feathers) + shield + shadowed(glyph(mark, 50, 49, 52, linear(WHITE, lighter(metal, 0.5))))
    words = text(caption, 100, 138, 26, linear(WHITE, lighter(metal, 0.25)), 3)
    return glow(100, 62, 62, metal, 0.6) + outlined(put(emblem, 100, 58)) + words


def sprites():
    for group in (controls, crosshairs, threats, marks):
        yield from group()
    for kills, (caption, metal, field) in enumerate(KILL_BADGES, 1):
        yield Sprite(f"battleUI/hitDead_{kills}", 200, 150, kill_badge(caption, metal, field, min(4, kills // 2 + 1)))
    yield Sprite("battleUI/hitHead_1", 200, 150, kill_badge("HEADSHOT", GOLD, "#B0241C", 3, "headshot"))
