"""Reward bundles, and the features that pay them: online time, the ranking, sign-in, missions and activities."""

from items import BATTLE_ITEMS, GRENADE, MEDKIT, ROCKET
from table import DIAMOND, ENERGY, GOLD, diamonds, energy, gold, gun, item, numbered, write

NO_REWARD = (-1, -1, 0)

# Minutes played today, and the bundle.
ONLINE = [(1, [gold(300)]), (5, [item(GRENADE, 2)]), (10, [diamonds(10)]), (20, [energy(15)]),
          (30, [item(MEDKIT, 2), gold(1000)]), (60, [diamonds(30)])]

# Best first: lowest and highest score, the rank at the lowest score, score per rank, the bundle.
RANKS = [(200000, 999999, 1, 0, [diamonds(300), gold(20000)]), (150000, 199999, 2, 0, [diamonds(200), gold(15000)]),
         (100000, 149999, 3, 0, [diamonds(150), gold(10000)]), (50000, 99999, 10, 7200, [diamonds(100), gold(6000)]),
         (10000, 49999, 100, 450, [diamonds(50), gold(3000)]), (0, 9999, 5000, 3, [])]

STAGES = [(2000, [gold(1000)]), (5000, [diamonds(15)]), (10000, [gold(3000), item(GRENADE, 3)]),
          (25000, [diamonds(40), item(ROCKET, 3)]), (50000, [diamonds(80), gold(8000)])]

# The first id of each family of bundles. Ranks 1 and 5 pay a gun until the player owns it.
ONLINE_BUNDLES, RANK_BUNDLES, STAGE_BUNDLES = 1001, 2001, 3001
GUN_BUNDLES = {10100: [gun(1306)], 10500: [gun(1106)]}

SIGN_IN_WEEK = [gold(1000), item(GRENADE, 3), diamonds(15), energy(20), item(MEDKIT, 3), item(ROCKET, 2), diamonds(40)]

# Name, description, condition, whether progress adds up, target, reward.
DAILY_MISSIONS = [
    ("On Duty", "Fight 3 battles", 102, True, 3, gold(600)),
    ("Sharp Eye", "Land 10 head shots", 104, True, 10, diamonds(5)),
    ("Clean Sweep", "Defeat 40 enemies", 105, True, 40, gold(800)),
    ("Gunsmith", "Upgrade gun parts 3 times", 106, True, 3, diamonds(5)),
    ("Well Dressed", "Upgrade equipment 2 times", 107, True, 2, gold(500)),
    ("Lunch Break", "Log in between 12:00 and 14:00", 109, False, 1, energy(20)),
]
MISSION_CHAINS = [
    ("Veteran", "Win {} battles", 5, (3, 15, 50)),
    ("Promotion", "Reach level {}", 4, (5, 15, 30)),
    ("Collector", "Own {} guns", 1, (2, 4, 8)),
]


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
    rewards = [diamonds(20 + 5 * number), gold(1000 * number), item((GRENADE, ROCKET, MEDKIT)[number % 3], 3)]
    named = [(kind, reward_id, reward_name(kind, reward_id), count) for kind, reward_id, count in rewards]
    return {"ID": number, "day": 3 * number, "items_nub": len(rewards),
            **numbered(("items_type{}", "items_ID{}", "items_name{}", "items_nub{}"), named, 3, None)}


def sign_in_row(day):
    kind, reward_id, count = SIGN_IN_WEEK[(day - 1) % 7]
    return dict(ID=day, items_type=kind, items_ID=reward_id, items_nub=count, VIP_level=int(day % 3 == 0))


def mission_rows():
    missions = [(1, 1, *mission) for mission in DAILY_MISSIONS]
    for name, describe, condition, targets in MISSION_CHAINS:
        missions += [(2, step, f"{name} {'I' * step}", describe.format(target), condition, False, target,
                      diamonds(20 * step)) for step, target in enumerate(targets, 1)]
    for number, (kind, step, name, describe, condition, adds, target, reward) in enumerate(missions, 1):
        yield {"mission_ID": number, "mission_type": kind, "mission_main_type": step, "mission_name": name,
               "mission_describe": describe, "mission_complete": condition, "mission_complete_type": 2 if adds else 1,
               "mission_complete_number": target,
               **numbered(("mission_reward_type{}", "mission_reward_ID{}", "mission_reward_number{}"), [reward], 3,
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
