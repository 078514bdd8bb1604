"""The kit's coloured marks: stars, medals, chests, badges, level buttons, the tutorial hand and the wordmark.

Coloured drawings live on a grid of 100 by 100, and `icon` fits them to a sprite.
"""

from glyphs import SHIELD, TICK, at, glyph
from kit import glow, rays, spark
from svg import *

DULL = "#3A4656"


def put(drawing, x, y, scale=1, turn=0):
    """Places a 100-unit drawing by its centre."""
    return place(drawing, x, y, scale, turn, (50, 50))


def icon(name, drawing, size=80):
    fitted = put(drawing, size / 2, size / 2 - 0.5, (size - 5) / 100)
    return Sprite(name, size, size, outlined(fitted, 1.2 + size / 200))


def embossed(name, x, y, size, colour):
    """A glyph struck into metal of that colour."""
    return glyph(name, x, y + size / 30, size, darker(colour, 0.65)) + glyph(
        name, x, y, size, linear(lighter(colour, 0.85), lighter(colour, 0.3))
    )


def faceted_star(colour=GOLD, x=50, y=54, radius=50):
    drawing = path(star(x, y, radius), colour, stroke=darker(colour, 0.6), width=radius / 25)
    for angle in range(0, 360, 72):
        tip = polar(x, y, radius * 0.97, angle)
        drawing += path(polygon([(x, y), tip, polar(x, y, radius * 0.48, angle - 36)]), lighter(colour, 0.35))
        drawing += path(
            polygon([(x, y), tip, polar(x, y, radius * 0.48, angle + 36)]),
            mix(colour, "#B0500A" if colour == GOLD else INK, 0.3),
        )
    return drawing


def disc(colour, x, y, radius):
    rim = circle(x, y, radius, lit(colour), stroke=darker(colour, 0.7), width=1.2)
    return rim + circle(
        x, y, radius * 0.78, linear(darker(colour, 0.3), colour), stroke=lighter(colour, 0.45), width=1.2
    )


def hung(body, cloth):
    """Hangs a medal, centred on (50, 64), from its ribbon."""
    return (
        symmetric(solid("M20 2 H42 L60 36 H38Z", cloth) + path("M28 2 H34 L52 36 H46Z", TEXT, opacity=0.85), 50) + body
    )


def wings(colour, feathers=3):
    """A pair that spreads from behind a 100-unit emblem, to 45 units on either side."""
    wing = ""
    for i in reversed(range(feathers)):
        tip, top = -45 + i * 11, 14 + i * 15
        wing += solid(f"M{tip} {top} L40 {top + 16} V{top + 29} L{tip + 12} {top + 16}Z", darker(colour, i * 0.07))
    return symmetric(wing, 50)


def chest(colour="#3E6E8C", trim=GOLD, contents=None):
    """Closed, or open on `contents`, which is drawn between the lid and the box."""
    box = solid("M8 52 H92 L89 90 H11Z", colour) + line("M12 66 H88 M13 78 H87", darker(colour, 0.45), 1.2)
    box += symmetric(
        solid("M17 52 H28 V90 H18Z", trim)
        + circle(22.5, 70, 1.8, darker(trim, 0.5))
        + solid("M8 82 H21 V93 H8Z", darker(trim, 0.15)),
        50,
    )
    box += solid("M5 48 H95 V57 H5Z", trim)
    if contents is None:
        lid = solid("M7 49 L10 28 L20 17 H80 L90 28 L93 49Z", lighter(colour, 0.1)) + line(
            "M11 29 H89", lighter(colour, 0.45), 1.2
        )
        lid += symmetric(solid("M17 49 L19 28 L26 16 H36 L30 28 L28 49Z", trim), 50)
    else:
        lid = solid("M13 50 L7 16 L15 7 H85 L93 16 L87 50Z", trim) + path(
            "M19 50 L14 18 L18 13 H82 L86 18 L81 50Z", darker(colour, 0.55)
        )
        lid += glow(50, 44, 40, "#FFE9A0") + contents
    clasp = (
        solid("M40 47 H60 V65 L50 72 L40 65Z", lighter(trim, 0.2))
        + circle(50, 56, 3.2, INK)
        + line("M50 57 V63", INK, 2.6)
    )
    return lid + box + clasp


def padlock(colour=SILVER):
    shackle = line("M31 48 V30 A19 19 0 0 1 69 30 V48", rounded("#8C9BAC"), 11)
    return shackle + solid(cut_box(17, 43, 66, 52, 8, 8), colour) + circle(50, 64, 7, INK) + line("M50 66 V80", INK, 6)


def arrow(colour):
    return solid("M50 5 L92 50 H68 V93 H32 V50 H8Z", colour)


