"""Shop cells and pack pictures, composed from the item drawings. A display is laid out on 200 by 160."""

import csv
import random

import gear
import items
from emblems import arrow, chest, embossed, faceted_star, put, vip_badge, wings
from glyphs import HEART, SHIELD, at
from kit import glow, plate, rays, spark
from svg import *

# What the gold and diamond cells advertise as a gift on top of their amount.
CELL_BONUSES = (1888, 8888, 18888, 28888, 8, 60, 375, 1000)


def row(drawing, *spots):
    """Copies of a drawing; a spot is (x, y, scale[, turn])."""
    return "".join(put(outlined(drawing, 1.6), *spot) for spot in spots)


def coin_stack(x, y, count):
    drawing = ""
    for i in range(count):
        left, top = x + (i * 7 % 5 - 2) * 0.7, y - i * 7
        drawing += items.turned_part(f"M{left - 22} {top} v6 a22 9 0 0 0 44 0 v-6Z", "#E8A020")
        drawing += ellipse(left, top, 22, 9, lit(GOLD), stroke="#8A500C", width=1) + ellipse(
            left, top, 15, 5.6, None, stroke="#D08A18", width=1.2
        )
    return drawing


def heap(piece, x, y, rows, size):
    """A pyramid of pieces whose lowest row lies at y."""
    chance, step = random.Random(rows), size * 66
    spots = [
        (x + (i - level / 2) * step, y - (rows - level) * step * 0.5, size, chance.uniform(-30, 30))
        for level in range(1, rows + 1)
        for i in range(level + 1)
    ]
    return "".join(put(piece, *spot) for spot in spots)


def wealth(kind, size):
    gold = kind == "gold"
    piece = items.coin() if gold else items.gem()
    sides = (
        coin_stack(34, 134, 4) + coin_stack(166, 134, 6)
        if gold
        else row(piece, (34, 126, 0.5, -20), (166, 124, 0.54, 18))
    )
    if size == 1:
        return (
            coin_stack(78, 116, 7) + row(piece, (120, 102, 0.66))
            if gold
            else row(piece, (70, 100, 0.5, -22), (112, 86, 0.85, 10))
        )
    if size == 2:
        middle = (
            coin_stack(80, 118, 11) + coin_stack(122, 120, 8)
            if gold
            else row(piece, (68, 86, 0.62, -24), (134, 84, 0.62, 22))
        )
        return middle + sides + row(piece, (100, 118, 0.6) if gold else (100, 100, 0.95))
    if size == 3:
        return (
            row(items.sack("#A87844" if gold else "#6A44B0", put(piece, 50, 66, 0.42)), (100, 76, 1.4))
            + sides
            + row(piece, (66, 138, 0.34, -15), (134, 139, 0.32, 20))
        )
    return (
        row(chest("#A8362C" if gold else "#5A3AA0", contents=heap(piece, 50, 44, 3, 0.26)), (100, 76, 1.5))
        + sides
        + row(piece, (70, 140, 0.32, -15), (132, 140, 0.32, 20))
    )


def case(colour, mark):
    """An open supply case on the grid of 100; what it holds is drawn behind it."""
    box = solid("M6 52 H94 V88 L90 92 H10 L6 88Z", colour) + solid("M3 47 H97 V56 H3Z", lighter(colour, 0.15))
    straps = symmetric(solid("M15 46 H24 V93 H15Z", gear.WEBBING) + solid("M16.5 54 H22.5 V65 H16.5Z", SILVER), 50)
    return box + straps + embossed(mark, 50, 74, 28, GOLD)


def supplies(colour, mark, contents):
    return contents + row(case(colour, mark), (100, 88, 1.42))


def gift(colour, bow=GOLD):
    loops = symmetric(
        solid("M50 30 C36 -4 8 12 26 30Z", bow) + path("M43 27 C34 10 22 17 30 27Z", darker(bow, 0.55)), 50
    )
    return (
        loops
        + solid("M14 44 H86 V94 H14Z", darker(colour, 0.1))
        + solid("M8 29 H92 V47 H8Z", colour)
        + solid("M42 28 H58 V94 H42Z", bow)
    )


