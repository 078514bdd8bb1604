"""The packs on sale, and the shop pages and gift list that show them."""

from typing import NamedTuple

import guns
from items import AIRSTRIKE, GRENADE, HEAD_MEDAL, KILL_MEDAL, MEDKIT, ROCKET
from table import diamonds, gold, gun, item, numbered, write

MONEY, DIAMONDS, GOLD = 1, 2, 3  # What a price is paid in.
DIAMOND_PAGE, GOLD_PAGE, GUN_PAGE, GIFT_PAGE = 1, 2, 3, 4
PICTURE, GIFT_BOARD = 1, 2  # How the pop-up shows a pack.


class Pack(NamedTuple):
    name: str
    picture: str
    unit: int
    price: float
    contents: list
    describe: str
    once: bool = False


# kind: price, amount, bonus. The bonuses are those that the shop's first eight cells advertise. The diamond offer
# counts on kind 5 covering 660 diamonds, and kind 25 covering 1875.
GOLD_PACKS = {1: (0.99, 8000, 1888), 2: (4.99, 45000, 8888), 24: (9.99, 100000, 18888), 3: (19.99, 230000, 28888)}
DIAMOND_PACKS = {4: (0.99, 100, 8), 5: (4.99, 600, 60), 25: (12.99, 1500, 375), 6: (24.99, 3000, 1000)}

# Diamonds, by tier. A new player can pay for the tutorial's rifle, and every gun can be earned by play alone.
GUN_PRICES = (80, 140, 240, 420, 680, 980)
TUTORIAL_GUN, TUTORIAL_GUN_PRICE = 1201, 30
SOLD_GUNS = sorted((each for each in guns.GUNS if each.pack > 0), key=lambda each: each.tier)
GUN_NAMES = {each.id: each.name for each in guns.GUNS}


def medals(kills, heads):
    return [item(KILL_MEDAL, kills), item(HEAD_MEDAL, heads)]


# In the shop's order. A pack with a gun counts as owned once that gun is, so no two of them share one. The weapon
# screen says that 1105 comes with kind 12, and 1102 with kind 14.
GIFTS = {
    12: Pack("Recruit Pack", "newbie", MONEY, 5.99, [gun(1105), diamonds(60), gold(5000), item(GRENADE, 5)],
             f"A flying start with the five-star {GUN_NAMES[1105]} rifle.", once=True),
    32: Pack("Bargain Pack", "cheap", MONEY, 0.99, [diamonds(120), gold(5000), item(MEDKIT, 3)],
             "A little of everything. One to a customer.", once=True),
    14: Pack("VIP Pass", "vip", MONEY, 9.99, [gun(1102), diamonds(300), gold(20000)],
             f"The {GUN_NAMES[1102]} and daily sign-in. 20% off diamond prices. More gold and XP.", once=True),
    15: Pack("Supply Pack", "items", MONEY, 0.99, [item(GRENADE, 10), item(ROCKET, 6), item(MEDKIT, 8), item(AIRSTRIKE, 1)],
             "Enough supplies for several hard fights."),
    17: Pack("Assault Pack", "assault", DIAMONDS, 480, [gun(1104), gold(10000), item(GRENADE, 10)],
             f"The {GUN_NAMES[1104]} rifle and the gold to tune it.", once=True),
    16: Pack("Sniper Pack", "sniper", DIAMONDS, 480, [gun(1204), gold(10000), item(MEDKIT, 10)],
             f"The {GUN_NAMES[1204]} sniper rifle and the gold to tune it.", once=True),
    43: Pack("Elite Pack", "elite", MONEY, 3.99, [gun(1303), diamonds(200), gold(20000), item(AIRSTRIKE, 2)],
             f"The {GUN_NAMES[1303]} machine gun with air support on call.", once=True),
    13: Pack("Champion Pack", "best", MONEY, 14.99, [gun(1206), gun(1305), diamonds(500), gold(50000), item(ROCKET, 10)],
             f"Two of the armoury's best: {GUN_NAMES[1206]} and {GUN_NAMES[1305]}.", once=True),
    19: Pack("Grenade Pack", "grenade", DIAMONDS, 28, [item(GRENADE, 10)], "Ten grenades for enemies who stay in cover."),
    26: Pack("Grenade Crate", "grenade_pro", DIAMONDS, 75, [item(GRENADE, 30)], "Thirty grenades at a better price."),
    20: Pack("Rocket Pack", "rocket", DIAMONDS, 60, [item(ROCKET, 10)], "Ten rockets for armour and bosses."),
    27: Pack("Rocket Crate", "rocket_pro", DIAMONDS, 160, [item(ROCKET, 30)], "Thirty rockets at a better price."),
    34: Pack("Medkit Pack", "medkit", MONEY, 0.99, [item(MEDKIT, 40)], "Forty medkits. Each restores half of your health."),
    41: Pack("Medal Pouch", "medal_small", DIAMONDS, 20, medals(160, 80), "Sells for 1600 gold from your bag."),
    28: Pack("Medal Pack", "medal", DIAMONDS, 50, medals(420, 210), "Sells for 4200 gold from your bag."),
    29: Pack("Medal Hoard", "medal_supreme", DIAMONDS, 120, medals(1080, 540), "Sells for 10800 gold from your bag."),
}

