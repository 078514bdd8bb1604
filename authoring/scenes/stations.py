"""Finds an arena's enemy places and spawn points, as docs/content/arenas.md lays them down.

Each has a spot where it would like to be, and takes the nearest one that the scenery allows.
"""

import numpy as np

from common.space import turn, vec

PLAYER_COVERS = (-5, 0, 5)
# The camera, and the hero's own gun, at each cover.
EYES = [eye for x in PLAYER_COVERS for eye in ((x + 0.7, 2.1, -4.1), (x, 1.45, -0.9))]
CAMERAS = EYES[::2]
SLOTS = vec([(x, 0, 1.5) for x in (0, -1.5, 1.5)])
COVER_FOOTPRINT = vec([(x, 0, z) for x in np.linspace(-1.5, 1.5, 7) for z in (0, 0.75, 1.5)])
CHEST_AND_HEAD = vec([(x, y, 0) for x in (-0.2, 0.2) for y in (1.3, 1.65)])
OUTLINE = vec([(x, y, 0) for x in (-0.7, -0.35, 0, 0.35, 0.7) for y in (0.5, 1.0, 1.5, 2.0)])

# The first number, the nearest and furthest z, and each place's x.
COVER_ROWS = (
    (1, (12, 17), (-8.5, -3, 3, 8.5)),
    (5, (20, 28), (-10.5, -5, 5, 10.5)),
    (9, (32, 42), (-10, -3.5, 3.5, 10)),
)
OPEN_ROWS = ((21, (10, 16), (-6, 0, 6)), (24, (20, 30), (-7.5, 0, 7.5)), (41, (17, 20), (-11, -5.5, 0, 5.5, 11)))
ROUTE = 41  # The open row that is only run along. In the others a saboteur may kneel.
KNEELING_CHEST, COVER_TOP, COVER_HALF_WIDTH = 0.75, 1.2, 1.7
DRONE_CIRCUIT = ((-6, 4.5, 15), (-5, 6.5, 26), (6, 6, 25), (6, 4.2, 16))
DRONE_SPAWN = (0, 22, 42)  # Above the top of the view.
BOSS = (0, 0, 26)
PROPS_BESIDE = {2: "oil_drum", 4: "oil_drum", 5: "oil_drum", 7: "oil_drum", 10: "oil_drum", 1: "crate", 8: "crate"}
LONGEST_ENTRANCE = 13


