"""Objectives. Each knows whether a level gives the player the chance to meet it."""

from typing import Callable, NamedTuple

OIL_DRUMS = 5  # In every arena.
HEAD_SHOT_TYPES = {"grenadier": 5, "sniper": 6, "medic": 13, "rocketeer": 14, "gunner": 16}


class Goal(NamedTuple):
    type: int
    param: int
    is_possible: Callable = lambda level: True


WIN = Goal(1, 0)
RIFLE_ONLY = Goal(9, 1)  # Every battle begins with the assault rifle in hand, so no other gun can be the only one.


def combo(kills):
    return Goal(2, kills, lambda level: level.count() >= kills)


def head_shots(kills, of=None):
    return Goal(HEAD_SHOT_TYPES[of] if of else 3, kills, lambda level: level.count(of) >= kills)


def drums(count):
    return Goal(4, count, lambda level: count <= OIL_DRUMS)


def health(percent):
    return Goal(7, percent)


def within(seconds):
    return Goal(8, seconds, lambda level: seconds < level.time)


def grenades(count):
    return Goal(10, count)


def medkits(count):
    return Goal(11, count)


def rockets(count):
    return Goal(12, count)
