"""What the bag holds, and what the player's battle items and buffs do."""

import enemy_arms
import guns
from materials import GRADES, KINDS, material_id
from table import write

GRENADE, ROCKET, MEDKIT, AIRSTRIKE, KILL_MEDAL, HEAD_MEDAL = 401, 402, 403, 901, 5001, 5002

# Where the bag's use and buy buttons lead.
NOWHERE, GUN_SCREEN, GIFT_SHOP = -1, 10, 54

# id: name, picture, description, kind of battle item, radius, lowest and highest amount, cool-down, pieces, price.
BATTLE_ITEMS = {
    GRENADE: ("Grenade", "grenade", "Hurts every enemy near the blast.", 1, 5, 180, 220, 5, 3, 10),
    ROCKET: ("Rocket", "rocket", "Flies straight and explodes on impact.", 2, 6, 360, 440, 8, 2, 15),
    MEDKIT: ("Medkit", "medkit", "Restores half of your health.", 3, 0, 0.5, 0.5, 10, 3, 10),
    AIRSTRIKE: ("Airstrike", "airstrike", "Six bombs sweep the whole battlefield.", 9, 60, 150, 190, 15, 1, 30),
}

# id: name, health, and the radius, lowest and highest damage of its blast. A drum kills a rifleman of any level.
PROPS = {
    501: ("Oil drum", 30, 5.5, 1300, 1500),
    502: ("Crate", 90, 0, 0, 0),
}

# id: text ("D%" stands for the drawn strength), weakest, strongest.
BUFFS = {
    601: ("Health +D%", 0.1, 0.3),
    602: ("Tougher armour", 2, 5),
    603: ("Damage +D%", 0.1, 0.25),
    604: ("Crit rate +D%", 0.05, 0.15),
    605: ("Experience +D%", 0.2, 0.5),
    606: ("Health 9999", 1, 1),
    607: ("Unlimited grenades", 1, 1),
    608: ("Unlimited rockets", 1, 1),
    609: ("Unlimited medkits", 1, 1),
}


def bag_row(item_id, group, quality, name, describe, picture, sell, source, use=NOWHERE, buy=NOWHERE, levels=()):
    return dict(items_ID=item_id, items_type=group, items_value=quality, items_name=name, items_describe=describe,
                items_pic=picture, items_sell=sell, items_use=use, items_buy=buy, items_get=levels, items_get_word=source)


def bag_rows():
    from campaign.loot import best_sources  # Not at the top: the enemies, and so the campaign, need this module.

    for kind, (name, describe) in KINDS.items():
        for grade, adjective in enumerate(GRADES, 1):
            yield bag_row(material_id(kind, grade), 2, grade, f"{adjective} {name}", describe, f"items/{kind}_{grade}",
                          10 * grade * grade, "Dropped by enemies", use=GUN_SCREEN,
                          levels=best_sources(material_id(kind, grade)))
    for item_id, (name, picture, describe, *_) in BATTLE_ITEMS.items():
        yield bag_row(item_id, 9 if item_id == AIRSTRIKE else 1, 0, name, describe, f"items/{picture}", 50,
                      "Sold before a battle and in gift packs", buy=GIFT_SHOP)
    yield bag_row(KILL_MEDAL, 3, 0, "Combat Medal", "Awarded for each enemy defeated.", "items/medal_kill", 5,
                  "Defeat enemies in any battle", buy=GIFT_SHOP)
    yield bag_row(HEAD_MEDAL, 3, 1, "Marksman Medal", "Awarded for each head shot.", "items/medal_head", 10,
                  "Land head shots in any battle", buy=GIFT_SHOP)
    for gun in guns.GUNS:
        yield bag_row(gun.ammo_id, 4, 0, guns.ammo_name(gun), guns.ammo_word(gun), guns.ammo_picture(gun),
                      guns.ammo_price(gun) // 10, "Sold in battle")
    # Never held: these rows only give a gun its picture and name in reward cells.
    for gun in guns.GUNS:
        yield bag_row(gun.id, 5, 0, gun.name, gun.introduce, f"guns/item_{gun.id}", 0, "Sold in the shop")


def use_row(item_id, kind, name, describe, lower, upper, radius=0, cool=0, pieces=1, price=0):
    return dict(item_ID=item_id, item_type=kind, item_name=name, item_describe=describe, item_range=radius,
                item_damage_lower=lower, item_damage_upper=upper, item_cool=cool, item_HP=0, shot_gap=0, shot_time=0,
                item_nub=pieces, item_price=price, atk_angle=-1, shot_wpn=-1)


def use_rows():
    for item_id, (name, _, describe, kind, radius, lower, upper, cool, pieces, price) in BATTLE_ITEMS.items():
        yield use_row(item_id, kind, name, describe, lower, upper, radius, cool, pieces, price)
    for buff_id, (text, lower, upper) in BUFFS.items():
        yield use_row(buff_id, 4, text, "Lasts for one battle.", lower, upper)
    for prop_id, (name, health, radius, lower, upper) in PROPS.items():
        yield use_row(prop_id, 5, name, -1, lower, upper, radius) | {"item_HP": health}


def main():
    write("items", "Bag items", bag_rows())
    write("item_use", "Battle items and buffs; attacks of enemies and turrets; props",
          [*use_rows(), *enemy_arms.item_rows()])
