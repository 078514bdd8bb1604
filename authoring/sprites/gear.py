"""Gun parts, the hero's equipment, and the gun pictures."""

from emblems import icon, put
from items import IRON, band, cartridge, turned_part
from svg import *

RENDERS = Path(__file__).parent / "renders"
GUNS = [family + tier for family in (1100, 1200, 1300) for tier in range(1, 7)]
POLYMER = "#56647A"
CLOTH = "#4A7088"
WEBBING = "#2F3C4C"


def screws(*points):
    return "".join(circle(x, y, 2.2, SILVER, stroke=INK, width=0.8) for x, y in points)


def barrel():
    vents = "".join(rect(x, 47, 7, 5, INK, 2.5) for x in range(4, 44, 11))
    brake = band(86, 39, 22, 22, POLYMER, False, 3) + line("M93 45 V55 M101 45 V55", INK, 3.5)
    return put(
        band(40, 44, 50, 12, SILVER, False)
        + band(-4, 38, 56, 24, IRON, False, 3)
        + vents
        + band(50, 37, 7, 26, AMBER, False)
        + brake,
        49,
        51,
        1,
        -42,
    )


def magazine():
    body = solid("M24 16 H60 Q60 52 78 76 L48 94 Q24 62 24 16Z", POLYMER) + line(
        "M35 32 Q37 58 50 77 M48 32 Q50 54 62 70", INK, 3
    )
    return put(cartridge(BRONZE), 46, 11, 0.46, 90) + body + solid("M43 90 L78 69 L83 77 L48 98Z", AMBER)


def body():
    rail = "".join(solid(f"M{x} 22 h7 v8 h-7Z", POLYMER) for x in range(16, 80, 11))
    shell = solid("M3 38 L11 29 H88 V36 H98 V52 H88 V60 H76 V78 L52 81 L50 62 H28 L22 72 H8 L12 58 H3Z", IRON)
    return put(
        rail
        + shell
        + rect(44, 36, 32, 12, INK, 2)
        + band(47, 39, 19, 6, AMBER, False)
        + screws((16, 42), (32, 53), (82, 54)),
        50,
        50,
        1,
        -14,
    )


def stock():
    shell = solid("M10 24 H70 L76 30 V50 L50 54 L24 82 H10Z", POLYMER) + path("M22 48 H42 L22 68Z", INK)
    return put(
        band(66, 32, 32, 14, SILVER, False)
        + shell
        + solid("M22 18 H58 L62 32 H22Z", AMBER)
        + solid("M3 22 H12 V85 H3Z", WEBBING)
        + screws((66, 40), (52, 43)),
        50,
        50,
        1,
        -10,
    )


def sight():
    tube = turned_part("M0 36 H16 L24 41 H60 L72 31 H94 V67 H72 L60 57 H24 L16 62 H0Z", POLYMER, False)
    mounts = (
        band(27, 39, 7, 32, IRON)
        + band(53, 39, 7, 32, IRON)
        + solid("M22 69 H66 V77 H22Z", IRON)
        + band(37, 29, 13, 12, AMBER)
    )
    return put(tube + mounts + ellipse(93, 49, 7, 18, ball(CYAN), stroke=AMBER, width=3), 50, 50, 0.98, -22)


def trigger():
    guard = line("M20 36 V64 Q20 84 40 84 H66 Q86 84 86 60 V36", lit(IRON), 7)
    blade = solid("M38 36 H52 Q46 58 64 70 Q36 72 38 36Z", AMBER)
    return (
        guard
        + blade
        + solid("M26 20 L20 5 L32 7 L42 20Z", SILVER)
        + solid(cut_box(6, 18, 88, 22, 6), POLYMER)
        + screws((20, 29), (45, 29), (80, 29))
    )


