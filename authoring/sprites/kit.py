"""The interface kit: panels, buttons, bars, switches and soft lights."""

from glyphs import TICK
from svg import *

ACCENTS = {"amber": AMBER, "cyan": CYAN, "red": RED, "green": GREEN}
EDGE = "#3A4A5D"


def plate(w, h, cut, fill, edge=EDGE, edge_width=2, **style):
    inset = edge_width / 2
    return path(
        cut_box(inset, inset, w - edge_width, h - edge_width, cut), fill, stroke=edge, width=edge_width, **style
    )


def corner_marks(w, h, cut, colour, reach=5, width=3):
    i = width / 2
    upper = f"M{i} {cut + reach} V{cut + i} L{cut + i} {i} H{cut + reach}"
    lower = f"M{w - i} {h - cut - reach} V{h - cut - i} L{w - cut - i} {h - i} H{w - cut - reach}"
    return line(upper + lower, colour, width, stroke_linecap="butt")


def button(colour, w=96, h=64):
    """A face raised on a darker lip."""
    face = cut_box(1.5, 1.5, w - 3, h - 8, 12)
    lip = path(cut_box(0.75, 0.75, w - 1.5, h - 1.5, 12.5), darker(colour, 0.5), stroke=darker(colour, 0.8), width=1.5)
    shading = linear((0, lighter(colour, 0.22)), (0.5, colour), (1, darker(colour, 0.14)))
    rim = linear((0, lighter(colour, 0.6)), (0.4, lighter(colour, 0.2)), (1, colour))
    return lip + path(face, shading) + clipped(line(face, rim, 3.5), face)


def panels():
    yield Sprite(
        "ui/panel",
        96,
        96,
        plate(96, 96, 16, linear("#1C2530", INK)) + corner_marks(96, 96, 16, CYAN, 7),
        24,
    )
    yield Sprite("ui/panel_light", 64, 64, plate(64, 64, 10, linear("#2B3847", SLATE), edge_width=1.5), 16)
    yield Sprite("ui/panel_inset", 48, 48, plate(48, 48, 7, "#0C1016", "#26313F", 1.5, fill_opacity=0.9), 12)
    yield Sprite(
        "ui/panel_glass", 64, 64, plate(64, 64, 10, "#0C1016", TEXT, 1.5, fill_opacity=0.62, stroke_opacity=0.2), 16
    )
    header = path("M0 17 L17 0 H93 L96 3 V64 H0Z", linear("#3A4B60", "#253140")) + rect(0, 61, 96, 3, AMBER)
    yield Sprite("ui/panel_header", 96, 64, header, 24)
    for name in ("amber", "cyan"):
        colour = ACCENTS[name]
        yield Sprite(f"ui/panel_{name}", 64, 64, plate(64, 64, 10, linear(mix(SLATE, colour, 0.22), SLATE), colour), 16)
    yield Sprite("ui/input", 48, 48, plate(48, 48, 7, "#0A0E13", STEEL), 12)
    yield Sprite(
        "ui/speech", 96, 96, plate(96, 96, 16, linear("#1E3040", INK), CYAN) + corner_marks(96, 96, 16, TEXT, 7, 4), 24
    )
    yield Sprite("ui/frame", 64, 64, plate(64, 64, 10, None, WHITE, 3), 16)
    yield Sprite(
        "ui/frame_select", 96, 96, glowing(line(cut_box(5, 5, 86, 86, 11), lighter(AMBER, 0.25), 3.5), AMBER, 2.4), 24
    )
    yield Sprite("ui/cut", 48, 48, path(cut_box(0, 0, 48, 48, 10)), 12)
    yield Sprite("ui/pill", 48, 32, rect(0, 0, 48, 32, r=15), 15)
    ribbon = symmetric(path("M0 8 H36 V56 H0 L14 32Z", darker(AMBER, 0.45)), 80)
    ribbon += path(
        "M30 2 H130 L138 32 L130 62 H30 L22 32Z", linear(lighter(AMBER), AMBER, "#E58A18"), stroke=darker(AMBER, 0.7)
    )
    yield Sprite("ui/ribbon", 160, 64, ribbon, (40, 0, 40, 0))


