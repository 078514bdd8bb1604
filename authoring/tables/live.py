"""Reward bundles, and the features that pay them: online time, the ranking, sign-in and missions."""

from items import AIRSTRIKE, BATTLE_ITEMS, GRENADE, MEDKIT, ROCKET
from materials import material_id
from table import DIAMOND, ENERGY, GOLD, GUN, diamonds, energy, gold, gun, item, numbered, write

NO_REWARD = (-1, -1, -1)

# Minutes played today, and the bundle of at most two rewards.
ONLINE = [
    (1, [gold(300), item(GRENADE, 1)]),
    (5, [energy(10), item(material_id("steel", 1), 2)]),
    (10, [diamonds(10), gold(500)]),
    (20, [energy(15), item(ROCKET, 1)]),
    (30, [gold(1000), item(MEDKIT, 2)]),
    (60, [diamonds(25), item(AIRSTRIKE, 1)]),
]

# Best first: lowest and highest score, the rank at the lowest score, score per rank, the bundle.
# The rivals sit in the first five bands, which are one rank each, so that the board always reads in order.
RANKS = [
    (190000, 240000, 1, 0, [diamonds(300), gold(20000), item(AIRSTRIKE, 3)]),
    (140000, 190000, 2, 0, [diamonds(200), gold(15000), item(AIRSTRIKE, 2)]),
    (100000, 140000, 3, 0, [diamonds(150), gold(10000), item(AIRSTRIKE, 1)]),
    (75000, 100000, 4, 0, [diamonds(100), gold(8000)]),
    (50000, 75000, 5, 0, [diamonds(80), gold(6000)]),
    (20000, 50000, 50, 667, [diamonds(50), gold(4000)]),
    (6000, 20000, 200, 94, [diamonds(25), gold(2000)]),
    (1000, 6000, 900, 8, [diamonds(10), gold(800)]),
    (0, 1000, 1900, 1, []),
]

STAGES = [
    (1000, [gold(500), item(GRENADE, 2)]),
    (3000, [diamonds(10), item(material_id("spring", 1), 4)]),
    (6000, [gold(2000), item(MEDKIT, 2)]),
    (12000, [diamonds(20), item(ROCKET, 2), item(material_id("gear", 1), 6)]),
    (25000, [gold(5000), item(AIRSTRIKE, 1), item(material_id("plate", 2), 3)]),
    (50000, [diamonds(50), gold(8000), item(material_id("steel", 2), 5)]),
    (100000, [diamonds(100), item(AIRSTRIKE, 2), item(material_id("steel", 3), 4)]),
]

# The first id of each family of bundles. Ranks 1 and 5 pay a gun until the player owns it.
ONLINE_BUNDLES, RANK_BUNDLES, STAGE_BUNDLES = 1001, 2001, 3001
GUN_BUNDLES = {10100: [gun(1306)], 10500: [gun(1106)]}

SIGN_IN_WEEK = [gold(1000), item(GRENADE, 3), diamonds(20), energy(20), item(MEDKIT, 3), item(ROCKET, 2), diamonds(40)]

# Name, description, condition, target, rewards. Those with a target of 1 show no count.
DAILY_MISSIONS = [
    ("Clean Sweep", "Defeat 30 enemies", 105, 30, [gold(800), item(GRENADE, 1)]),
    ("On Duty", "Fight 3 battles", 102, 3, [gold(600), energy(5)]),
    ("Sharp Eye", "Land 10 head shots", 104, 10, [diamonds(5), item(material_id("lens", 1), 2)]),
    ("Gunsmith", "Upgrade gun parts 3 times", 106, 3, [diamonds(5), item(material_id("steel", 1), 2)]),
    ("Well Dressed", "Upgrade equipment 2 times", 107, 2, [gold(500), item(material_id("fabric", 1), 2)]),
    ("Full Kit", "Use 3 battle items", 108, 3, [gold(400), item(MEDKIT, 1)]),
    ("Head Start", "Take a buff into battle", 103, 1, [diamonds(5)]),
    ("Lunch", "Collect rations between 12:00 and 14:00", 109, 1, [energy(20)]),
    ("Dinner", "Collect rations between 18:00 and 20:00", 110, 1, [energy(20)]),
    ("Night Watch", "Collect rations between 21:00 and 23:00", 111, 1, [energy(20)]),
    ("Officer's Pay", "Own the VIP Pass for its daily pay", 101, 1, [diamonds(20), gold(1000)]),
]
# Name, description, condition, the targets of its steps, and the item that comes with each step's diamonds and gold.
MISSION_CHAINS = [
    ("Veteran", "Win {} battles", 5, (3, 10, 25, 50, 80, 150), GRENADE),
    ("Promotion", "Reach level {}", 4, (3, 8, 15, 22, 30), MEDKIT),
    ("Marksman", "Land {} head shots", 6, (10, 50, 200, 500, 1000), ROCKET),
    ("Armourer", "Upgrade gun parts {} times", 2, (5, 25, 75, 150, 280), material_id("steel", 1)),
    ("Outfitter", "Upgrade equipment {} times", 3, (5, 20, 50, 100, 180), material_id("plate", 1)),
    ("Collector", "Own {} guns", 1, (2, 4, 7, 12, 18), GRENADE),
    ("Advance", "Finish chapter {}", 7, (1, 2, 3, 5, 7), MEDKIT),
    ("Against the Odds", "Finish difficult chapter {}", 8, (1, 2, 3, 5, 7), ROCKET),
]

