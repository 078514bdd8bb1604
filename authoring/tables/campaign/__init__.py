"""Writes the tables of the story and of the endless mode. docs/content/campaign.md tells how to design a level."""

from enemies import enemy_id
from enemy_arms import turret_id
from strength import harm, toughness
from table import numbered, write

from . import rewards
from .endless import STAGES
from .goals import WIN
from .level import Rule
from .story import LEVELS_PER_CHAPTER, STORY
from .units import Person, entrance

WAVE_KEYS = ("ID", "enemy_ID", "pm_ID", "wave", "enemy_number", "spawn_pos", "attack_pos", "spawn_delay", "pm_spawn",
             "pm_delay", "pm_move", "kidnap_ID")
MOST_ENDLESS_ROWS = 20
UNLOCKS_LEVEL = LEVEL_CLEARED = 1
LINE_BREAK = "d%"


# ---- Waves

def person_cells(person, row_id, tier):
    if not person:
        return {}
    return dict(pm_ID=enemy_id(person.kind, tier), pm_spawn=person.spawn, pm_delay=0, pm_move=person.route,
                kidnap_ID=row_id if person.kind == "hostage" else -1)


def wave_rows(level, tier):
    escort = Person("escort", entrance(level.escort[0]), level.escort) if level.escort else None
    row_id = 0
    for number, wave in enumerate(level.waves, 1):
        for place_in_file, unit in enumerate(wave.units):
            row_id += 1
            # They come out a second apart, so that nobody walks inside another.
            yield dict(ID=row_id, enemy_ID=enemy_id(unit.kind, tier), wave=number, enemy_number=wave.left,
                       spawn_pos=unit.spawn, attack_pos=unit.route, spawn_delay=unit.after + place_in_file,
                       **person_cells(escort if escort and row_id == 1 else unit.person, row_id, tier))


def battle_cells(level, tier):
    """What a story level and an endless level have in common."""
    return dict(player_move_point=level.covers, player_blindageHP=round(200 * harm(tier) * level.cover_strength),
                enemy_blindageHP=round(100 * toughness(tier)), cannon_points=level.turrets,
                cannon_ID=turret_id(tier) if level.turrets else -1, items_multiply=round(toughness(tier), 2),
                BattleGroundCenter=1)


# ---- The story

def level_row(entry):
    number, level = entry.number, entry.level
    opens = [(UNLOCKS_LEVEL, number + 1)] if number < len(STORY) else []
    needs = (LEVEL_CLEARED, number - 1) if number > 1 else (-1, -1)
    return dict(
        ID=number, name=f"{entry.label} {level.name}", playscene=f"{entry.chapter.place}{level.layout}",
        level_mode=int(level.rule), energy=rewards.energy(number), time=level.time,
        **numbered(("obj_{}_type", "obj_{}_param"), [goal[:2] for goal in (WIN, *level.goals)], 3, None),
        reward_coin=rewards.gold(number, entry.is_finale), reward_exp=rewards.experience(number, entry.is_finale),
        **numbered(("unlock_{}_type", "unlock_{}_param"), opens, 3, (-1, -1)),
        condition_2_type=needs[0], condition_2_param=needs[1], condition_3_type=-1, condition_3_param=-1,
        condition_4_type=-1, condition_4_param=-1, image=entry.chapter_number, **battle_cells(level, entry.tier),
        briefing=level.briefing)


def how_to_unlock(entry):
    if entry.number == 1:
        return "Open from the start"
    opener = STORY[entry.number - 2]
    difficulty = "Normal" if opener.number <= len(STORY) // 2 else "Difficult"
    return f"Win level {opener.label} on {difficulty}{LINE_BREAK}to open this chapter"


def write_story():
    write("level", "Story levels in order; 41 to 80 are the difficult ones", map(level_row, STORY))
    for entry in STORY:
        if entry.level.waves:
            write(f"level_{entry.number}", f"The waves of {entry.level.name}", wave_rows(entry.level, entry.tier), WAVE_KEYS)
    write("level_title", "Chapters; 9 to 16 are the difficult ones",
          (dict(ID=entry.tier, level_name=entry.chapter.name, level_unlock=how_to_unlock(entry),
                reward_number1=rewards.chest_diamonds(entry.tier)) for entry in STORY[::LEVELS_PER_CHAPTER]))


# ---- The endless mode

def write_endless():
    stages = list(enumerate(STAGES, 1))
    for number, (_, level) in stages:
        assert level.rule in (Rule.NORMAL, Rule.BOSS), f"endless level {number} needs a rule that the mode lacks"
        assert level.count() <= MOST_ENDLESS_ROWS, f"endless level {number} is too long"
    write("endless_level", "Endless levels",
          (dict(ID=number, reward_coin=rewards.endless_gold(number), **battle_cells(level, tier))
           for number, (tier, level) in stages))
    write("endless_level_all", "The waves of all endless levels: level _ row",
          (row | dict(ID=f"{number}_{row['ID']}") for number, (tier, level) in stages for row in wave_rows(level, tier)),
          WAVE_KEYS)
    write("endless_level_all2", "The waves of the endless level in progress; filled while playing", [], WAVE_KEYS)
    write("endless_point", "The score with which a continued run starts",
          (dict(endless_level=number, level_point=rewards.endless_starting_score(number))
           for number in range(0, len(STAGES) + 1, 10)))


def main():
    write_story()
    write_endless()
