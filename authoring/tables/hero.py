"""The hero's levels and the five pieces of equipment."""

from materials import MAX_LEVEL, cost_id
from table import write

HERO_ID = 101
HERO_LEVELS = 60

BONUSES = ("hero_HP_add", "hero_def_add", "hero_crit_add", "hero_reload_speed_add", "hero_item_cool_add",
           "hero_speed_add", "hero_item_power_add")

# id: name, picture, then (base value, added at the top level) of HP, of defence and of the piece's own bonus.
EQUIPMENT = {
    201: ("Tactical Goggles", "goggles", (10, 195), (0.2, 1.95), "hero_crit_add", (0.01, 0.078)),
    202: ("Body Armour", "armor", (40, 507), (0.8, 7.8), "hero_reload_speed_add", (-0.01, -0.195)),
    203: ("Combat Suit", "suit", (20, 351), (0.4, 3.9), "hero_item_cool_add", (-0.1, -1.95)),
    204: ("Assault Boots", "boots", (20, 234), (0.4, 1.95), "hero_speed_add", (0.05, 0.78)),
    205: ("Breacher Gloves", "gloves", (10, 234), (0.2, 1.95), "hero_item_power_add", (0.02, 0.585)),
}


def exp_to_leave(level):
    return 50 + 25 * (level - 1)


def hero_level_row(level):
    gained = level - 1
    return dict(hero_all_ID=HERO_ID * 1000 + level, hero_ID=HERO_ID, hero_LV=level,
                hero_MaxEXP=exp_to_leave(level) if level < HERO_LEVELS else -1,
                hero_TotalEXP=sum(map(exp_to_leave, range(1, level))), hero_HP_add=17 * gained,
                hero_speed_add=0.01 * gained, hero_crit_add=0.001 * gained, hero_wpn_add=0.006 * gained,
                hero_def_add=0.2 * gained, hero_renew_max=gained)


def bonuses(equip_id, pick):
    """Every bonus column holds a number: an empty cell would read as -1 and be added."""
    _, _, hp, defence, own, own_values = EQUIPMENT[equip_id]
    return {**dict.fromkeys(BONUSES, 0), "hero_HP_add": round(pick(hp)), "hero_def_add": pick(defence),
            own: pick(own_values)}


def equip_row(equip_id):
    name, picture, *_ = EQUIPMENT[equip_id]
    return dict(equip_ID=equip_id, equip_type=equip_id - 200, equip_name=name, equip_pic=f"equip/{picture}",
                equip_combat=50, **bonuses(equip_id, lambda values: values[0]), hero_wpn_add=0)


def equip_level_row(equip_id, level):
    share = (level - 1) / (MAX_LEVEL - 1)
    is_top = level == MAX_LEVEL
    return dict(equip_all_ID=equip_id * 1000 + level, equip_ID=equip_id, equip_LV=level,
                equip_combat_add=15 * (level - 1), **bonuses(equip_id, lambda values: values[1] * share),
                equip_gold=0 if is_top else 80 + 28 * level, equip_diamond=-1 if is_top else 3 + level // 2,
                equip_success=1 if level < 20 else 0.9 if level < 30 else 0.8, cost_ID=cost_id(equip_id, level))


def main():
    write("hero", "The hero", [dict(hero_ID=HERO_ID, hero_name="Vanguard", hero_model=1, hero_HP=400, hero_speed=4.5,
                                    hero_crit=0, hero_wpn=0, hero_def=0)])
    write("hero_up", "Hero levels: hero id x 1000 + level", map(hero_level_row, range(1, HERO_LEVELS + 1)))
    write("equip", "Equipment", map(equip_row, EQUIPMENT))
    write("equip_up", "Equipment levels: equipment id x 1000 + level",
          (equip_level_row(equip_id, level) for equip_id in EQUIPMENT for level in range(1, MAX_LEVEL + 1)))