# The days signed altogether that earn a gun instead of the usual award, with its name.
SIGN_IN_GUNS = {7: (1301, "Mule"), 30: (1202, "Stiletto")}
SIGN_IN_MILESTONES = [1, 2, 3, 5, 7, *range(10, 61, 5), *range(70, 301, 10)]


def bundle_rows():
    bundles = dict(GUN_BUNDLES)
    for first, entries in ((ONLINE_BUNDLES, ONLINE), (RANK_BUNDLES, RANKS), (STAGE_BUNDLES, STAGES)):
        bundles.update({first + i: entry[-1] for i, entry in enumerate(entries) if entry[-1]})
    for bundle_id, rewards in sorted(bundles.items()):
        yield {"ID": bundle_id, "reward_nub": len(rewards),
               **numbered(("reward_type{}", "reward_ID{}", "reward_number{}"), rewards, 3, NO_REWARD)}


def rank_rows():
    for i, (low, high, rank, step, rewards) in enumerate(RANKS):
        bundle = RANK_BUNDLES + i if rewards else -1
        yield dict(ID=i + 1, player_points1=low, player_points2=high, points_ranking2=rank, ranking_points=step,
                   reward_ID1=bundle, reward_ID2=bundle)


def reward_name(kind, reward_id):
    return {DIAMOND: "Diamonds", GOLD: "Gold", ENERGY: "Energy"}.get(kind) or BATTLE_ITEMS[reward_id][0]


def sign_in_total_row(number):
    day = SIGN_IN_MILESTONES[number - 1]
    rewards = [diamonds(10 + 5 * number), gold(1000 * number), item((GRENADE, ROCKET, MEDKIT)[number % 3], 3)]
    named = [(kind, reward_id, reward_name(kind, reward_id), count) for kind, reward_id, count in rewards]
    if day in SIGN_IN_GUNS:
        named = [(GUN, *SIGN_IN_GUNS[day], 1), named[0]]
    return {"ID": number, "day": day, "items_nub": len(named),
            **numbered(("items_type{}", "items_ID{}", "items_name{}", "items_nub{}"), named, 3, (-1,) * 4)}


def sign_in_row(day):
    week, weekday = divmod(day - 1, 7)
    kind, reward_id, count = SIGN_IN_WEEK[weekday]
    return dict(ID=day, items_type=kind, items_ID=reward_id, items_nub=count + count * week // 4,
                VIP_level=1 if day % 3 == 0 else -1)


def mission_rows():
    missions = [(1, 0, *mission) for mission in DAILY_MISSIONS]
    for chain, (name, describe, condition, targets, extra) in enumerate(MISSION_CHAINS, 1):
        missions += [(2, chain, f"{name} {step}", describe.format(target), condition, target,
                      [diamonds(10 * step), gold(150 * step * step), item(extra, 1 + step)])
                     for step, target in enumerate(targets, 1)]
    for number, (kind, chain, name, describe, condition, target, rewards) in enumerate(missions, 1):
        yield {"mission_ID": number, "mission_type": kind, "mission_main_type": chain, "mission_name": name,
               "mission_describe": describe, "mission_complete": condition,
               "mission_complete_type": 2 if target > 1 else 1, "mission_complete_number": target,
               **numbered(("mission_reward_type{}", "mission_reward_ID{}", "mission_reward_number{}"), rewards, 3,
                          NO_REWARD)}


def main():
    write("reward", "Reward bundles", bundle_rows())
    write("online_time_reward", "Online-time awards; the seconds are rising multiples of 60",
          (dict(ID=i + 1, online_time_seconds=60 * minutes, reward_ID=ONLINE_BUNDLES + i)
           for i, (minutes, _) in enumerate(ONLINE)))
    write("ranking_list", "Score bands of the weekly ranking; best first", rank_rows())
    write("endless_reward", "Endless score stages",
          (dict(ID=i + 1, points=points, reward_ID1=STAGE_BUNDLES + i, reward_ID2=STAGE_BUNDLES + i)
           for i, (points, _) in enumerate(STAGES)))
    write("sign_in_total", "Awards for days signed in altogether", map(sign_in_total_row, range(1, 41)))
    for days in range(28, 32):
        write(f"sign_in_{days}", f"Sign-in awards of a month of {days} days", map(sign_in_row, range(1, days + 1)))
    write("mission", "Daily missions; then the chains of the main line", mission_rows())
