"""The packs on sale, and the shop pages and gift list that show them."""

import guns
from items import GRENADE, HEAD_MEDAL, KILL_MEDAL, MEDKIT, ROCKET
from table import diamonds, gold, gun, item, numbered, write

MONEY, DIAMONDS, GOLD = 1, 2, 3  # What a price is paid in.
DIAMOND_PAGE, GOLD_PAGE, GUN_PAGE, GIFT_PAGE = 1, 2, 3, 4

# The contents include the bonus that the shop's first eight cells advertise.
GOLD_PACKS = {1: (2, 8000 + 1888), 2: (6, 30000 + 8888), 24: (12, 70000 + 18888), 3: (20, 130000 + 28888)}
DIAMOND_PACKS = {4: (2, 40 + 8), 5: (6, 140 + 60), 25: (12, 325 + 375), 6: (20, 600 + 1000)}

# kind: name, picture, unit, price, can be bought again, contents.
GIFTS = {
    12: ("Recruit Pack", "newbie", MONEY, 1, False, [gun(1301), diamonds(60), gold(5000), item(GRENADE, 5)]),
    13: ("Champion Pack", "best", MONEY, 20, False, [gun(1306), diamonds(300), gold(50000), item(ROCKET, 10)]),
    14: ("VIP Pass", "vip", MONEY, 15, False, [gun(1102), diamonds(200), gold(20000)]),
    15: ("Supply Pack", "items", MONEY, 4, True, [item(GRENADE, 10), item(ROCKET, 10), item(MEDKIT, 10)]),
    16: ("Sniper Pack", "sniper", DIAMONDS, 1500, False, [gun(1206), gold(20000)]),
    17: ("Assault Pack", "assault", DIAMONDS, 1100, False, [gun(1105), gold(20000)]),
    19: ("Grenade Pack", "grenade", DIAMONDS, 28, True, [item(GRENADE, 10)]),
    20: ("Rocket Pack", "rocket", DIAMONDS, 60, True, [item(ROCKET, 10)]),
    26: ("Grenade Crate", "grenade_pro", DIAMONDS, 75, True, [item(GRENADE, 30)]),
    27: ("Rocket Crate", "rocket_pro", DIAMONDS, 160, True, [item(ROCKET, 30)]),
    28: ("Medal Pack", "medal", DIAMONDS, 50, True, [item(KILL_MEDAL, 300), item(HEAD_MEDAL, 150)]),
    29: ("Medal Hoard", "medal_supreme", DIAMONDS, 120, True, [item(KILL_MEDAL, 800), item(HEAD_MEDAL, 400)]),
    32: ("Bargain Pack", "cheap", MONEY, 1, False, [diamonds(50), gold(5000), item(MEDKIT, 3)]),
    34: ("Medkit Pack", "medkit", MONEY, 2, True, [item(MEDKIT, 15)]),
    41: ("Medal Pouch", "medal_small", DIAMONDS, 20, True, [item(KILL_MEDAL, 100), item(HEAD_MEDAL, 50)]),
    43: ("Elite Pack", "elite", MONEY, 10, False, [gun(1105), diamonds(100), gold(20000)]),
}

# Packs whose effect is not their contents. kind: name, picture, price, contents.
SERVICES = {
    18: ("Revive", "revive", 2, [item(MEDKIT, 2)]),
    33: ("First Revive", "revive_cheap", 1, [item(MEDKIT, 1)]),
    30: ("Instant Max Level", "max_level", 6, []),
    44: ("Max All Gun Parts", "weapon_max", 25, []),
    45: ("Max All Equipment", "equip_max", 25, []),
}

GUN_PRICES = (60, 150, 300, 550, 900, 1400)  # Diamonds, by tier.
SOLD_GUNS = [each for each in guns.GUNS if each.pack > 0]


def pack_row(kind, name, picture, unit, price, rebuy, contents):
    return {"goods_ID": kind, "show_type": 1, "rebuy": int(rebuy), "pre_name": picture, "describe": name,
            "word_describe": name, "unit": unit, "price": price,
            **numbered(("object_type_{}", "object_ID_{}", "object_nub_{}"), contents, 5, (-1, -1, 0)),
            "reward_ID": -1, "Sdk_buy_0": f"x{kind}"}


def money_packs():
    for page, packs, picture, grant in ((GOLD_PAGE, GOLD_PACKS, "gold", gold),
                                        (DIAMOND_PAGE, DIAMOND_PACKS, "diamond", diamonds)):
        for size, (kind, (price, amount)) in enumerate(packs.items(), 1):
            name = f"{picture.title()} {('Pouch', 'Bag', 'Case', 'Vault')[size - 1]}"
            yield page, kind, name, f"{picture}_{size}", price, grant(amount)


def pack_rows():
    for _, kind, name, picture, price, content in money_packs():
        yield pack_row(kind, name, picture, MONEY, price, True, [content])
    for each in SOLD_GUNS:
        yield pack_row(each.pack, each.name, f"gun_{each.id}", DIAMONDS, GUN_PRICES[each.tier - 1], False,
                       [gun(each.id)])
    for kind, gift in GIFTS.items():
        yield pack_row(kind, *gift)
    for kind, (name, picture, price, contents) in SERVICES.items():
        yield pack_row(kind, name, picture, MONEY, price, True, contents)


def shop_rows():
    cells = [(page, name, f"shop/{picture}", -1, kind) for page, kind, name, picture, *_ in money_packs()]
    cells += [(GUN_PAGE, each.name, f"guns/card_{each.id}", each.family["name"], each.pack) for each in SOLD_GUNS]
    cells += [(GIFT_PAGE, name, f"shop/{picture}", -1, kind) for kind, (name, picture, *_) in GIFTS.items()]
    for number, (page, name, picture, family, kind) in enumerate(cells, 1):
        yield dict(ID=number, type=page, name=name, describe=name, pic=picture, wpn_type_describe=family,
                   discount_nub=-1, goods_ID=kind, sell_icon=-1, sell_describe=-1)


def gift_rows():
    paid = [(kind, name, picture) for kind, (name, picture, unit, *_) in GIFTS.items() if unit == MONEY]
    for number, (kind, name, picture) in enumerate(paid, 1):
        yield dict(ID=number, name=name, pic_popo_up=f"presentUI/{picture}", describe=name, script=f"shop/{picture}",
                   goods_ID=kind)


def main():
    write("goods", "Packs by kind", sorted(pack_rows(), key=lambda row: row["goods_ID"]))
    write("shop", "The cells of the shop's pages", shop_rows())
    write("gifts", "The gift screen", gift_rows())
