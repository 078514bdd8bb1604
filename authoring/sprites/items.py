"""Currencies, battle items, medals, special ammunition, materials and buffs, on the grid of 100."""

from emblems import disc, embossed, faceted_star, hung, icon, put
from glyphs import BOLT, CROSS, DROP, FLAME, at, glyph
from kit import glow, spark
from svg import *

BRASS = "#E2AE48"
COPPER = "#D9793C"
IRON = "#8494A6"
GRADES = {1: GREEN, 2: BLUE, 3: PURPLE}


def turned_part(data, colour, upright=True):
    """A shape shaded as a cylinder."""
    return path(data, rounded(colour, upright), stroke=darker(colour, 0.72), width=1.1)


def band(x, y, w, h, colour, upright=True, r=1):
    return rect(x, y, w, h, rounded(colour, upright), r, stroke=darker(colour, 0.72), width=1.1)


def coin():
    return circle(53, 53, 44, "#A8620E") + disc(GOLD, 48, 48, 44) + faceted_star(GOLD, 48, 50, 27)


def gem(colour="#38C6F4"):
    facets = [
        ("M24 14 L3 40 H30Z", 0.45),
        ("M24 14 H50 L30 40Z", 0.8),
        ("M50 14 L30 40 H70Z", 0.5),
        ("M50 14 H76 L70 40Z", 0.2),
        ("M76 14 L97 40 H70Z", -0.12),
        ("M3 40 H30 L50 93Z", 0.1),
        ("M30 40 H70 L50 93Z", -0.1),
        ("M70 40 H97 L50 93Z", -0.5),
    ]
    faces = "".join(
        path(data, mix(colour, WHITE if light > 0 else "#1440B0", abs(light)), stroke=lighter(colour, 0.6), width=0.8)
        for data, light in facets
    )
    return faces + line("M24 14 H76 L97 40 L50 93 L3 40Z", "#124A90", 1.4)


def energy():
    return at(solid(BOLT, "#7FE04A", linear("#F4FF90", "#7FE04A", "#26A040")), 50, 50, 1.72)


def cash():
    def note(colour):
        return solid("M6 28 H94 V72 H6Z", colour) + rect(12, 34, 76, 32, None, 4, stroke=darker(colour, 0.4))

    face = note("#6CC070") + circle(50, 50, 16, "#2C7A40") + text("$", 50, 60, 29, "#E4FFE0")
    return put(note("#3F8F50"), 50, 58, 1, 6) + put(face, 50, 45, 1, -12)


def experience():
    return (
        solid(regular(50, 50, 49, 6), BLUE)
        + path(regular(50, 50, 39, 6), linear("#14306A", "#2A62C0"))
        + text("XP", 50, 64, 42, WHITE, 1.5)
    )


def sack(colour, mark):
    mouth = solid("M38 30 L26 8 L41 12 L50 4 L59 12 L74 8 L62 30Z", colour)
    body = solid("M38 28 H62 Q92 48 90 76 Q88 96 50 96 Q12 96 10 76 Q8 48 38 28Z", colour, ball(colour))
    folds = line("M40 34 Q31 41 27 50 M60 34 Q68 40 73 49", darker(colour, 0.4), 1.6)
    return mouth + body + folds + band(34, 25, 32, 7, GOLD, False, 3.5) + mark


def luck_bag():
    return sack("#D8382E", text("?", 50, 84, 52, lit(GOLD), 1.5))


def grenade(colour=OLIVE):
    shell = "M46 26 C68 26 77 44 77 61 C77 82 64 97 46 97 C28 97 15 82 15 61 C15 44 24 26 46 26Z"
    grooves = "M10 44 Q46 56 82 44 M10 60 Q46 72 82 60 M10 76 Q46 88 82 76 M40 24 Q22 60 39 98 M52 24 Q68 60 53 98"
    ribs = clipped(
        place(line(grooves, lighter(colour, 0.4), 1.5), 1.6, 1.8) + line(grooves, darker(colour, 0.65), 2.8), shell
    )
    lever = solid("M33 7 H62 Q84 24 87 70 L80 72 Q76 34 58 17 H33Z", SILVER)
    return put(
        solid(shell, colour, ball(colour))
        + ribs
        + band(35, 14, 22, 12, IRON)
        + band(31, 24, 30, 6, AMBER)
        + lever
        + ring(27, 20, 10, lit(GOLD), 3.4),
        50,
        50,
        0.98,
        10,
    )


