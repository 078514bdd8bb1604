"""Makes the tables of everything that fights the player, from one list of kinds and one strength curve.

A row of `enemy` is a kind at a tier: `enemy_id("sniper", 5)`. Tiers 1 to 8 suit the chapters of the general
difficulty and 9 to 16 those of the difficult one. Every figure below is for tier 1; strength.py scales it.
docs/content/enemies.md describes how each kind fights.
"""

from collections import Counter
from dataclasses import dataclass, field

import items
import materials
from enemy_arms import ITEMS, gun_level_id
from strength import TIERS, harm, patience, shown_level, toughness
from table import numbered, write

# Drones carry the player's own rocket and medkit, turned down to these amounts.
BORROWED_ITEMS = {"drone_rocket": (402, 60), "drone_medkit": (403, 0.03)}


# ---- Behaviour: columns of enemyAI, which the trees in assets/trees read by name

MANNERS = dict(
    aim_lowerlimit=1.4, aim_upperlimit=2.6,  # Seconds spent ducking between attacks.
    aim_crouch=0.85,  # The chance of crouching meanwhile.
    aim_delay_lowerlimit=0.5, aim_delay_upperlimit=0.9,  # Seconds from standing up to the first shot.
    shot_lowerlimit=0.6, shot_upperlimit=1.1,  # Seconds that a burst lasts.
    shot_crouch=0.4,  # The chance of firing from one knee in the open.
    reload_yes=0.35,  # The chance of reloading after a burst.
    shot_move=0.3,  # The chance of changing cover after an attack.
    hurt_dodge=0.25,  # The chance of changing cover after a hit.
    gap_lowerlimit=6, gap_upperlimit=9,  # Seconds between uses of the item.
    idle_lowerlimit=1.0, idle_upperlimit=2.0,  # Seconds of rest at a path point or between skills.
    atk_distance=1.9,  # Metres from the player at which a zombie stops.
    aim_reload=0, aim_move=0, reload_no=0, shot_stay=0, shot_fire=0, shot_other=0, move_idle=0, aim_idle=0,
)
PAUSES = ("aim_lowerlimit", "aim_upperlimit", "gap_lowerlimit", "gap_upperlimit")


def between(name, low, high):
    return {f"{name}_lowerlimit": low, f"{name}_upperlimit": high}


# ---- Skills: rows of boss_skill

class Harm(float):
    """A parameter that grows with the tier like all damage."""


class Pause(float):
    """A parameter that shrinks with the tier like all pauses."""


def skill(skill_type, *params):
    return (skill_type, params)


def shield_wall(cooldown, escorts_over, lasts, reach, damage):
    return skill(1, Pause(cooldown), escorts_over, lasts, 0, reach, Harm(damage))


def parting_blow(flight, lands_short):
    """A harmless leap and shield strike. Its cooldown never ends; only the first level's tutorial calls for it."""
    return skill(1, 99999, 0, flight, lands_short, 6, 1)


def axe(cooldown, speed, flight, damage, reach):
    return skill(2, Pause(cooldown), 0, speed, flight, Harm(damage), reach)


def leap(cooldown, flight, lands_short, reach, damage):
    return skill(3, Pause(cooldown), 0, flight, lands_short, reach, Harm(damage))


def gunfire(cooldown):
    return skill(7, Pause(cooldown))


def fire_bottle(cooldown, flight):
    return skill(8, Pause(cooldown), 0, ITEMS["fire"].id, flight)


def rocket(cooldown, warning, speed):
    return skill(9, Pause(cooldown), 0, warning, 0, speed)


def vanish(cooldown, lasts):
    return skill(10, Pause(cooldown), 0, lasts)


def shells(cooldown, warning):
    return skill(11, Pause(cooldown), 0, warning)


def burst(radius, damage, burn, burn_lasts, burn_gap):
    return skill(13, radius, Harm(damage), Harm(burn), burn_lasts, burn_gap)


def venom(cooldown, burn):
    return skill(14, Pause(cooldown), 0, Harm(burn))


def storm(cooldown, delay, warning, lasts, width, damage_per_frame):
    return skill(15, Pause(cooldown), delay, warning, lasts, width, Harm(damage_per_frame))


def slam(cooldown, reach, damage):
    return skill(16, Pause(cooldown), 0, 0, 0, reach, Harm(damage))


