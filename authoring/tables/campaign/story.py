"""The chapters in their order, and the levels under the numbers by which the game knows them."""

from typing import NamedTuple

from . import desert, hospital, jungle, port, rail, refinery, snow, town
from .level import Chapter, Level

# The level map's strip (assets/templates/menu/map/strip.json) shows the same names.
CHAPTERS = [each.CHAPTER for each in (desert, town, port, jungle, rail, snow, hospital, refinery)]
LEVELS_PER_CHAPTER = 5


class Entry(NamedTuple):
    number: int  # 1 to 80.
    tier: int  # 1 to 16: the chapter's number, plus 8 on the difficult road.
    chapter: Chapter
    level: Level

    @property
    def chapter_number(self):
        return CHAPTERS.index(self.chapter) + 1

    @property
    def label(self):
        return f"{self.chapter_number}-{(self.number - 1) % LEVELS_PER_CHAPTER + 1}"

    @property
    def is_finale(self):
        return self.number % LEVELS_PER_CHAPTER == 0


def _entries():
    roads = [(each, each.normal) for each in CHAPTERS] + [(each, each.difficult) for each in CHAPTERS]
    for tier, (chapter, levels) in enumerate(roads, 1):
        assert len(levels) == LEVELS_PER_CHAPTER, f"the map has five places for {chapter.name}"
        for place, level in enumerate(levels, 1):
            yield Entry((tier - 1) * LEVELS_PER_CHAPTER + place, tier, chapter, level)


STORY = list(_entries())