def buttons():
    for name, colour in {
        **ACCENTS,
        "cyan": "#27A9C6",
        "green": "#48B052",
        "slate": "#3B4B5F",
        "disabled": "#474C54",
    }.items():
        yield Sprite(f"ui/button_{name}", 96, 64, button(colour), 18)
    tab = "M1 63 V13 L13 1 H92 L95 4 V63Z"
    on = path(tab, linear(mix(SLATE, AMBER, 0.12), mix(SLATE, AMBER, 0.42)), stroke=AMBER) + rect(0, 58, 96, 6, AMBER)
    yield Sprite("ui/tab_on", 96, 64, on, 16)
    yield Sprite("ui/tab_off", 96, 64, path(tab, linear(SLATE, "#19212B"), stroke=EDGE), 16)
    for name, colour in ACCENTS.items():
        yield Sprite(
            f"ui/tag_{name}", 48, 28, plate(48, 28, 7, linear(colour, darker(colour, 0.2)), lighter(colour), 1), 10
        )
    yield Sprite("text_item5", 128, 56, button(AMBER, 128, 56) + text("GO", 64, 35, 26, INK))
    yield Sprite("text_item7", 128, 56, button("#474C54", 128, 56) + text("LOCKED", 64, 33, 21, "#B4BCC6"))


def bar(colour):
    return path(
        cut_box(0, 0, 64, 16, 4, 1), linear((0, lighter(colour, 0.45)), (0.35, colour), (1, darker(colour, 0.22)))
    )


def bars():
    track = path(cut_box(0.5, 0.5, 63, 15, 4, 1), "#090C11", stroke=EDGE, width=1, fill_opacity=0.88)
    yield Sprite("ui/bar_back", 64, 16, track, 5)
    yield Sprite("ui/slider_track", 64, 16, track, 5)
    yield Sprite("ui/slider_fill", 64, 16, bar(CYAN), 5)
    for name, colour in {**ACCENTS, "white": WHITE}.items():
        yield Sprite(f"ui/bar_{name}", 64, 16, bar(colour), 5)


def knob(x, y, colour):
    body = shadowed(path(cut_box(x - 17, y - 17, 34, 34, 8), linear(colour, darker(colour, 0.22))), 1, 0.5)
    return body + line(f"M{x - 4} {y - 6} v12 M{x + 4} {y - 6} v12", darker(colour, 0.5), 2)


def switches():
    on = plate(104, 48, 11, darker(CYAN, 0.45), CYAN) + knob(80, 24, TEXT) + text("ON", 33, 31, 20, TEXT)
    yield Sprite("ui/toggle_on", 104, 48, on)
    off = plate(104, 48, 11, "#0C1016") + knob(24, 24, "#8594A6") + text("OFF", 71, 31, 20, "#8594A6")
    yield Sprite("ui/toggle_off", 104, 48, off)
    yield Sprite("ui/check_off", 40, 40, plate(40, 40, 8, "#0C1016", STEEL))
    yield Sprite(
        "ui/check_on", 40, 40, plate(40, 40, 8, darker(CYAN, 0.55), CYAN) + place(line(TICK, TEXT, 9), 5, 4, 0.48)
    )
    yield Sprite("ui/slider_knob", 40, 40, knob(20, 19.5, TEXT))
    yield Sprite("ui/red_point", 24, 24, circle(12, 12, 10, ball("#FF4034"), stroke=WHITE))
    yield Sprite("ui/dot_on", 20, 20, path(regular(10, 10, 9, 4), lit(AMBER), stroke=darker(AMBER, 0.6), width=1))
    yield Sprite("ui/dot_off", 20, 20, path(regular(10, 10, 7, 4), STEEL, stroke=OUTLINE, width=1))


def glow(x, y, radius, colour=WHITE, opacity=1):
    falloff = [(i / 8, colour, opacity * (1 - (i / 8) ** 2) ** 3) for i in range(9)]
    return circle(x, y, radius, radial(*falloff))


def rays(x, y, radius, colour=WHITE, opacity=1, count=14):
    wedges = "".join(
        polygon([(x, y), polar(x, y, radius * 1.1, a), polar(x, y, radius * 1.1, a + 150 / count)])
        for a in (360 * i / count for i in range(count))
    )
    return clipped(
        circle(x, y, radius, radial((0, colour, opacity), (0.5, colour, opacity * 0.4), (1, colour, 0))), wedges
    )


