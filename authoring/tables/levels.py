"""The 80 story levels and the endless levels: plain fights that grow with the chapter."""

import random

from enemies import enemy_id
from strength import TIERS, harm, toughness
from table import write

LEVELS, LEVELS_PER_CHAPTER, ENDLESS_LEVELS = 80, 5, 30
CHAPTERS = ("Desert Checkpoint", "Old Town Square", "Container Port", "Jungle Outpost", "Rail Yard", "Snow Base",
            "Quarantine Zone", "Refinery")
SPECIALISTS = ("grenadier", "medic", "sniper", "gunner", "rocketeer")  # One more joins in each chapter.
WAVE_KEYS = ("ID", "enemy_ID", "pm_ID", "wave", "enemy_number", "spawn_pos", "attack_pos", "spawn_delay", "pm_spawn",
             "pm_delay", "pm_move", "kidnap_ID")

# A spawn point, and the enemy covers next to it (docs/content/arenas.md).
POSTS = ((1, (1, 2)), (2, (4, 3)), (3, (5, 6)), (4, (8, 7)), (5, (9, 10)), (6, (12, 11)))

KILL_ALL, HEAD_SHOTS, HP_LEFT = 1, 3, 7  # Kinds of objective.


def waves(seed, tier, count):
    dice = random.Random(seed)
    kinds = ("rifleman",) * 4 + SPECIALISTS[:tier - 1]
    for wave in range(1, count + 1):
        for delay, (spawn, covers) in enumerate(dice.sample(POSTS, 3)):
            yield dict(enemy_ID=enemy_id(dice.choice(kinds), tier), wave=wave, enemy_number=0, spawn_pos=spawn,
                       attack_pos=covers, spawn_delay=delay)


def battle_columns(tier):
    """What a story level and an endless level have in common."""
    return dict(player_move_point=(1, 2, 3), player_blindageHP=round(200 * harm(tier)),
                enemy_blindageHP=round(100 * toughness(tier)), cannon_points=-1, cannon_ID=-1,
                items_multiply=round(toughness(tier), 2), BattleGroundCenter=1)


def level_row(level, tier):
    chapter = (tier - 1) % len(CHAPTERS) + 1
    place = (level - 1) % LEVELS_PER_CHAPTER + 1
    return dict(ID=level, name=f"{chapter}-{place} {CHAPTERS[chapter - 1]}", playscene="Range", level_mode=1, energy=5,
                time=180, obj_1_type=KILL_ALL, obj_1_param=0, obj_2_type=HEAD_SHOTS, obj_2_param=2, obj_3_type=HP_LEFT,
                obj_3_param=50, reward_coin=300 + 60 * level, reward_exp=60 + 12 * level,
                unlock_1_type=1 if level < LEVELS else -1, unlock_1_param=level + 1 if level < LEVELS else -1,
                unlock_2_type=-1, unlock_2_param=-1, unlock_3_type=-1, unlock_3_param=-1,
                condition_2_type=1 if level > 1 else -1, condition_2_param=level - 1, condition_3_type=-1,
                condition_3_param=-1, condition_4_type=-1, condition_4_param=-1, image=chapter,
                **battle_columns(tier))


def write_story():
    tiers = {level: (level - 1) // LEVELS_PER_CHAPTER + 1 for level in range(1, LEVELS + 1)}
    write("level", "Story levels in order; 41 to 80 are the difficult ones", (level_row(*each) for each in tiers.items()))
    for level, tier in tiers.items():
        rows = waves(level, tier, 2 + (level - 1) % LEVELS_PER_CHAPTER // 2)
        write(f"level_{level}", f"The waves of level {level}",
              (dict(ID=number, **row) for number, row in enumerate(rows, 1)), WAVE_KEYS)


def write_endless():
    tiers = {level: min((level + 1) // 2, TIERS[-1]) for level in range(1, ENDLESS_LEVELS + 1)}
    write("endless_level", "Endless levels",
          (dict(ID=level, reward_coin=100 + 20 * level, **battle_columns(tier)) for level, tier in tiers.items()))
    write("endless_level_all", "The waves of all endless levels: level _ row",
          (dict(ID=f"{level}_{number}", **row) for level, tier in tiers.items()
           for number, row in enumerate(waves(1000 + level, tier, 2), 1)), WAVE_KEYS)
    write("endless_level_all2", "The waves of the endless level in progress; filled while playing", [], WAVE_KEYS)
    write("endless_point", "The score with which a continued run starts",
          (dict(endless_level=level, level_point=500 * level) for level in range(0, ENDLESS_LEVELS + 1, 10)))


def main():
    write_story()
    write_endless()
