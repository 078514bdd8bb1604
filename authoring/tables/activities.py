"""The activity centre: its document, assets/activities.json, and the two tables that must agree with it."""

import json

from items import AIRSTRIKE, GRENADE, MEDKIT, ROCKET
from materials import material_id
from table import TABLES, diamonds, energy, gold, gun, item, write

ACTIVITY, NOTICE = 2, 3
UNMARKED, NEW, HOT, LIMIT, RETURN = range(5)
START, DEADLINE = "2025-01-01 00:00:00", "2049-12-31 23:59:59"

# What a task counts (EN_CDTYPE). The second group is read from the profile instead of being added up.
PART_UPGRADES, ENDLESS_RUNS, EQUIP_UPGRADES, HEAD_SHOTS, MEDKITS, KILLS, GRENADES = 1, 2, 3, 4, 6, 7, 9
DIAMONDS_SPENT, WINS, ENERGY_SPENT = 10, 13, 14
FROM_PROFILE = CHAPTER_FIVE, HERO_LEVEL, OWNS_1304, OWNS_1205 = 5, 8, 11, 12

TASK_TEXTS = {
    PART_UPGRADES: "Upgrade gun parts {} times",
    ENDLESS_RUNS: "Start {} endless runs",
    EQUIP_UPGRADES: "Upgrade equipment {} times",
    HEAD_SHOTS: "Land {} head shots",
    MEDKITS: "Use {} medkits",
    KILLS: "Defeat {} enemies",
    GRENADES: "Throw {} grenades",
    DIAMONDS_SPENT: "Spend {} diamonds",
    WINS: "Win {} battles",
    ENERGY_SPENT: "Spend {} energy",
    CHAPTER_FIVE: "Finish chapter 5",
    HERO_LEVEL: "Reach level {}",
    OWNS_1304: "Own the Hailstorm",
    OWNS_1205: "Own the Glacier",
}


def material(kind, grade, count):
    return item(material_id(kind, grade), count)


# Each step is its tasks, as (condition, count), and the one or two rewards that it pays.
BOOT_CAMP = [
    ([(KILLS, 20), (WINS, 2)], [gold(1500), item(GRENADE, 3)]),
    ([(HEAD_SHOTS, 15), (PART_UPGRADES, 5)], [diamonds(20), material("steel", 1, 6)]),
    ([(GRENADES, 5), (EQUIP_UPGRADES, 5)], [gold(3000), item(ROCKET, 3)]),
    ([(KILLS, 100), (MEDKITS, 2)], [diamonds(30), item(MEDKIT, 3)]),
    ([(ENDLESS_RUNS, 2), (WINS, 5)], [gold(5000), item(AIRSTRIKE, 1)]),
    ([(HEAD_SHOTS, 50), (PART_UPGRADES, 10)], [diamonds(50), material("spring", 2, 4)]),
    ([(KILLS, 200), (WINS, 8)], [gun(1203)]),
]
FRONT_LINE = [
    ([(KILLS, 5)], [gold(300), item(GRENADE, 1)]),
    ([(KILLS, 150)], [gold(2000), item(GRENADE, 3)]),
    ([(HEAD_SHOTS, 100)], [diamonds(30), material("lens", 1, 6)]),
    ([(WINS, 25)], [diamonds(40), item(ROCKET, 3)]),
    ([(HERO_LEVEL, 20)], [gold(8000), item(AIRSTRIKE, 1)]),
    ([(CHAPTER_FIVE, 1)], [diamonds(100), item(AIRSTRIKE, 2)]),
]
REBATE = [
    ([(DIAMONDS_SPENT, 50)], [gold(1000), item(MEDKIT, 2)]),
    ([(DIAMONDS_SPENT, 200)], [diamonds(20), material("gear", 1, 8)]),
    ([(DIAMONDS_SPENT, 500)], [diamonds(50), material("steel", 2, 6)]),
    ([(DIAMONDS_SPENT, 1200)], [diamonds(120), material("steel", 3, 4)]),
]
LONG_MARCH = [
    ([(ENERGY_SPENT, 30)], [energy(10), gold(500)]),
    ([(ENERGY_SPENT, 120)], [energy(20), material("fabric", 1, 8)]),
    ([(ENERGY_SPENT, 300)], [energy(30), diamonds(30)]),
    ([(ENERGY_SPENT, 600)], [energy(50), diamonds(60)]),
]


def activity(mode, name, mark, steps=(), **fields):
    return dict(Classify=ACTIVITY, Mode=mode, Name=name, Mark=mark, **fields), steps


