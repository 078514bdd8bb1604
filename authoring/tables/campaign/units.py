"""Who can be in a wave, and how he gets to his place. The numbers are the places of docs/content/arenas.md.

Every argument is one unit: `rifleman(1, 4, 6)` is three men. A bare number lets the kind choose how to go on from
there; a list is his whole route, as in `gunner([9, 6, 3])`. `after=5` holds the units back for five seconds.
"""

from dataclasses import dataclass

SKY = 10  # A spawn point.

# A hidden spawn point, and the places that are entered from it.
ENTRANCES = {1: (1, 2, 21, 22, 41, 42), 2: (3, 4, 23, 44, 45), 3: (5, 6, 24, 43), 4: (7, 8, 25, 26), 5: (9, 10),
             6: (11, 12), 7: (13,), 8: (14,), SKY: (31, 32, 33, 34)}
RIGHTWARDS, LEFTWARDS = [41, 42, 43, 44, 45], [45, 44, 43, 42, 41]


@dataclass(frozen=True)
class Person:
    kind: str
    spawn: int
    route: list


@dataclass(frozen=True)
class Unit:
    kind: str  # A key of enemies.KINDS.
    spawn: int
    route: list
    after: int = 0
    person: Person = None


def entrance(place):
    return next(spawn for spawn, places in ENTRANCES.items() if place in places)


# ---- Routes from a first place

def stays(place):
    return [place]


def sidesteps(place):
    """Between a cover and the one beside it."""
    return [place, place + 1 if place % 2 else place - 1] if place <= 12 else [place]


def advances(place):
    """Row by row towards the player."""
    return list(range(place, 0, -4)) if place <= 12 else [place]


def comes_close(place):
    """From the middle row's flanks to the near row's, where no cover hides a kneeling man."""
    return [place, place - 3] if place in (24, 26) else [place]


def circles(place):
    return [31 + (place - 31 + step) % 4 for step in range(4)]


def roams(place):
    return [place, 24, 22, 26]


def kind(name, route_from, spawn=entrance):
    def units(*places, after=0):
        routes = [place if isinstance(place, list) else route_from(place) for place in places]
        return [Unit(name, spawn(route[0]), route, after) for route in routes]
    return units


def from_the_sky(_):
    return SKY


def from_afar(place):
    return 5 if entrance(place) % 2 else 6


# ---- Soldiers take covers

rifleman = kind("rifleman", sidesteps)
medic = kind("medic", sidesteps)
sniper = kind("sniper", sidesteps)
grenadier = kind("grenadier", sidesteps)
gunner = kind("gunner", advances)
rocketeer = kind("rocketeer", sidesteps)
cannoneer = kind("cannoneer", sidesteps)
bodyguard = kind("courier", sidesteps)
stormer = kind("rifleman", advances)

drone = kind("drone", circles)
strike_drone = kind("rocket_drone", circles)

# ---- Zombies come at the player by way of an open place; a spitter takes a cover

shambler = kind("shambler", stays)
runner = kind("runner", stays, from_afar)
close_runner = kind("runner", stays)
bloater = kind("bloater", stays)
riot_zombie = kind("riot_zombie", stays)
spitter = kind("spitter", sidesteps)

# ---- Bosses drop in on place 25

king = kind("king", stays, from_the_sky)
cowboy = kind("cowboy", roams, from_the_sky)
phantom = kind("phantom", roams, from_the_sky)
abomination = kind("abomination", stays, from_the_sky)

# ---- Those who bring a battle rule with them

bomber = kind("bomber", comes_close)
fugitive = kind("fugitive", stays)


def kidnapper(place):
    """A hostage flees to that open place, where he catches up with her. Freed, she goes back the way she came."""
    spawn = entrance(place)
    way_out = 41 if spawn % 2 else 45
    return [Unit("kidnapper", spawn, [place], person=Person("hostage", spawn, [place, way_out]))]


def with_civilian(units, route):
    """A civilian runs across the view, RIGHTWARDS or LEFTWARDS, as these units arrive."""
    first, *others = units
    runs = Person("civilian", entrance(route[0]), route)
    return [Unit(first.kind, first.spawn, first.route, first.after, runs), *others]
