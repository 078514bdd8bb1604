"""Waves, levels and chapters, and the rules that keep a level playable."""

from collections import Counter
from dataclasses import dataclass
from enum import IntEnum


class Rule(IntEnum):
    NORMAL, BUST, SAVE_PEOPLE, DARK_KILL, GUARD, BOSS = range(1, 7)


BOSSES = ("king", "cowboy", "phantom", "abomination")
RULE_OF_KIND = {"bomber": Rule.BUST, "kidnapper": Rule.SAVE_PEOPLE, "fugitive": Rule.DARK_KILL,
                **dict.fromkeys(BOSSES, Rule.BOSS)}
MUST_BE_DODGED = ("grenadier", "rocketeer", "cannoneer", "rocket_drone", *BOSSES)
SLOTS_AT_A_COVER = 3


@dataclass
class Wave:
    units: list
    left: int


def wave(*squads, left=0):
    """Comes in once no more than `left` of the wave before are alive."""
    return Wave([unit for squad in squads for unit in squad], left)


class Level:
    """`layout` is 1 or 2 of the chapter's place. `goals` are the second and third star; the first is for winning.
    `covers` and `turrets` are the player's, by tag; `cover_strength` multiplies the health of the player's cover
    pieces. `escort` lists where the doctor waits during each wave.
    The battle rule follows from who is there; `rule` is only for a level whose waves are written elsewhere."""

    def __init__(self, name, layout, briefing, goals, *waves, covers=(1, 2, 3), turrets=(), escort=(), time=180,
                 rule=None, cover_strength=1):
        self.name, self.layout, self.briefing, self.goals, self.waves = name, layout, briefing, goals, waves
        self.covers, self.turrets, self.escort, self.time = covers, turrets, escort, time
        self.cover_strength = cover_strength
        self.units = [unit for each in waves for unit in each.units]
        self.rule = rule or self._find_rule()
        if waves:
            self._check()

    def count(self, kind=None):
        return sum(kind in (None, unit.kind) for unit in self.units)

    def _require(self, holds, fault):
        if not holds:
            raise ValueError(f"{self.name}: {fault}")

    def _find_rule(self):
        rules = {RULE_OF_KIND[unit.kind] for unit in self.units if unit.kind in RULE_OF_KIND}
        rules |= {Rule.SAVE_PEOPLE for unit in self.units if unit.person}
        rules |= {Rule.GUARD} if self.escort else set()
        self._require(len(rules) <= 1, f"mixes the rules {[rule.name for rule in rules]}")
        return rules.pop() if rules else Rule.NORMAL

    def _check(self):
        self._require(all(goal.is_possible(self) for goal in self.goals), "an objective cannot be met")
        self._require(sum(map(self.count, BOSSES)) <= 1, "there is only one boss bar")
        self._require(len(self.covers) > 1 or not any(map(self.count, MUST_BE_DODGED)), "nowhere to dodge to")
        self._require(not self.turrets or self.rule not in (Rule.SAVE_PEOPLE, Rule.GUARD), "turrets spare nobody")
        self._require(not self.escort or len(self.escort) == len(self.waves), "the escort needs a place for each wave")
        self._require(not self.escort or not any(each.left for each in self.waves), "an escort's waves cannot overlap")
        for each in self.waves:
            crowd = Counter(unit.route[0] for unit in each.units)
            self._require(max(crowd.values()) <= SLOTS_AT_A_COVER, "too many at one place")


@dataclass
class Chapter:
    name: str
    place: str  # Its arenas are PlayScene_<place>1 and 2.
    normal: list
    difficult: list