def grip():
    shell = solid("M34 16 H80 L72 34 Q76 42 67 48 Q71 58 61 63 Q65 73 56 78 L55 92 L16 85 L38 34Z", POLYMER)
    panel = "M45 34 H62 L47 80 L27 76Z"
    checks = "".join(f"M{x} 30 l40 56 M{x + 40} 30 l-56 56 " for x in range(-10, 80, 7))
    return (
        shell
        + path(panel, WEBBING)
        + clipped(line(checks, IRON, 0.9), panel)
        + solid("M26 6 H88 V19 H32Z", IRON)
        + solid("M14 83 L58 90 L57 98 L12 91Z", AMBER)
        + screws((40, 12), (78, 12))
    )


def goggles():
    strap = solid("M0 40 Q50 14 100 40 V58 H0Z", WEBBING)
    frame = (
        "M16 32 Q50 26 84 32 Q95 34 94 48 Q92 72 74 73 Q62 73 57 62 Q50 53 43 62 Q38 73 26 73 Q8 72 6 48 Q5 34 16 32Z"
    )
    glass = "M19 38 Q50 33 81 38 Q88 39 87 49 Q86 66 74 66 Q66 66 62 57 Q50 43 38 57 Q34 66 26 66 Q14 66 13 49 Q12 39 19 38Z"
    glints = clipped(
        path("M30 30 h10 l-18 40 h-10Z M44 30 h3 l-18 40 h-3Z M76 30 h6 l-18 40 h-6Z", opacity=0.45), glass
    )
    return (
        strap
        + solid(frame, POLYMER)
        + path(glass, linear("#FFE070", AMBER, "#D8481E"), stroke=INK, width=1.4)
        + glints
        + symmetric(solid("M1 42 H8 V56 H1Z", SILVER), 50)
    )


def helmet():
    strap = line("M26 62 L40 90 H60 L74 62", WEBBING, 5) + solid("M39 85 H61 L58 95 H42Z", POLYMER)
    inside = path("M16 48 H84 V68 Q50 58 16 68Z", INK)
    dome = solid("M7 68 V46 Q8 7 50 7 Q92 7 93 46 V68 L80 73 L74 52 Q50 45 26 52 L20 73Z", CLOTH, ball(CLOTH))
    sides = (
        solid("M5 44 L20 39 L21 47 L5 53Z", WEBBING)
        + screws((13, 46), (14, 62))
        + line("M33 12 Q24 24 23 36", AMBER, 3.5)
    )
    mount = solid("M39 22 H61 L58 42 H42Z", WEBBING) + circle(50, 31, 5, ball(CYAN), stroke=SILVER, width=1.4)
    return strap + inside + dome + line("M25 51 Q50 44 75 51", WEBBING, 3.5) + symmetric(sides, 50) + mount


def pouch(x, y, w, h, colour):
    return (
        solid(cut_box(x, y, w, h, 2, 2), colour)
        + solid(f"M{x} {y} h{w} v{h * 0.3} l{-w / 2} 3 l{-w / 2} -3Z", lighter(colour, 0.12))
        + circle(x + w / 2, y + h * 0.27, 1.3, AMBER)
    )


def armor():
    vest = path("M34 8 Q50 14 66 8 V30 H34Z", INK) + solid(
        "M22 6 H36 Q50 34 64 6 H78 Q76 36 89 44 V88 Q50 99 11 88 V44 Q24 36 22 6Z", CLOTH
    )
    chest = solid("M33 29 H67 L74 38 V56 H26 V38Z", POLYMER) + line(
        "M41 38 L50 44 L59 38 M41 45 L50 51 L59 45", AMBER, 3
    )
    straps = symmetric(
        solid("M23 15 H38 L40 22 H23Z", SILVER) + solid("M9 58 H22 V66 H9Z M9 72 H22 V80 H9Z", WEBBING), 50
    )
    return vest + chest + straps + "".join(pouch(x, 61, 17, 26, WEBBING) for x in (22.5, 41.5, 60.5))