def notice(name, mark, title, lines, tips):
    return dict(Classify=NOTICE, Name=name, Mark=mark, Title=title, Description="&".join(lines), Tips=tips), ()


# An entry's id is its place in this list, and progress is stored under it: add new ones at the end.
ENTRIES = [
    activity(1, "Boot Camp", NEW, BOOT_CAMP),
    activity(4, "Front Line", HOT, FRONT_LINE, Title="Fight on, and be paid for every milestone.",
             Tips="Story and endless battles both count."),
    activity(5, "Supply Surge", LIMIT, Title="The supply lines are open", DropRate=1.2, ExpRate=1.1,
             Description="Enemies drop 20% more loot.&Every victory earns 10% more experience.",
             Tips="The bonus applies by itself. There is nothing to claim."),
    activity(2, "Hailstorm Deal", HOT, [([(OWNS_1304, 1)], [diamonds(60), gold(5000), material("steel", 2, 5)])],
             PictureID="presentUI/gun_1304", Description="A drum full of bad weather.&&The Hailstorm machine gun pins "
             "down a whole street.", Tips="Own the Hailstorm to claim these rewards:"),
    activity(3, "Glacier Deal", LIMIT, [([(OWNS_1205, 1)], [diamonds(80), gold(8000), material("lens", 2, 5)])],
             PictureID="presentUI/gun_1205", Description="Cold and steady at any range.&&The Glacier sniper rifle ends "
             "a fight before it starts.", Tips="Own the Glacier to claim these rewards:"),
    activity(6, "Big Spender", RETURN, REBATE, Title="Spend diamonds, and get something back.",
             Tips="Diamonds spent on anything count."),
    activity(7, "Long March", RETURN, LONG_MARCH, Title="The further you go, the more energy comes back.",
             Tips="Every story battle spends energy."),
    notice("Welcome", NEW, "Welcome to the front, operator",
           ["Eight chapters stand between you and the refinery.",
            "Win a chapter with all 15 stars to open its chest of diamonds.",
            "Missions pay out every day, and so does time spent in the field.",
            "Boot Camp, under Activities, ends with a free sniper rifle."],
           "Good hunting."),
    notice("Field Manual", UNMARKED, "How to come home in one piece",
           ["Crouch to reload: cover stops bullets.",
            "Head shots hit hardest, and score more in endless battles.",
            "Take out medics and snipers first.",
            "When a grenade lands nearby, run to the next cover.",
            "Stuck on a level? Upgrade your gun's parts and your equipment."],
           "Battles that you have won can be replayed for materials."),
    notice("Weekly Ranking", HOT, "A new race every Monday",
           ["Your best endless score of the week sets your rank.",
            "Each rank that you reach has a reward, and so does each score stage.",
            "Ranks 1 and 5 pay the finest guns, until you own them.",
            "Claim them before Monday, when the week starts afresh."],
           "Your rivals are simulated on this device."),
]


def document_element(number, fields, steps):
    element = dict(active_ID=number, Status=1, Priority=number, StartTime=START, Deadline=DEADLINE, **fields)
    for entry, (_, rewards) in enumerate(steps, 1):
        element[f"Reward{entry}"] = [dict(type=kind, ID=reward_id, nub=count) for kind, reward_id, count in rewards]
    return "  {\n" + ",\n".join(f'    "{key}": {json.dumps(value)}' for key, value in element.items()) + "\n  }"


def task_rows():
    for fields, steps in ENTRIES:
        for day, (tasks, _) in enumerate(steps, 1):
            for number, (condition, count) in enumerate(tasks, 1):
                yield dict(active_mode=fields["Mode"], active_days=day, active_mission_type=number,
                           active_mission_describe=TASK_TEXTS[condition].format(count),
                           mission_complete_type=1 if condition in FROM_PROFILE else 2,
                           active_mission_complete=condition, active_mission_complete_number=count)


def main():
    elements = [document_element(number, *entry) for number, entry in enumerate(ENTRIES, 1)]
    (TABLES.parent / "activities.json").write_text("[\n" + ",\n".join(elements) + "\n]\n")
    write("active", "One row for each element of activities.json; in its order",
          (dict(ID=number, reward_nub=len(steps)) for number, (_, steps) in enumerate(ENTRIES, 1)))
    write("active_mission", "The tasks of the activities", (dict(id=n, **row) for n, row in enumerate(task_rows(), 1)))