def rocket(colour=OLIVE):
    fins = symmetric(solid("M45 78 L31 94 V110 L45 101Z", IRON), 50)
    head = turned_part("M35 20 H65 V38 L56 56 H44 L35 38Z", colour) + turned_part(
        "M50 -14 Q61 0 65 20 H35 Q39 0 50 -14Z", RED
    )
    return put(
        fins + band(44, 54, 12, 52, "#66758A") + head + band(34.5, 24, 31, 6, AMBER) + band(42, 54, 16, 5, IRON),
        49,
        51,
        1,
        45,
    )


def medkit():
    handle = line("M35 26 V14 H65 V26", "#55677C", 7)
    case = solid(cut_box(4, 24, 92, 66, 8, 8), "#E6ECF1") + path("M5 78 H95 V82 L88 89 H12 L5 82Z", "#9AA8B8")
    clasps = symmetric(solid("M14 21 H23 V40 H14Z", "#55677C"), 50)
    return handle + case + clasps + at(solid(CROSS, "#34B45C"), 50, 54, 0.85)


def bomb():
    fins = symmetric(solid("M47 30 L30 14 V-4 L47 6Z", IRON), 50)
    shell = "M44 6 H56 Q58 26 68 42 V74 Q66 100 50 104 Q34 100 32 74 V42 Q42 26 44 6Z"
    return (
        fins
        + turned_part(shell, "#4E6C88")
        + clipped(band(30, 66, 40, 8, AMBER) + band(30, 88, 40, 20, RED), shell)
        + band(48, -4, 4, 30, SILVER)
    )


def airstrike():
    return put(bomb(), 74, 32, 0.56, -28) + put(bomb(), 38, 52, 0.92, -28)


MEDALS = {
    "kill": hung(
        solid(star(50, 64, 37, 0.76, 8), SILVER)
        + circle(50, 64, 24, darker(RED, 0.45))
        + embossed("skull", 50, 64, 36, SILVER),
        RED,
    ),
    "head": hung(
        solid(regular(50, 63, 37, 6), GOLD)
        + circle(50, 63, 26, darker(BLUE, 0.55))
        + embossed("headshot", 50, 63, 42, GOLD),
        BLUE,
    ),
    "bronze": hung(disc(BRONZE, 50, 64, 33) + embossed("star", 50, 63, 38, BRONZE), "#3E9A58"),
    "silver": hung(
        solid(cog(50, 64, 35, 29, 12), SILVER) + disc(SILVER, 50, 64, 27) + faceted_star(SILVER, 50, 65, 21), BLUE
    ),
    "gold": hung(
        solid(star(50, 63, 38, 0.74, 12), GOLD) + disc(GOLD, 50, 63, 27) + put(gem("#FF4A5A"), 50, 63, 0.36), PURPLE
    ),
}

SNOWFLAKE = around(line("M32 32 V5 M24 10 L32 18 L40 10", width=5), 6)
AMMUNITION = {
    "piercing": ("#8FA6C0", path("M32 3 L56 40 L39 34 V60 H25 V34 L8 40Z")),
    "incendiary": ("#FF7A1E", path(FLAME)),
    "explosive": (RED, path(star(32, 32, 31, 0.5, 8))),
    "shock": (PURPLE, path(BOLT)),
    "toxic": ("#58C030", path(DROP)),
    "frost": (CYAN, SNOWFLAKE),
}


def cartridge(tip):
    case = (
        turned_part("M43 30 H57 V38 L61 45 V91 H39 V45 L43 38Z", BRASS)
        + band(38, 91, 24, 5, BRASS)
        + band(39, 76, 22, 6, tip)
    )
    return turned_part("M50 3 Q57 14 57 31 H43 Q43 14 50 3Z", tip) + case


