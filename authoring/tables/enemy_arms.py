"""The guns and items of enemies and turrets, at tier 1. guns.py and items.py add these rows to their tables."""

from dataclasses import dataclass

from strength import TIERS, harm, toughness


# ---- Guns

@dataclass
class Gun:
    id: int  # Five digits, which keeps it out of the player's collection.
    name: str
    model: str
    power: float
    rate: float  # Shots a second.
    magazine: int
    scatter: float  # Degrees to either side.
    sound: str
    laser: int = 0  # 1: flickering threads, 2: one steady beam.
    friendly: bool = False  # A turret's gun keeps up with the enemies' HP, not with the hero's.


GUNS = {
    "rifle": Gun(20001, "Raider rifle", "enemy_rifle", 14, 5, 20, 1.0, "wpn_AK_fire", laser=1),
    "pistol": Gun(20002, "Sidearm", "enemy_pistol", 13, 2.5, 9, 1.0, "wpn_MP5_fire"),
    "sniper": Gun(20003, "Marksman rifle", "enemy_sniper", 70, 1, 3, 0.08, "wpn_sniper_fire", laser=2),
    "machine_gun": Gun(20004, "Belt gun", "enemy_machine_gun", 11, 9, 60, 1.25, "wpn_M4_fire", laser=1),
    "shotgun": Gun(20005, "Trench gun", "enemy_shotgun", 26, 1.4, 6, 1.4, "gun_1202_fire"),
    "sight": Gun(20006, "Launcher sight", "", 1, 1, 1, 0, "fight_rocket", laser=2),
    "drone": Gun(20007, "Drone gun", "", 9, 6, 30, 1.0, "wpn_M4_fire"),
    "hand_cannon": Gun(20008, "Hand cannon", "", 20, 3.5, 12, 1.3, "gun_1202_fire"),
    "phantom": Gun(20009, "Phantom rifle", "enemy_sniper", 34, 2.5, 9, 0.5, "wpn_sniper_fire", laser=2),
    "launcher": Gun(20010, "Shell launcher", "enemy_launcher", 1, 1, 1, 0, "fight_rocket"),
    "turret": Gun(20011, "Sentry gun", "", 9, 6, 100, 0.5, "wpn_M4_fire", friendly=True),
    "recruit_rifle": Gun(20012, "Recruit rifle", "enemy_rifle", 7, 5, 20, 1.4, "wpn_AK_fire", laser=1),
}


# ---- Items: rows of item_use, scaled by the carrier's item_power

@dataclass
class Item:
    id: int
    name: str
    type: int  # Picks the blast: 1 fireball, 2 rocket burst, 8 none.
    reach: float
    low: float
    high: float
    gap: float = 0
    lasts: float = 0


ITEMS = {
    "grenade": Item(2001, "Raider grenade", 1, 3.0, 70, 90),
    "rocket": Item(2002, "Raider rocket", 2, 3.4, 90, 110),
    "shell": Item(2003, "Homing shell", 2, 2.6, 40, 52),
    "fire": Item(2004, "Fire bottle", 8, 2.4, 11, 14, gap=0.5, lasts=5),
    # A share of the patient's full HP, given once for each of his 11 hit zones.
    "bandage": Item(2005, "Field dressing", 3, 16, 0.025, 0.035),
    "practice_grenade": Item(2006, "Practice grenade", 1, 3.0, 35, 45),
}

TURRET_ITEM = 801  # At tier 1; one more for each further tier.


# ---- Ids and rows

def turret_id(tier):
    """The `cannon_ID` of a level row."""
    return TURRET_ITEM + tier - 1


def gun_level_id(gun, tier):
    return GUNS[gun].id * 1000 + tier


def gun_row(gun):
    return dict(
        wpn_ID=gun.id, wpn_type=gun.laser, wpn_name=gun.name, wpn_model=gun.model or -1, highest_level=TIERS[-1],
        fire_power=gun.power, crit=0, crit_damage=1, headshot_damage=1.5 if gun.friendly else 1.25,
        fire_rate=gun.rate, magazine_size=gun.magazine, accuracy=0, accuracy_angle=gun.scatter,
        sound_fire=gun.sound, sound_reload="wpn_AK_reload", fire_effect="ef_diren_gongji")


def gun_level_row(key, gun, tier):
    growth = toughness(tier) if gun.friendly else harm(tier)
    unchanged = ("penetrate", "crit", "fire_rate", "magazine_size", "reload_speed", "accuracy", "recoil")
    return dict(wpn_all_ID=gun_level_id(key, tier), wpn_ID=gun.id, wpn_lv=tier,
                fire_power_add=round(gun.power * (growth - 1))) | {f"{stat}_add": 0 for stat in unchanged}


def item_row(item):
    return dict(item_ID=item.id, item_type=item.type, item_name=item.name, item_range=item.reach,
                item_damage_lower=item.low, item_damage_upper=item.high, shot_gap=item.gap, shot_time=item.lasts)


def turret_row(tier):
    return dict(item_ID=turret_id(tier), item_type=7, item_name="Sentry gun", item_range=70, atk_angle=170,
                shot_wpn=gun_level_id("turret", tier), shot_gap=2, shot_time=2)


def gun_rows():
    return [gun_row(gun) for gun in GUNS.values()]


def gun_level_rows():
    return [gun_level_row(key, gun, tier) for key, gun in GUNS.items() for tier in TIERS]


def item_rows():
    return [item_row(item) for item in ITEMS.values()] + [turret_row(tier) for tier in TIERS]