def suit():
    sleeve = (
        solid("M30 14 L14 22 L3 80 L18 84 L30 44Z", darker(CLOTH, 0.1))
        + solid("M3 78 L19 82 L18 90 L1 86Z", WEBBING)
        + solid("M11 32 L24 35 L23 41 L10 38Z", AMBER)
    )
    trunk = "M38 10 H62 L75 17 L73 92 H27 L25 17Z"
    blotches = clipped(
        "".join(
            path(star(x, y, 9, 0.7, 4), darker(CLOTH, 0.3))
            for x, y in ((30, 60), (62, 66), (42, 72), (72, 24), (70, 54), (33, 24))
        ),
        trunk,
    )
    details = solid("M38 5 L50 22 L41 29 L31 14Z", lighter(CLOTH, 0.15)) + pouch(31, 35, 14, 16, CLOTH)
    belt = solid("M26 76 H74 V84 H26Z", WEBBING) + solid("M44 74 H56 V86 H44Z", SILVER)
    return (
        symmetric(sleeve, 50)
        + solid(trunk, CLOTH)
        + blotches
        + path("M38 5 H62 L50 22Z", INK)
        + line("M50 22 V92", SILVER, 1.4)
        + symmetric(details, 50)
        + belt
    )


def boots():
    def boot(leather):
        upper = solid("M14 12 H50 L52 46 Q60 58 80 62 Q92 66 92 80 H10 Q8 66 15 52Z", leather) + solid(
            "M72 60 Q92 64 92 80 H66 Q64 68 72 60Z", WEBBING
        )
        laces = line("M42 24 h9 M42 32 h9 M43 40 h9 M46 51 l7 -4 M53 58 l6 -5", AMBER, 2.4) + line(
            "M15 54 Q34 56 36 79", darker(leather, 0.5), 1.4
        )
        return (
            upper
            + laces
            + solid("M12 7 H52 V17 H12Z", WEBBING)
            + solid("M8 79 H94 V90 H46 L42 86 H32 V91 H8Z", WEBBING)
            + line("M56 86 v4 M66 86 v4 M76 86 v4 M86 86 v4 M19 86 v4", INK, 2)
        )

    return put(boot("#6A4A30"), 60, 43, 0.84) + put(boot("#9A6E44"), 44, 56, 0.9)


def gloves():
    def glove(colour):
        fingers = "".join(
            band(x, top, 12.5, 44, colour, r=6) + line(f"M{x + 3} {top + 14} h6", INK, 1.2)
            for x, top in ((27, 10), (39.5, 4), (52, 8), (64.5, 18))
        )
        back = solid("M27 40 H77 V62 L70 80 H32 L10 54 Q7 43 17 44 L27 54Z", colour)
        knuckles = solid("M28 38 H76 L73 52 H31Z", WEBBING) + "".join(
            circle(x, 45, 3.6, ball(SILVER)) for x in (36, 47, 58, 68)
        )
        return (
            fingers
            + back
            + knuckles
            + line("M40 60 H64 M42 67 H62", darker(colour, 0.5), 2)
            + solid("M29 77 H73 V95 H29Z", WEBBING)
            + solid("M44 81 H75 V90 H44Z", AMBER)
        )

    return put(mirrored(glove(darker(CLOTH, 0.25)), 50), 34, 47, 0.82, -18) + put(glove(CLOTH), 62, 53, 0.9, 14)


def gun(gun_id, x, y, width, turn=0):
    """A gun's render, centred on (x, y)."""
    height = width * 170 / 470
    return place(picture(RENDERS / f"gun_{gun_id}.png", -width / 2, -height / 2, width, height), x, y, turn=turn)


def sprites():
    for design in (barrel, magazine, body, stock, sight, trigger, grip):
        yield icon(f"parts/{design.__name__}", design())
    for design in (goggles, helmet, armor, suit, boots, gloves):
        yield icon(f"equip/{design.__name__}", design())
        yield icon(f"equip/{design.__name__}_big", design(), 256)
    for gun_id in GUNS:
        yield Sprite(f"guns/gun_{gun_id}", 470, 170, outlined(gun(gun_id, 235, 85, 470), 1.7))
        yield Sprite(f"guns/card_{gun_id}", 235, 85, outlined(gun(gun_id, 117.5, 42.5, 235), 1.2))
        yield Sprite(f"guns/item_{gun_id}", 80, 80, outlined(gun(gun_id, 40, 40, 96, -40), 1))