def ammunition(kind, family):
    colour, mark = AMMUNITION[kind]
    shot = cartridge(colour)
    if family == "carbine":
        rounds = "".join(put(shot, x, 46, 0.88) for x in (20, 42, 64)) + solid("M7 76 H77 V90 H7Z", STEEL)
    elif family == "sniper":
        rounds = put(shot, 43, 47, 1.2, 42)
    else:
        rounds = solid("M3 50 H95 V62 H3Z", STEEL) + "".join(
            put(shot, x, 46, 0.74) + band(x - 9, 49, 18, 9, STEEL) for x in (13, 31, 49, 67, 85)
        )
        rounds = put(rounds, 50, 44, 0.95, -14)
    return rounds + circle(76, 76, 21, ball(darker(colour, 0.15)), stroke=OUTLINE, width=2.5) + at(mark, 76, 76, 0.47)


def ingot(colour):
    top = path("M8 46 L62 26 L88 36 L34 58Z", lighter(colour, 0.5))
    sides = path("M8 46 L34 58 L33 80 L2 65Z", darker(colour, 0.35)) + path("M34 58 L88 36 L97 54 L33 80Z", lit(colour))
    return (
        top
        + sides
        + line("M8 46 L34 58 L88 36", WHITE, 1.4)
        + line("M8 46 L62 26 L88 36 L97 54 L33 80 L2 65Z", darker(colour, 0.75), 1.3)
    )


def steel(grade, metal):
    spots = {1: [(50, 50, 1)], 2: [(45, 62, 0.9), (55, 40, 0.9)], 3: [(40, 56, 0.78), (62, 70, 0.78), (50, 36, 0.78)]}
    return "".join(put(ingot(metal), *spot) for spot in spots[grade])


def spring(grade, metal):
    pitch = 72 / (grade + 3)
    rows = [14 + i * pitch for i in range(grade + 3)]
    back = "".join(line(f"M72 {y} L28 {y + pitch / 2}", darker(metal, 0.55), 6) for y in rows)
    front = "".join(line(f"M28 {y + pitch / 2} Q46 {y + pitch + 5} 72 {y + pitch}", rounded(metal), 7) for y in rows)
    return put(back + front + band(23, 7, 54, 8, IRON, r=3) + band(23, 85, 54, 8, IRON, r=3), 50, 50, 0.92, 35)


def gear(grade, metal):
    def wheel(colour, teeth):
        holes = around(circle(50, 28, 4.5, darker(colour, 0.75)), 6, 50)
        hub = (
            circle(50, 50, 29, linear(darker(colour, 0.4), colour))
            + holes
            + circle(50, 50, 11, INK, stroke=lighter(colour), width=5)
        )
        return (
            place(path(cog(50, 50, 47, 37, teeth), darker(colour, 0.55)), 2, 3)
            + solid(cog(50, 50, 47, 37, teeth), colour)
            + hub
        )

    extras = [put(wheel(IRON, 8), 77, 25, 0.47), put(wheel(GOLD, 7), 80, 78, 0.4)][: grade - 1]
    return "".join(extras) + (put(wheel(metal, 10), 40, 57, 0.82) if extras else wheel(metal, 8))


def lens(grade, metal):
    mount = circle(55, 53, 41, darker(IRON, 0.5)) + solid(
        cog(48, 49, 44, 41, 8 + grade * 6), (IRON, SILVER, GOLD)[grade - 1]
    )
    glass = circle(
        48,
        49,
        32,
        radial(lighter(metal, 0.5), metal, darker(metal, 0.75), centre=(0.62, 0.7), radius=0.75),
        stroke=INK,
        width=4,
    )
    return mount + glass + line("M26 46 A23 23 0 0 1 45 26", WHITE, 5, opacity=0.8) + circle(61, 63, 4, opacity=0.7)


def powder(grade, metal):
    hoops = "".join(band(19, y, 62, 5, IRON) for y in (27, 86, 36)[: grade + 1])
    can = turned_part("M21 28 L35 16 H65 L79 28 V92 H21Z", darker(metal, 0.15)) + band(36, 5, 28, 12, SILVER) + hoops
    return can + path(regular(50, 63, 22, 4), AMBER, stroke=INK) + at(path(FLAME, INK), 50, 62, 0.38)


def circuit(grade, metal):
    legs = around("".join(rect(x, 6, 6, 14, GOLD, 1) for x in (26, 40, 54, 68)), 4, 50)
    tracks = around(line("M41 36 V24 M50 36 V22 M59 36 V24", lighter(metal, 0.6), 2), 4, 50)
    core = (
        solid(cut_box(35, 35, 30, 30, 5), SLATE)
        + glow(50, 50, 10 + grade * 6, lighter(metal))
        + path(regular(50, 50, 3 + grade * 2.5, 4))
    )
    return put(legs + solid(cut_box(16, 16, 68, 68, 8), darker(metal, 0.3)) + tracks + core, 50, 50, 1, -12)