def winged(emblem, metal):
    return row(wings(metal, 4) + emblem, (100, 78, 1.02))


def maxed(subject):
    return subject + row(arrow(GREEN), (162, 84, 0.62)) + text("MAX", 150, 146, 38, lit(GOLD), 3)


def fan(drawing, count, size, turn=0):
    order = sorted((i - (count - 1) / 2 for i in range(count)), key=abs, reverse=True)
    return row(drawing, *((100 + i * 108 / count, 54 + abs(i) * 7, size, turn + i * 60 / count) for i in order))


def packs():
    """Name -> (the colour of its light, its display)."""
    coin, gem, grenade, rocket, medkit = items.coin(), items.gem(), items.grenade(), items.rocket(), items.medkit()
    coins = coin_stack(30, 136, 4)
    money = coins + row(gem, (168, 130, 0.48, 14))
    kit = row(rocket, (136, 54, 0.86, -14)) + row(grenade, (56, 58, 0.7, -22)) + row(medkit, (96, 64, 0.66, -4))
    heart = at(solid(HEART, RED, ball(RED)) + line("M12 30 H23 L28 19 L35 42 L40 30 H52", WHITE, 3.5), 50, 54, 1.75)
    crest = at(solid(SHIELD, GOLD) + at(path(SHIELD, lit("#20507E")), 32, 32, 0.82), 50, 52, 1.8) + faceted_star(
        GOLD, 50, 51, 30
    )
    medals = items.MEDALS
    return {
        "newbie": (
            GREEN,
            row(rocket, (150, 56, 0.85, -10))
            + row(grenade, (40, 84, 0.66, -25))
            + row(gift("#3FA64A"), (100, 84, 1.3))
            + money,
        ),
        "best": (
            AMBER,
            row(chest("#A8362C", contents=heap(coin, 50, 44, 3, 0.26) + put(gem, 50, 30, 0.4)), (100, 76, 1.5)) + money,
        ),
        "vip": (PURPLE, winged(put(vip_badge(), 50, 48, 1.12), GOLD) + money),
        "items": (CYAN, supplies(OLIVE, "star", kit)),
        "sniper": (CYAN, supplies(gear.CLOTH, "aim", gear.gun(1204, 100, 52, 200, -14)) + coins),
        "assault": (RED, supplies("#8A3A30", "fire_power", gear.gun(1104, 100, 50, 190, -14)) + coins),
        "revive": (AMBER, winged(heart, GOLD) + row(medkit, (52, 126, 0.54, -10), (148, 126, 0.54, 10))),
        "revive_cheap": (RED, winged(heart, SILVER) + row(medkit, (146, 124, 0.54, 10))),
        "grenade": (GREEN, supplies(OLIVE, "grenade", fan(grenade, 2, 0.8, -10))),
        "grenade_pro": (
            AMBER,
            supplies("#8A3A30", "grenade", fan(grenade, 4, 0.74, -10))
            + row(grenade, (28, 124, 0.56, -30), (172, 124, 0.56, 10)),
        ),
        "rocket": (GREEN, supplies(OLIVE, "rocket", fan(rocket, 2, 0.8, -45))),
        "rocket_pro": (AMBER, supplies("#8A3A30", "rocket", fan(rocket, 5, 0.8, -45))),
        "medal_small": (GREEN, row(medals["bronze"], (74, 84, 1, 12)) + row(medals["kill"], (124, 84, 1.1, -10))),
        "medal": (
            BLUE,
            row(medals["kill"], (50, 88, 0.95, 16))
            + row(medals["head"], (150, 88, 0.95, -16))
            + row(medals["silver"], (100, 80, 1.3)),
        ),
        "medal_supreme": (PURPLE, row(wings(GOLD, 4), (100, 92, 1.02)) + row(medals["gold"], (100, 78, 1.45))),
        "max_level": (GREEN, maxed(row(items.gear(3, SILVER), (76, 76, 1.25)))),
        "weapon_max": (AMBER, maxed(row(gear.sight(), (50, 118, 0.66)) + gear.gun(1105, 94, 56, 186, -14))),
        "equip_max": (BLUE, maxed(row(gear.armor(), (86, 68, 1.25)) + row(gear.helmet(), (42, 118, 0.7)))),
        "cheap": (RED, row(gift("#D8382E"), (100, 84, 1.25, -6)) + money),
        "medkit": (GREEN, row(medkit, (56, 72, 0.85, -14), (144, 72, 0.85, 14), (100, 98, 1.15))),
        "elite": (BLUE, winged(crest, SILVER) + money),
        "airstrike": (RED, row(items.bomb(), (46, 66, 0.85, -24), (156, 62, 0.85, -24), (100, 82, 1.3, -24))),
        "ammo": (
            AMBER,
            supplies(
                gear.CLOTH,
                "special",
                "".join(
                    row(items.cartridge(tip), (50 + i * 20, 58, 0.85))
                    for i, (tip, _) in enumerate(items.AMMUNITION.values())
                ),
            ),
        ),
        "energy": (GREEN, row(items.energy(), (50, 92, 0.8, -12), (150, 92, 0.8, 12), (100, 80, 1.45))),
    }