def spark(x, y, radius):
    return glow(x, y, radius * 0.7, opacity=0.7) + path(star(x, y, radius, 0.18, 4))


def edge_shade(colour, clear=0.55, opacity=1):
    return rect(
        0,
        0,
        640,
        360,
        radial((clear, colour, 0), ((1 + clear) / 2, colour, opacity * 0.35), (1, colour, opacity), radius=0.72),
    )


def backdrop():
    wall = rect(0, 0, 1280, 720, radial("#2B3C50", "#18212C", "#0C1016", centre=(0.5, 0.4), radius=0.8))
    grid = "".join(f"M{x} 0 V720" for x in range(0, 1280, 64)) + "".join(f"M0 {y} H1280" for y in range(8, 720, 64))
    bands = "".join(
        path(f"M{x} 720 l420 -720 h{w} l-420 720Z", CYAN, opacity=0.028)
        for x, w in ((-180, 190), (40, 40), (760, 260), (1050, 60))
    )
    return wall + line(grid, CYAN, 1, opacity=0.04) + bands


def lights():
    yield Sprite("ui/white", 8, 8, rect(0, 0, 8, 8))
    yield Sprite("ui/circle", 128, 128, circle(64, 64, 63))
    for name, width in (("ring", 10), ("ring_thin", 4), ("ring_thick", 20)):
        yield Sprite(f"ui/{name}", 128, 128, ring(64, 64, 63 - width / 2, width=width))
    yield Sprite("ui/glow", 128, 128, glow(64, 64, 64))
    yield Sprite("ui/rays", 512, 512, rays(256, 256, 256) + glow(256, 256, 140, opacity=0.7))
    yield Sprite("ui/spark", 64, 64, spark(32, 32, 31))
    swell = (0, WHITE, 0), (0.5, WHITE), (1, WHITE, 0)
    band = linear((0, WHITE, 0), (0.3, WHITE), (0.7, WHITE), (1, WHITE, 0), to=(1, 0))
    yield Sprite("ui/shine", 64, 128, rect(0, 0, 64, 128, linear(*swell, to=(1, 0))))
    yield Sprite("ui/gradient_v", 8, 128, rect(0, 0, 8, 128, linear((0, WHITE, 0), (1, WHITE))))
    yield Sprite("ui/gradient_h", 128, 8, rect(0, 0, 128, 8, linear((0, WHITE), (1, WHITE, 0), to=(1, 0))))
    yield Sprite("ui/gradient_band", 256, 8, rect(0, 0, 256, 8, band))
    yield Sprite("ui/divider", 256, 2, rect(0, 0, 256, 2, band))
    yield Sprite("ui/vignette", 640, 360, edge_shade(WHITE))
    # Hollow: sliced round a board, it darkens what lies just outside the board's edge and nothing under the board.
    halo = blurred(rect(20, 20, 88, 88), 8) + rect(48, 48, 32, 32, BLACK)
    yield Sprite("ui/halo", 128, 128, stencil(halo, w=128, h=128), 48)
    yield Sprite("ui/backdrop", 1280, 720, backdrop())
    dots = "".join(circle(*polar(32, 32, 24, i * 36), 2.5 + i * 0.35, opacity=0.15 + i * 0.094) for i in range(10))
    yield Sprite("ui/spinner", 64, 64, dots)


def quality_frame(colour):
    well = radial(mix(INK, colour, 0.5), mix(INK, colour, 0.12), centre=(0.5, 0.6), radius=0.7)
    return plate(96, 96, 11, well, linear(lighter(colour, 0.2), darker(colour, 0.25)), 2.5) + corner_marks(
        96, 96, 11, lighter(colour, 0.45), 4
    )


def frames():
    for name, colour in (("normal", "#66798F"), ("green", GREEN), ("blue", BLUE), ("perpul", PURPLE)):
        yield Sprite(f"contianer_bag_{name}", 96, 96, quality_frame(colour), 16)
    yield Sprite("bg_weapon_borad_at", 96, 96, quality_frame(AMBER), 16)


def sprites():
    for group in (panels, buttons, bars, switches, lights, frames):
        yield from group()