# ---- Kinds

@dataclass
class Kind:
    number: int  # The hundreds of its ids.
    name: str
    type: int  # EnemyModel::E_ENEMY_TYPE; also the number of its template "enemyN".
    hp: float
    speed: float
    armour: float = 0
    gun: str = None
    item: str = None
    claw: float = 0
    countdown: float = None  # Seconds on a bomber's or kidnapper's dial.
    manners: dict = field(default_factory=dict)
    skills: tuple = ()  # When several are ready, the first is used.
    loot: str = "common"
    points: int = 100
    hunted: bool = False  # His HP keeps up with the enemies' damage, not with the player's.


def king_skills(harm_share):
    return (shield_wall(15, 0, 4, 80, 70 * harm_share), leap(12, 1.1, 3.0, 4.5, 80 * harm_share),
            axe(4.5, 18, 1.2, 55 * harm_share, 1.5), parting_blow(1.1, 3.0))


KINDS = {
    "rifleman": Kind(1, "Rifleman", 1, 80, 4.0, gun="rifle"),
    "medic": Kind(2, "Medic", 2, 70, 4.0, gun="pistol", item="bandage", loot="cloth", points=150,
                  manners=between("gap", 3.5, 5)),
    "sniper": Kind(3, "Sniper", 3, 60, 4.0, gun="sniper", loot="optics", points=180,
                   manners=between("aim", 2.5, 4) | between("aim_delay", 2.2, 2.6) | dict(shot_move=0.15)),
    "grenadier": Kind(4, "Grenadier", 4, 95, 4.0, gun="shotgun", item="grenade", loot="explosives", points=160,
                      manners=between("gap", 8, 11) | between("shot", 0.9, 1.6)),
    "gunner": Kind(5, "Gunner", 5, 220, 4.0, armour=3, gun="machine_gun", loot="armour", points=220,
                   manners=between("shot", 2, 3) | between("aim", 1.6, 2.4) | dict(shot_move=0.5, reload_yes=0.5)),
    "rocketeer": Kind(6, "Rocketeer", 6, 100, 3.7, gun="sight", item="rocket", loot="explosives", points=200,
                      manners=between("aim", 3.5, 5.5) | between("aim_delay", 2.4, 2.8)),
    "bomber": Kind(7, "Saboteur", 7, 170, 3.8, countdown=15, loot="machinery", points=200),
    "escort": Kind(8, "Doctor Vale", 8, 1100, 3.2, hunted=True, loot=None, points=0),
    "fugitive": Kind(9, "Colonel", 9, 190, 4.2, loot="optics", points=300,
                     manners=between("idle", 2.5, 3.5) | between("gap", 14, 16)),
    "civilian": Kind(10, "Civilian", 10, 240, 3.5, loot=None, points=0),
    "hostage": Kind(11, "Hostage", 11, 240, 3.5, loot=None, points=0),
    "kidnapper": Kind(12, "Kidnapper", 12, 100, 4.0, gun="pistol", countdown=14, loot="cloth", points=200),
    "king": Kind(13, "Shield King", 13, 3200, 3.0, armour=3, skills=king_skills(1), loot="boss", points=1500),
    "cowboy": Kind(14, "Dust Marshal", 14, 3000, 5.5, armour=2, gun="hand_cannon", item="rocket", loot="boss",
                   points=1500, manners=between("shot", 1.6, 2.2) | dict(shot_move=0.55),
                   skills=(rocket(13, 2.2, 26), fire_bottle(10, 1.3), gunfire(2.5))),
    "phantom": Kind(15, "Phantom", 15, 3000, 5.5, armour=1, gun="phantom", item="shell", loot="boss", points=1500,
                    manners=between("aim_delay", 1.5, 1.8) | between("shot", 0.7, 1.1),
                    skills=(shells(12, 1.4), vanish(7, 0.9), gunfire(2.5))),
    "drone": Kind(16, "Repair drone", 16, 60, 5.0, gun="drone", item="drone_medkit", loot="machinery", points=160),
    "cannoneer": Kind(17, "Cannoneer", 17, 130, 3.7, armour=1, gun="launcher", item="shell", loot="explosives",
                      points=200, manners=between("aim", 3, 4.5) | between("aim_delay", 1.2, 1.6)),
    "shambler": Kind(18, "Shambler", 18, 130, 1.3, claw=34, points=90, manners=between("idle", 0.7, 1.2)),
    "runner": Kind(19, "Runner", 19, 60, 3.3, claw=19, points=110, manners=between("idle", 0.8, 1.3)),
    "bloater": Kind(20, "Bloater", 20, 80, 2.4, points=140, skills=(burst(3.8, 90, 4, 3, 0.5),)),
    "riot_zombie": Kind(21, "Riot zombie", 21, 260, 1.3, armour=6, claw=30, loot="armour", points=220,
                        skills=(slam(5, 3, 55),)),
    "abomination": Kind(22, "Abomination", 22, 2500, 4.4, armour=2, claw=45, loot="boss", points=1500,
                        manners=dict(atk_distance=2.2),
                        skills=(slam(17, 4, 85), storm(11, 0.3, 1.8, 2.2, 4, 1), venom(7, 3))),
    "spitter": Kind(23, "Spitter", 23, 90, 2.6, loot="cloth", points=170, manners=between("gap", 6.5, 9),
                    skills=(venom(0, 3),)),
    "courier": Kind(24, "Bodyguard", 91, 80, 4.2, gun="pistol", manners=between("gap", 14, 16)),
    "rocket_drone": Kind(25, "Strike drone", 16, 70, 5.0, gun="sight", item="drone_rocket", loot="machinery",
                         points=200, manners=between("aim_delay", 2.2, 2.6)),
    # The King of the first fight, met by a new player with the starter rifle: he gets away at a tenth of his health,
    # and his blows do about a third of the later King's, so that one who is slow to dodge still sees him off.
    # The riflemen of the first fight: half the rifle's power and a wider spread, so that a new player who stays up too
    # long while learning to aim is not shot down.
    "recruit": Kind(27, "Rifleman", 1, 80, 4.0, gun="recruit_rifle"),
    # The first fight's grenadier, whom the lesson on changing cover is about: half the blast, thrown less often.
    "recruit_grenadier": Kind(28, "Grenadier", 4, 95, 4.0, gun="shotgun", item="practice_grenade", loot="explosives",
                              points=160, manners=between("gap", 11, 14) | between("shot", 0.9, 1.6)),
    "first_king": Kind(26, "Shield King", 13, 1100, 3.0, skills=king_skills(0.35), loot="boss", points=1500),
}