class Stations:
    def __init__(self, arena, survey):
        self.arena, self.survey = arena, survey
        self.walkable = survey.walkable((0, 0, -2))
        self.covers = {}  # By number: (position, yaw)
        self.open = {}  # By number: position
        self.spawns = {}
        self.props = []  # (kind, position)
        self._taken = []

        self.boss = self._nearest("the boss", vec(BOSS), (22, 30), self._fits_open)
        self._taken += [self.boss]
        for first, depths, xs in COVER_ROWS:
            found = self._row(first, depths, xs, self._fits_cover, keep=True)
            self.covers |= {number: (at, 180) for number, at in found.items()}
        for first, depths, xs in OPEN_ROWS:
            self.open |= self._row(first, depths, xs, self._fits_open if first == ROUTE else self._fits_kneeling)
        self.open |= {31 + index: self._in_clear_air(at) for index, at in enumerate(DRONE_CIRCUIT)}
        self._find_entrances()
        self._man_perches()
        self.spawns |= {9: self.boss, 10: vec(DRONE_SPAWN)}
        self._stand_props()

    def _row(self, first, depths, xs, fits, keep=False):
        found, dice = [], self.arena.random
        for x in xs:
            wish = vec((x + dice.uniform(-0.8, 0.8) + self.arena.shift * depths[0] / 32, 0, dice.uniform(*depths)))
            suits = lambda at: fits(at) and _apart(at, found, 3)
            found.append(self._nearest(f"a place of row {first}", wish, depths, suits, self._taken[1:] if keep else ()))
            if keep:
                self._taken.append(found[-1])
        return dict(enumerate(sorted(found, key=lambda at: at[0]), first))

    def _nearest(self, what, wish, depths, fits, avoided=()):
        spots = vec([(x, 0, z) for x in np.arange(-20, 20, 0.5) for z in np.arange(depths[0], depths[1] + 0.1, 0.5)])
        cost = np.linalg.norm((spots - wish) * (1.6, 1, 1), axis=1) + sum(_overlap(spots, at) for at in avoided) * 7
        for spot in spots[np.argsort(cost, kind="stable")]:
            if fits(spot):
                return spot
        raise ValueError(f"{self.arena.name} has no room for {what}")

    def _obstacles(self, feet):
        return self.survey.obstacles(EYES, (vec(feet)[:, None] + CHEST_AND_HEAD).reshape(-1, 3))

    def _in_view(self, feet):
        return len(self._obstacles(feet)) == 0

    def _has_room(self, at):
        return self.survey.at(self.walkable, at + COVER_FOOTPRINT).all() and self._in_view(at + SLOTS)

    def _fits_cover(self, at):
        return all(abs(at[0] - x) > 4.2 or abs(at[2] - z) > 4 for x, _, z in self._taken) and self._has_room(at)

    def _fits_open(self, at):
        used = [at, *(at + SLOTS)]
        walls = [wall for wall, _ in self.covers.values()]
        return all(abs(x - a) > 1.8 or abs(z - b) > 1 for x, _, z in used for a, _, b in walls) and self._has_room(at)

    def _fits_kneeling(self, at):
        chest = at + (0, KNEELING_CHEST, 0)
        walls = [wall for wall, _ in self.covers.values()]
        if any(_screens(wall, vec(eye), chest) for wall in walls for eye in CAMERAS):
            return False
        return self._fits_open(at) and len(self.survey.obstacles(CAMERAS, vec([chest]))) == 0

    def _in_clear_air(self, wish):
        for inwards in np.linspace(1, 0, 6):
            at = vec(wish) * (inwards, 1, 1)
            if self._in_view([at - (0, 1.5, 0)]):
                return at
        raise ValueError(f"{self.arena.name} has no clear air at {wish}")

    def _hiding_place(self, number, walkable, start, allowed):
        metres = self.survey.walks(walkable, start, LONGEST_ENTRANCE)
        spots = self.survey.spots(np.isfinite(metres), start[1])
        spots = spots[allowed(spots) & (spots[:, 0] % 0.5 == 0) & (spots[:, 2] % 0.5 == 0)]
        spots = spots[self.survey.blocked(EYES[2:3], spots + (0, 2, 0))[0]]  # Rules most of them out at once.
        for spot in spots[np.argsort(self.survey.at(metres, spots), kind="stable")]:
            if _apart(spot, self.spawns.values(), 3) and self.survey.blocked(EYES, spot + OUTLINE).all():
                self.spawns[number] = spot
                return
        raise ValueError(f"{self.arena.name} hides nobody near {start} (spawn point {number})")

    def _find_entrances(self):
        for number, cover in enumerate((1, 4, 5, 8, 9, 12), 1):
            start, side = self.covers[cover][0] + SLOTS[0], 1 if number % 2 == 0 else -1
            self._hiding_place(number, self.walkable, start, lambda spots: (spots[:, 0] - start[0]) * side > -5)

    def _man_perches(self):
        for index, perch in enumerate(self.arena.perches):
            at = perch.to_world((0, perch.piece.deck, 0.6))
            slots = at + SLOTS @ turn(yaw=perch.yaw).T
            if not self._in_view(slots):
                points = self._obstacles(slots).round(1)
                raise ValueError(f"{self.arena.name}: {points.min(0)}..{points.max(0)} hides the perch at {perch.at}")
            self.covers[13 + index] = (at, 180 + perch.yaw)
            self._hiding_place(7 + index, self.survey.walkable(slots[0]), slots[0], lambda spots: spots[:, 1] > 0)

    def _stand_props(self):
        places = [*self.open.values(), *(at for at, _ in self.covers.values())]
        used = [self.boss, *self.open.values(), *(at + slot for at in places for slot in SLOTS)]
        for number, kind in PROPS_BESIDE.items():
            beside = [self.covers[number][0] + (x, 0, z) for z in (0, -0.6) for x in (1.8, -1.8)]
            free = [at for at in beside if self.survey.at(self.walkable, at) and _apart(at, used, 1.2)]
            self.props += [(kind, at) for at in free[:1]]
            used += free[:1]


def _overlap(spots, cover):
    """How nearly each spot lines up with a cover, seen from the middle of the player's line: 0 to 1."""
    x, z = (spots - EYES[2])[:, ::2].T
    across, ahead = (cover - EYES[2])[::2]
    return (1 - np.abs(x / z - across / ahead) / (1.1 / z + 1.1 / ahead)).clip(0)


def _screens(wall, eye, point):
    """Whether an enemy cover stands in the line of sight."""
    share = (wall[2] - eye[2]) / (point[2] - eye[2])
    x, y, _ = eye + (point - eye) * share
    return share < 1 and abs(x - wall[0]) < COVER_HALF_WIDTH and y < COVER_TOP


def _apart(at, others, distance):
    return all(np.linalg.norm(at - other) >= distance for other in others)