def hand():
    """A pointing glove, 112 units square."""
    outline = (
        "M30 16 A8 8 0 0 1 46 16 V42 A7.5 7.5 0 0 1 61 44 A7.5 7.5 0 0 1 75 48 A7 7 0 0 1 89 53 "
        "V72 Q89 84 82 93 H42 Q32 84 24 74 L13 59 C8 51 18 45 24 52 L30 59Z"
    )
    creases = line("M46 42 V57 M61 45 V58 M75 49 V60", "#8797AA", 2)
    return outlined(
        solid(outline, "#F4F7FA", linear(WHITE, WHITE, "#BAC6D4", to=(0.7, 1)))
        + creases
        + solid("M39 91 H85 V106 H39Z", AMBER),
        2.6,
    )


def level_button(colour, face, boss=False):
    horns = symmetric(solid("M18 38 Q0 24 5 1 Q14 16 34 16Z", lighter(colour, 0.35)), 50) if boss else ""
    rim = solid(regular(50, 52, 47, 6), colour)
    return (
        horns
        + rim
        + path(regular(50, 52, 38, 6), linear(darker(face, 0.35), face), stroke=darker(colour, 0.7), width=1.5)
    )


def sign_slot(state):
    if state == "locked":
        return chest("#46525F", "#8C99A8")
    if state == "ready":
        return chest("#C8452F") + spark(82, 20, 15)
    return (
        chest("#46525F", "#8C99A8", "") + circle(50, 36, 21, ball("#48B052")) + at(line(TICK, WHITE, 10), 50, 36, 0.5)
    )


def vip_badge(colour=GOLD, cloth="#7A35C0"):
    return (
        embossed("vip", 50, 30, 68, colour)
        + solid(cut_box(6, 54, 88, 40, 9), cloth)
        + text("VIP", 50, 86, 38, lit(lighter(colour, 0.3)), 1.5)
    )


def portrait():
    skin, kit = "#DDA57C", "#3F5E72"
    body = solid("M6 102 Q8 76 36 71 H64 Q92 76 94 102Z", kit) + symmetric(
        solid("M22 76 L33 72 L36 102 H24Z", SLATE), 50
    )
    body += solid("M38 60 H62 L66 74 L50 86 L34 74Z", AMBER)
    face = solid("M30 36 H70 V52 Q68 66 58 72 H42 Q32 66 30 52Z", skin) + line(
        "M44 63.5 H56 M50 50 L48 57 H52", darker(skin, 0.45), 1.6
    )
    face += symmetric(
        ellipse(41, 49, 4, 2.2) + circle(41.6, 49, 2, INK) + line("M36 43.5 L46 45.5", "#4A3020", 2.4), 50
    )
    helmet = solid("M24 52 V36 Q24 9 50 9 Q76 9 76 36 V52 L70 54 L68 40 H32 L30 54Z", kit) + rect(24, 26, 52, 7, INK)
    goggles = symmetric(rect(31, 22, 18, 13, lit(CYAN), 5, stroke=INK, width=2.5), 50)
    shape = cut_box(1.5, 1.5, 97, 97, 12)
    return (
        path(shape, radial("#4E7890", SLATE)) + clipped(body + face + helmet + goggles, shape) + line(shape, AMBER, 3)
    )


# The wordmark's letters, 76 wide and 100 high; the second outline of each is its counter.
LETTERS = {
    "P": "M0 0 H58 L76 18 V50 L58 68 H25 V100 H0Z M25 21 V47 H46 L51 42 V26 L46 21Z",
    "A": "M0 18 L18 0 H58 L76 18 V100 H51 V72 H25 V100 H0Z M25 26 V51 H51 V26 L46 21 H30Z",
    "R": "M0 0 H58 L76 18 V47 L63 60 L78 100 H51 L40 67 H25 V100 H0Z M25 21 V46 H46 L51 41 V26 L46 21Z",
    "E": "M0 0 H70 V22 H25 V39 H62 V60 H25 V78 H70 V100 H0Z",
    "T": "M-4 0 H76 V23 H49 V100 H23 V23 H-4Z",
}


def battlement(x, y, width, height, merlons):
    """A wall's outline, its upper half notched."""
    step = width / (merlons * 1.6 - 0.6)
    points = [(x, y + height)]
    for i in range(merlons):
        left = x + i * step * 1.6
        points += [(left, y + height / 2), (left, y), (left + step, y), (left + step, y + height / 2)]
    return polygon(points + [(x + width, y + height)])