# The trees and the tutorial name the king's skills at tier 1, 1301 to 1304, so he has the plainest ids.
SKILL_NUMBER = {"first_king": 13, "king": 26}

# Made before the first battle, so that the commonest kinds cost nothing to bring in.
PRELOADED = {"rifleman": 8, "medic": 1, "sniper": 2, "grenadier": 2, "gunner": 2, "rocketeer": 2}

DEFENCE_SHARES = dict(def_head=0.3, def_body=1.0, def_limbs=0.7)


# ---- Loot: (weight, what, count), where a tuple stands for any one of those materials, in the tier's grade

LUCK_BAG = 1234
DIAMONDS = 8888
NOTHING = 9999


def salvage(*kinds):
    return [(45, NOTHING, 0), (45, kinds, 2), (7, DIAMONDS, 2), (3, LUCK_BAG, 1)]


LOOT = {
    "common": [(34, NOTHING, 0), (64, tuple(materials.KINDS), 1), (2, DIAMONDS, 1)],
    "optics": salvage("lens", "spring", "fabric"),
    "explosives": salvage("powder", "steel", "gear"),
    "armour": salvage("plate", "steel", "spring"),
    "cloth": salvage("fabric", "plate"),
    "machinery": salvage("circuit", "gear", "lens", "fabric"),
    "boss": [(100, DIAMONDS, 10)],
}
MOST_DROP_OPTIONS = 10


def drop_options(loot, tier):
    """(weight, item id, count). The grades of material are spread evenly over the tiers."""
    grade = 1 + (tier - 1) * len(materials.GRADES) // len(TIERS)
    for weight, what, count in LOOT[loot]:
        ids = [materials.material_id(kind, grade) for kind in what] if isinstance(what, tuple) else [what]
        yield from ((round(weight / len(ids), 2), item_id, count) for item_id in ids)