def cell(colour, display):
    return (
        glow(100, 80, 80, colour, 0.55)
        + outlined(place(display, 100, 80, 0.95, pivot=(100, 80)), 1.6)
        + spark(152, 30, 10)
        + spark(38, 48, 7)
    )


def poster(colour, subject):
    shape = cut_box(1, 1, 558, 278, 18)
    stage = path(shape, radial(mix(INK, colour, 0.62), mix(INK, colour, 0.1), radius=0.62)) + clipped(
        rays(280, 140, 330, lighter(colour), 0.5), shape
    )
    sparks = "".join(spark(*spot) for spot in ((84, 62, 13), (470, 52, 17), (506, 206, 10), (56, 214, 8), (404, 30, 7)))
    return (
        stage
        + shadowed(outlined(subject, 2.2), 7, 0.5, 6)
        + sparks
        + plate(560, 280, 18, None, mix(SLATE, colour, 0.7))
    )


def table(name):
    """A game table's rows by key; its first line is a heading."""
    lines = (ASSETS / "tables" / f"{name}.csv").read_text().splitlines()[1:]
    return {next(iter(entry.values())): entry for entry in csv.DictReader(lines)}


def amounts():
    cells, goods = table("shop"), table("goods")
    for number, bonus in enumerate(CELL_BONUSES, 1):
        amount = int(goods[cells[str(number)]["goods_ID"]]["object_nub_1"]) - bonus
        colour = GOLD if number <= 4 else CYAN
        yield Sprite(
            f"shop/amount_{number}", 200, 44, text(f"{amount:,}", 100, 34, 36, linear(lighter(colour, 0.7), colour), 3)
        )


def sprites():
    displays = packs()
    for kind, colour in (("gold", AMBER), ("diamond", BLUE)):
        displays.update({f"{kind}_{size}": (colour, wealth(kind, size)) for size in range(1, 5)})
    for name, (colour, display) in displays.items():
        yield Sprite(f"shop/{name}", 200, 160, cell(colour, display))
        yield Sprite(f"presentUI/{name}", 560, 280, poster(colour, place(display, 280, 138, 1.62, pivot=(100, 80))))
    tiers = (STEEL, GREEN, CYAN, BLUE, PURPLE, AMBER)
    for gun_id in gear.GUNS:
        yield Sprite(
            f"presentUI/gun_{gun_id}", 560, 280, poster(tiers[gun_id % 100 - 1], gear.gun(gun_id, 280, 140, 510, -8))
        )
    yield from amounts()