def fabric(grade, metal):
    sheet = "M20 40 H86 L94 88 L76 83 L60 90 L44 83 L26 90Z"
    weave = "".join(f"M{x} 30 l30 70 M{x + 30} 30 l-30 70 " for x in range(-10, 100, 20 - grade * 4))
    roll = band(14, 16, 78, 34, metal, False, 12) + ellipse(
        18, 33, 12, 17, lighter(metal), stroke=darker(metal, 0.7), width=1.3
    )
    spiral = line("M18 33 q4 -4 0 -7 q-6 0 -6 8 q1 9 7 9 q6 -2 6 -11", darker(metal, 0.55), 1.8)
    return put(
        solid(sheet, darker(metal, 0.15))
        + clipped(line(weave, lighter(metal), 1, opacity=0.6), sheet)
        + roll
        + spiral
        + band(58, 15, 9, 36, BRONZE, False),
        50,
        50,
        1,
        -10,
    )


def plate(grade, metal):
    shape = "M30 8 H70 L86 32 V78 L74 92 H26 L14 78 V32Z"
    stripes = "".join(
        line(f"M35 {y} L50 {y + 9} L65 {y}", lighter(metal, 0.75), 5) for y in range(52 - grade * 6, 52 + grade * 6, 12)
    )
    rivets = symmetric("".join(circle(x, y, 2.4, TEXT) for x, y in ((33, 14), (20, 36), (21, 76))), 50)
    return (
        place(path(shape, darker(IRON, 0.6)), 4, 3)
        + solid(shape, IRON)
        + put(solid(shape, darker(metal, 0.12)), 50, 51, 0.72)
        + stripes
        + rivets
    )


MATERIALS = (steel, spring, gear, lens, powder, circuit, fabric, plate)

BUFFS = {
    "health": ("heart", RED),
    "defence": ("shield", BLUE),
    "attack": ("fire_power", "#FF7A1E"),
    "crit": ("crit", PURPLE),
    "exp": ("upgrade", CYAN),
    "invincible": ("vip", AMBER),
    "grenade": ("grenade", OLIVE),
    "rocket": ("rocket", BRONZE),
    "medkit": ("medkit", "#34B45C"),
    "random": ("dice", "#D04AA0"),
}
UNLIMITED = ("grenade", "rocket", "medkit")


def buff(name):
    mark, colour = BUFFS[name]
    token = solid(regular(50, 50, 52, 8, 22.5), lighter(colour, 0.2)) + path(
        regular(50, 50, 43, 8, 22.5), radial(colour, darker(colour, 0.6)), stroke=darker(colour, 0.7)
    )
    endless = outlined(glyph("endless", 74, 82, 44, GOLD), 3) if name in UNLIMITED else ""
    return token + shadowed(glyph(mark, 50, 49, 58)) + endless


def sprites():
    currencies = (
        ("z_jingbi", "gold", coin()),
        ("z_zuanshi", "diamond", gem()),
        ("icon_tl", "energy", energy()),
        ("items/cash", "cash", cash()),
    )
    for name, short_name, drawing in currencies:
        yield icon(name, drawing)
        yield icon(f"currency/{short_name}", drawing, 36)
    yield icon("luckBag", luck_bag())
    yield icon("items/exp", experience())
    for design in (grenade, rocket, medkit, airstrike):
        yield icon(f"items/{design.__name__}", design())
    for name, drawing in MEDALS.items():
        yield icon(f"items/medal_{name}", drawing)
    for kind in AMMUNITION:
        for family in ("carbine", "sniper", "autocannon"):
            yield icon(f"items/ammo_{kind}_{family}", ammunition(kind, family))
    for design in MATERIALS:
        for grade, colour in GRADES.items():
            twinkle = spark(24, 22, 13) if grade == 3 else ""
            yield icon(
                f"items/{design.__name__}_{grade}", design(grade, mix(colour, IRON, 0.6 - grade * 0.18)) + twinkle
            )
    for name in BUFFS:
        yield icon(f"items/buff_{name}", buff(name))
