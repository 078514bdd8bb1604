"""The player's 18 guns, their seven parts at 40 levels, and their special ammunition."""

from dataclasses import dataclass

import enemy_arms
from materials import MAX_LEVEL, cost_id
from table import write


@dataclass
class Gun:
    id: int
    name: str
    pack: int  # The goods kind that sells it.
    power: int
    rate: float  # Shots a second.
    magazine: int
    reload: float  # Seconds.
    accuracy: float
    recoil: float
    introduce: str

    @property
    def family(self):
        return FAMILIES[self.id // 100]

    @property
    def tier(self):
        return self.id % 100

    @property
    def combat(self):
        return round(self.family["combat"] * self.power / 10) * 10

    @property
    def ammo_id(self):
        return self.id + 2000


GUNS = [
    Gun(1101, "Warden", -1, 20, 8, 30, 2.0, 0.6, 1.0, "The standard issue. Plain and honest and never jams."),
    Gun(1102, "Kestrel", -1, 26, 9, 32, 1.8, 0.66, 0.9, "A light and quick carbine reserved for VIP operators."),
    Gun(1103, "Jackal", 8, 31, 8, 32, 2.0, 0.66, 1.0, "Heavier rounds from a frame that shrugs off sand."),
    Gun(1104, "Tempest", 35, 39, 8.5, 36, 1.9, 0.7, 0.9, "A balanced action that stays on target in long bursts."),
    Gun(1105, "Sunspear", 9, 49, 8.5, 36, 1.8, 0.74, 0.85, "Hand-fitted and hard-hitting. A veteran's pride."),
    Gun(1106, "Paragon", 42, 60, 9, 40, 1.7, 0.78, 0.8, "The finest carbine that the armoury has ever built."),
    Gun(1201, "Heron", 7, 110, 1, 5, 2.6, 0.9, 1.6, "A patient bolt-action. One shot is usually enough."),
    Gun(1202, "Stiletto", 10, 140, 1.1, 6, 2.5, 0.91, 1.5, "Slim and quick to cycle between targets."),
    Gun(1203, "Nightjar", 38, 175, 1.1, 6, 2.5, 0.92, 1.5, "Made for work that nobody should hear about."),
    Gun(1204, "Meridian", 31, 220, 1.2, 8, 2.4, 0.93, 1.4, "Match-grade precision with a deeper magazine."),
    Gun(1205, "Glacier", 37, 270, 1.2, 8, 2.3, 0.94, 1.4, "Cold and steady at any range."),
    Gun(1206, "Last Word", 11, 330, 1.3, 10, 2.3, 0.95, 1.3, "Goes through armour and settles the argument."),
    Gun(1301, "Mule", 40, 21, 10, 60, 3.6, 0.42, 1.2, "Slow to load but it carries a long way."),
    Gun(1302, "Thresher", 22, 26, 10.5, 70, 3.5, 0.45, 1.2, "Sweeps a street clear from end to end."),
    Gun(1303, "Bulwark", 21, 32, 11, 80, 3.4, 0.48, 1.15, "Holds a line that ten rifles could not."),
    Gun(1304, "Hailstorm", 23, 39, 11.5, 90, 3.3, 0.52, 1.1, "A drum full of bad weather."),
    Gun(1305, "Furnace", 39, 47, 12, 100, 3.2, 0.56, 1.05, "Its barrels glow long after the fight is over."),
    Gun(1306, "Leviathan", 36, 56, 12.5, 120, 3.0, 0.6, 1.0, "Nothing stands in front of it for long."),
]

# What a family shares. `feel` holds the columns of the camera, the crosshair and the tracer.
FAMILIES = {
    11: dict(kind=1, name="Assault Rifle", icon="carbine", combat=25, crit=0.05, headshot=2, penetrate=0.3,
             feel=dict(accuracy_angle=0.8, stability_angle=0, max_value=1.0, up_value=0.44, down_value=0.24,
                       shake_value=0.18, back_speed=0.022, aim_fov=30, aim_angle=36, para_1=3, para_2=1.0,
                       is_ballistic=1, spark_rate=2, increase_spped=1.4, decrease_speed=0.7)),
    12: dict(kind=2, name="Sniper Rifle", icon="sniper", combat=5.5, crit=0.1, headshot=2.5, penetrate=0.6,
             feel=dict(accuracy_angle=0.4, stability_angle=0.3, max_value=3, up_value=1.8, down_value=1.3,
                       shake_value=0.1, back_speed=0.05, aim_fov=12, aim_angle=15, para_1=1, para_2=2.0,
                       is_ballistic=1, spark_rate=1, increase_spped=1.0, decrease_speed=1.0)),
    13: dict(kind=3, name="Machine Gun", icon="autocannon", combat=30, crit=0.03, headshot=1.8, penetrate=0.4,
             feel=dict(accuracy_angle=0.8, stability_angle=0, max_value=1.0, up_value=0.4, down_value=0.2,
                       shake_value=0.25, back_speed=0.025, aim_fov=34, aim_angle=40, para_1=3, para_2=1.0,
                       is_ballistic=1, spark_rate=2, increase_spped=1.5, decrease_speed=0.6)),
}

STATS = ("penetrate", "magazine_size", "crit", "recoil", "accuracy", "fire_rate", "reload_speed")  # Of parts 1 to 7.
PART_ICONS = ("barrel", "magazine", "body", "stock", "sight", "trigger", "grip")
FULL_POWER_BONUS = 2  # Seven parts at the top level add this many times the gun's own power.
# By tier. A gun that is bought late must not send its owner back for the materials of the first chapters.
FIRST_LEVEL_WITH_MATERIALS = (5, 5, 10, 16, 22, 28)

# The special ammunition of tiers 1 to 6.
AMMO = ("piercing", "incendiary", "explosive", "shock", "toxic", "frost")


def ammo_name(gun):
    return f"{gun.name} {AMMO[gun.tier - 1].title()} Clip"


def ammo_picture(gun):
    return f"items/ammo_{AMMO[gun.tier - 1]}_{gun.family['icon']}"


def ammo_word(gun):
    return f"A magazine of {AMMO[gun.tier - 1]} rounds for the {gun.name}. Each hit deals 50% more damage."


def ammo_price(gun):
    return 200 + 100 * gun.tier


def gun_row(gun):
    family = gun.family
    return dict(
        wpn_ID=gun.id, wpn_type=family["kind"], type_name=family["name"], wpn_name=gun.name,
        wpn_config=f"guns/gun_{gun.id}", wpn_introduce=gun.introduce, wpn_model=f"gun_{gun.id}",
        wpn_texture=f"gun_{gun.id}", wpn_shop_ID=gun.pack, highest_star=gun.tier, highest_level=MAX_LEVEL,
        wpn_combat=gun.combat, fire_power=gun.power, penetrate=family["penetrate"] + 0.02 * gun.tier,
        crit=family["crit"] + 0.01 * (gun.tier - 1), fire_rate=gun.rate, magazine_size=gun.magazine,
        reload_speed=gun.reload, accuracy=gun.accuracy, recoil=gun.recoil, crit_damage=1.5,
        headshot_damage=family["headshot"], wpn_penetrate=0, bullet_nub=1, **family["feel"],
        spark_type=1 if gun.tier <= 3 else 2 if gun.tier <= 5 else 3,
        sound_fire=f"gun_{gun.id}_fire", sound_reload=f"gun_{gun.id}_reload", fire_effect="ef_gunfire",
        **{f"wpn_parts_{part}": f"parts/{icon}" for part, icon in enumerate(PART_ICONS, 1)})


def level_row(gun):
    """A player's gun grows through its parts, so it has only level 1."""
    return dict(wpn_all_ID=gun.id * 1000 + 1, wpn_ID=gun.id, wpn_lv=1, wpn_money=0, wpn_combat_add=0,
                fire_power_add=0, **{f"{stat}_add": 0 for stat in STATS})


def full_bonus(gun, stat):
    """What a part at the top level adds to its own stat. Less recoil and a shorter reload are negative."""
    return {"penetrate": 0.2, "magazine_size": gun.magazine * 0.6, "crit": 0.12, "recoil": -0.4 * gun.recoil,
            "accuracy": 0.5 * (1 - gun.accuracy), "fire_rate": 0.15 * gun.rate,
            "reload_speed": -0.25 * gun.reload}[stat]


def part_row(gun, part, level):
    share = (level - 1) / (MAX_LEVEL - 1)
    is_top = level == MAX_LEVEL
    stat = STATS[part - 1]
    bonus = full_bonus(gun, stat) * share
    price_factor = 1 + 0.2 * (gun.tier - 1)
    # Power is whole; each part rounds at another point, so that the gun's total climbs evenly.
    power = int(gun.power * FULL_POWER_BONUS * share / 7 + (7 - part) / 7)
    return {
        "ID": gun.id * 1000 + part * 100 + level, "wpn_parts_type": part, "wpn_parts_lv": level,
        "wpn_combat_add": round(gun.combat * FULL_POWER_BONUS * share / 7), "fire_power_add": power,
        **{f"{other}_add": 0 for other in STATS},
        f"{stat}_add": round(bonus) if stat == "magazine_size" else round(bonus, 3),
        "wpn_up_gold": 0 if is_top else round((45 + 10 * level) * price_factor / 5) * 5,
        "wpn_up_diamond": -1 if is_top else round((2 + level / 3) * price_factor),
        "wpn_success": 1 if level < 20 else 0.9 if level < 30 else 0.8,
        "cost_ID": cost_id(part, level if level >= FIRST_LEVEL_WITH_MATERIALS[gun.tier - 1] else 1),
    }


def ammo_row(gun):
    return dict(item_ID=gun.ammo_id, wpn_ID=gun.id, item_type=4, item_name=ammo_name(gun), item_word=ammo_word(gun),
                items_pic=ammo_picture(gun), fixed_damage=0, Percent_damage=0.5, item_number=3,
                item_price=ammo_price(gun))


def main():
    write("wpnConfig", "Guns; ids of more than four digits are not the player's",
          [*map(gun_row, GUNS), *enemy_arms.gun_rows()])
    write("wpn_up", "Gun levels: gun id x 1000 + level", [*map(level_row, GUNS), *enemy_arms.gun_level_rows()], absent=0)
    write("wpn_parts", "Gun parts: gun id x 1000 + part x 100 + level",
          (part_row(gun, part, level) for gun in GUNS for part in range(1, 8) for level in range(1, MAX_LEVEL + 1)))
    write("item_special_bullet", "Special ammunition", map(ammo_row, GUNS))