def wordmark():
    def word(fill, **style):
        return "".join(
            place(path(LETTERS[letter], fill, fill_rule="evenodd", **style), i * 86)
            for i, letter in enumerate("PARAPET")
        )

    depth = "".join(place(word("#3A4A5D"), i * 0.4, i) for i in range(7, 0, -1))
    face = word(linear((0, WHITE), (0.52, "#DCE5EE"), (0.53, "#B3C1D0"), (1, "#E4EBF2")), stroke=WHITE, width=1)
    wall = solid(battlement(0, 119, 592, 28, 13), AMBER)
    leaning = f'<g transform="translate(46 16) scale(1.1) skewX(-8)">{depth + face + wall}</g>'
    return shadowed(outlined(leaning, 4), 4, 0.55, 4)


def app_icon():
    shape = cut_box(4, 4, 248, 248, 40, 14)
    sky = (
        path(shape, linear("#1E3A52", "#C8562E", AMBER))
        + rays(128, 116, 190, "#FFE9A0", 0.7)
        + circle(128, 116, 62, "#FFE08A")
    )
    sight = outlined(glyph("aim", 128, 104, 180), 4)
    wall = path(battlement(0, 158, 256, 64, 4), linear("#3B4B5F", SLATE), stroke=OUTLINE, width=5) + rect(
        0, 216, 256, 40, linear(SLATE, INK)
    )
    joints = line("M0 218 H256 M58 194 V218 M128 194 V218 M198 194 V218 M92 218 V256 M164 218 V256", OUTLINE, 3)
    return clipped(sky + sight + wall + joints, shape) + line(shape, AMBER, 7)


def sprites():
    for state, colour in (("on", GOLD), ("off", DULL)):
        yield icon(f"ui/star_{state}", faceted_star(colour), 40)
        yield icon(f"ui/star_big_{state}", faceted_star(colour), 128)
    yield icon("ui/lock", padlock(), 64)
    yield icon("ui/tick", solid("M4 54 L20 38 L38 56 L80 12 L96 28 L38 88Z", GREEN), 64)
    for name, turn in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
        yield icon(f"ui/arrow_{name}", turned(solid("M50 16 L96 62 L78 80 L50 52 L22 80 L4 62Z", AMBER), turn, 50), 56)
    yield icon("ui/arrow_gain", arrow(GREEN), 32)
    for rank, (metal, cloth) in enumerate(((GOLD, RED), (SILVER, BLUE), (BRONZE, "#3E9A58")), 1):
        yield icon(f"ui/medal_{rank}", hung(disc(metal, 50, 63, 35) + text(str(rank), 50, 78, 44, WHITE, 2), cloth), 72)
    yield icon("ui/chest_closed", chest(), 128)
    yield icon("ui/chest_open", chest(contents=""), 128)

    yield Sprite("ui/hand", 112, 112, hand())
    yield icon("ui/guide_arrow", turned(arrow(AMBER), 180, 50))
    yield Sprite("ui/guide_ring", 160, 160, glowing(ring(80, 80, 66, lighter(AMBER), 5), AMBER, 5))

    looks = {
        "locked": ("#4A5564", "#20272F"),
        "open": (SILVER, "#33465C"),
        "current": (AMBER, "#E88A14"),
        "cleared": (CYAN, "#17566A"),
        "boss": (RED, "#6A1A1A", True),
        "boss_locked": ("#5E464A", "#281E22", True),
    }
    for name, look in looks.items():
        yield icon(f"ui/level_{name}", level_button(*look), 96)
    for state in ("locked", "ready", "claimed"):
        slot = outlined(put(sign_slot(state), 44, 43, 0.72))
        yield Sprite(f"ui/sign_{state}", 88, 88, slot)
        yield Sprite(f"ui/sign_{state}_press", 88, 88, glowing(slot, AMBER, 2.8, 1))

    burst = star(50, 50, 50, 0.84, 14)
    yield icon("ui/badge_vip", vip_badge(), 72)
    yield icon("ui/badge_vip_off", vip_badge("#8C99A8", DULL), 72)
    yield icon("ui/badge_double", solid(burst, "#3FA64A") + put(text("×2", 50, 66, 48, WHITE, 2), 50, 50, turn=-10), 72)
    yield icon("ui/badge_discount", solid(burst, "#E03428"), 72)
    yield icon(
        "ui/badge_level",
        at(solid(SHIELD, AMBER) + at(path(SHIELD, linear(INK, "#2F4054")), 32, 32, 0.84), 50, 49, 1.75),
        72,
    )
    chevron = solid("M14 50 L50 68 L86 50 V64 L50 82 L14 64Z", GOLD)
    yield icon("ui/badge_rank", place(chevron, 0, 17) + place(chevron, 0, -1) + faceted_star(GOLD, 50, 30, 29), 72)
    yield Sprite("ui/portrait", 96, 96, place(portrait(), scale=0.96))
    yield Sprite("ui/wordmark", 720, 200, wordmark())
    yield Sprite("ui/app_icon", 256, 256, app_icon())