# Packs whose effect is not their contents. The revive offer quotes the first two's prices and medkits.
SERVICES = {
    33: Pack("First Revive", "revive_cheap", MONEY, 0.99, [item(MEDKIT, 2)], "Get up and fight on."),
    18: Pack("Revive", "revive", MONEY, 1.99, [item(MEDKIT, 2)], "Get up and fight on."),
    30: Pack("Instant Max Level", "max_level", MONEY, 2.99, [], "Raises one part or piece to its top level."),
    44: Pack("Max All Gun Parts", "weapon_max", MONEY, 14.99, [], "Raises all parts of one gun to their top level."),
    45: Pack("Max All Equipment", "equip_max", MONEY, 11.99, [], "Raises all equipment to its top level."),
}


def money_packs(packs, noun, picture, grant):
    for size, (kind, (price, amount, bonus)) in enumerate(packs.items(), 1):
        name = f"{picture.title()} {('Pouch', 'Stack', 'Sack', 'Vault')[size - 1]}"
        describe = f"Running low? Get {amount} {noun} and {bonus} more as a gift."
        yield kind, Pack(name, f"{picture}_{size}", MONEY, price, [grant(amount + bonus)], describe)


def gun_pack(each):
    price = TUTORIAL_GUN_PRICE if each.id == TUTORIAL_GUN else GUN_PRICES[each.tier - 1]
    return Pack(each.name, f"gun_{each.id}", DIAMONDS, price, [gun(each.id)], each.introduce, once=True)


PAGES = {
    GOLD_PAGE: dict(money_packs(GOLD_PACKS, "gold", "gold", gold)),
    DIAMOND_PAGE: dict(money_packs(DIAMOND_PACKS, "diamonds", "diamond", diamonds)),
    GUN_PAGE: {each.pack: gun_pack(each) for each in SOLD_GUNS},
    GIFT_PAGE: GIFTS,
}


def pack_rows():
    packs = {kind: pack for page in (*PAGES.values(), SERVICES) for kind, pack in page.items()}
    for kind, pack in sorted(packs.items()):
        yield {"goods_ID": kind, "show_type": GIFT_BOARD if kind in GIFTS else PICTURE, "rebuy": int(not pack.once),
               "pre_name": pack.picture, "describe": pack.name, "word_describe": pack.describe, "unit": pack.unit,
               "price": pack.price,
               **numbered(("object_type_{}", "object_ID_{}", "object_nub_{}"), pack.contents, 5, (-1, -1, 0)),
               "reward_ID": -1, "Sdk_buy_0": f"x{kind}"}


def shop_rows():
    cells = [(page, kind, pack) for page, packs in PAGES.items() for kind, pack in packs.items()]
    for number, (page, kind, pack) in enumerate(cells, 1):
        gun_id = pack.contents[0][1] if page == GUN_PAGE else None
        yield dict(ID=number, type=page, name=pack.name, describe=pack.describe if page in (GUN_PAGE, GIFT_PAGE) else -1,
                   pic=f"guns/card_{gun_id}" if gun_id else f"shop/{pack.picture}",
                   wpn_type_describe=guns.FAMILIES[gun_id // 100]["name"] if gun_id else -1,
                   discount_nub=-1, goods_ID=kind, sell_icon=-1, sell_describe=-1)


def gift_rows():
    paid = [(kind, pack) for kind, pack in GIFTS.items() if pack.unit == MONEY]
    for number, (kind, pack) in enumerate(paid, 1):
        yield dict(ID=number, name=pack.name, pic_popo_up=pack.picture, describe=pack.describe,
                   script=f"shop/{pack.picture}", goods_ID=kind)


def main():
    write("goods", "Packs by kind", pack_rows())
    write("shop", "The cells of the shop's pages", shop_rows())
    write("gifts", "The gift screen", gift_rows())