def expected_drops(kind, tier):
    """Item id -> how many of it one kill gives on average."""
    options = list(drop_options(KINDS[kind].loot, tier))
    total = sum(weight for weight, _, _ in options)
    return Counter({item_id: count * weight / total for weight, item_id, count in options})


# ---- Ids

def enemy_id(kind, tier):
    """The `enemy_ID` of a wave row."""
    assert tier in TIERS, tier
    return KINDS[kind].number * 100 + tier


def skill_id(kind, tier, slot):
    return (tier - 1) * 10000 + SKILL_NUMBER.get(kind, KINDS[kind].number) * 100 + slot


def drop_id(loot, tier):
    return (list(LOOT).index(loot) + 1) * 100 + tier


# ---- Rows

def carried_item(kind, tier):
    """The item_ID and item_power cells."""
    if kind.countdown:
        return -1, kind.countdown
    if kind.item in BORROWED_ITEMS:
        item_id, amount = BORROWED_ITEMS[kind.item]
        row = next(row for row in items.use_rows() if row["item_ID"] == item_id)
        usual = (row["item_damage_lower"] + row["item_damage_upper"]) / 2
        return item_id, amount / usual * (1 if kind.item == "drone_medkit" else harm(tier))
    if kind.item:
        return ITEMS[kind.item].id, 1 if kind.item == "bandage" else harm(tier)
    return -1, -1


def enemy_row(key, kind, tier):
    item_id, item_power = carried_item(kind, tier)
    return dict(
        enemy_ID=enemy_id(key, tier), enemy_name=kind.name, enemy_LV=shown_level(tier), enemy_type=kind.type,
        enemy_model=kind.type, enemy_HP=round(kind.hp * (harm(tier) if kind.hunted else toughness(tier))),
        enemy_def=round(kind.armour * toughness(tier), 1), enemy_speed=kind.speed,
        enemy_atk=round(kind.claw * harm(tier)), enemyAI_ID=enemy_id(key, tier),
        wpn_all_ID=gun_level_id(kind.gun, tier) if kind.gun else -1, item_ID=item_id, item_power=item_power,
        drop_ID=drop_id(kind.loot, tier) if kind.loot else -1, enemy_points=round(kind.points * (1 + (tier - 1) / 10)))


def behaviour_row(key, kind, tier):
    manners = MANNERS | kind.manners
    manners |= {name: round(manners[name] * patience(tier), 2) for name in PAUSES}
    skills = {f"skill_{slot}": skill_id(key, tier, slot) if slot <= len(kind.skills) else -1 for slot in range(1, 5)}
    return dict(enemyAI_ID=enemy_id(key, tier)) | manners | skills


def scaled(param, tier):
    if isinstance(param, Harm):
        return round(param * harm(tier), 1)
    if isinstance(param, Pause):
        return round(param * patience(tier), 1)
    return param


def skill_rows(key, kind, tier):
    for slot, (skill_type, params) in enumerate(kind.skills, 1):
        cells = {f"param_{n + 1}": scaled(params[n], tier) if n < len(params) else 0 for n in range(6)}
        yield dict(skill_ID=skill_id(key, tier, slot), skill_type=skill_type) | cells


def drop_row(loot, tier):
    options = list(drop_options(loot, tier))
    columns = ("drop_weight{}", "drop_ID{}", "drop_nub{}")
    return dict(drop_ID=drop_id(loot, tier)) | numbered(columns, options, MOST_DROP_OPTIONS, (-1, -1, -1))


def main():
    every = [(key, kind, tier) for key, kind in KINDS.items() for tier in TIERS]
    write("enemy", "Every kind of unit at every tier", [enemy_row(*each) for each in every])
    write("enemyAI", "Timings, chances and skills", [behaviour_row(*each) for each in every])
    write("boss_skill", "Skills of bosses and zombies", [row for each in every for row in skill_rows(*each)])
    write("drop", "Weighted loot", [drop_row(loot, tier) for loot in LOOT for tier in TIERS])
    write("defense", "The share of armour on each hit zone", [dict(ID=1) | DEFENCE_SHARES])
    write("enemy_endless", "Units made in advance",
                [dict(enemy_ID=enemy_id(kind, 1), enemy_nub=count) for kind, count in PRELOADED.items()])
