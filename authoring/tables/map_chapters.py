"""The chapters' names, what a locked one says, and the diamonds in their star chests.

It reads the table `level`, and is named to run after the script that makes it.
"""

import csv

from table import TABLES, write

# The level map's strip (assets/templates/menu/map/strip.json) shows the same names.
NAMES = ("Desert Checkpoint", "Old Town Square", "Container Port", "Jungle Outpost", "Rail Yard", "Snow Base",
         "Quarantine Zone", "Refinery")
LINE_BREAK = "d%"


def openers():
    """Level -> the level whose victory opens it."""
    rows = csv.DictReader((TABLES / "level.csv").read_text().splitlines()[1:])
    return {int(row[f"unlock_{n}_param"]): int(row["ID"]) for row in rows for n in (1, 2, 3)}


def how_to_unlock(chapter):
    opener = openers().get(5 * chapter - 4)
    if opener is None:
        return "Open from the start"
    difficulty, place = divmod(opener - 1, 5 * len(NAMES))
    name = f"{place // 5 + 1}-{place % 5 + 1} on {('Normal', 'Difficult')[difficulty]}"
    return f"Win level {name}{LINE_BREAK}to open this chapter"


def main():
    write("level_title", "Chapters; 9 to 16 are the difficult ones",
          (dict(ID=chapter, level_name=name, level_unlock=how_to_unlock(chapter), reward_number1=20 + 5 * chapter)
           for chapter, name in enumerate(NAMES * 2, 1)))
