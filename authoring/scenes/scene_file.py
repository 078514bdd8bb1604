"""Turns a laid-out arena into a scene file, one line to each placed thing."""

import json

import numpy as np

from stations import PLAYER_COVERS

BOSS_PLACE = 25
TURRETS = ((-8.3, 0, 1.2), (8.6, 0, 1.2))
PIECE = {"piece": "$piece", "at": "$at", "yaw": "$yaw", "size": "$size"}
DEBRIS = {"concrete": "#D4CCBE", "sandbag": "#CDB68A", "timber": "#A87F50"}


def _plain(value):
    """The value in JSON's own types, with numbers rounded to centimetres."""
    if isinstance(value, dict):
        return {key: _plain(item) for key, item in value.items()}
    if isinstance(value, (list, tuple, np.ndarray)):
        return [_plain(item) for item in value]
    if isinstance(value, (float, np.number)):
        value = round(float(value), 2)
        return int(value) if value.is_integer() else value
    return value


def _text(node, indent):
    listed = next((key for key in ("children", "each") if key in node), None)
    head = json.dumps({key: value for key, value in node.items() if key != listed})
    if not listed:
        return indent + head
    lines = ",\n".join(_text(item, indent + "  ") for item in node[listed])
    return f'{indent}{head[:-1]}, "{listed}": [\n{lines}\n{indent}]}}'


def write(path, note, nodes):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(_text(_plain({"note": note, "children": nodes}), "") + "\n")


def _pieces(template, placements, **keys):
    rows = [{"piece": p.piece.name, "at": p.at, "yaw": round(p.yaw), "size": p.size} for p in placements]
    return [{"name": "Piece", "template": template, **keys, "with": PIECE, "each": rows}] if rows else []


def _scenery(arena):
    perches = arena.perches
    solid = [p for p in arena.placements if p.solid and p not in perches]
    sandbags = [p for p in solid if "sandbags" in p.piece.name]
    return [
        {
            "name": "Ground",
            "layer": "Floor",
            "static": True,
            "MeshRenderer": {"model": f"scenery/{arena.ground.name}", "castsShadow": False},
            "BoxCollider": {"centre": [0, -1, 0], "size": [400, 2, 400]},
        },
        {
            "name": "Scenery",
            "children": _pieces("arena/solid_piece", perches, layer="Floor")
            + _pieces("arena/solid_piece", sandbags, layer="Sand")
            + _pieces("arena/solid_piece", [p for p in solid if p not in sandbags])
            + _pieces("arena/piece", [p for p in arena.placements if not p.solid]),
        },
        {"name": "Ambience", "children": [{**keys, "position": at} for at, keys in arena.fittings()]},
    ]


def _cover(name, template, kind, at, **parameters):
    return {
        "name": name,
        "template": template,
        "with": {**parameters, "kind": kind, "dust": DEBRIS[kind]},
        "position": at,
    }


def _enemy_cover(arena, number, at, yaw):
    kind = arena.covers[number % len(arena.covers)]
    cover = _cover(f"blindage_{number}", "arena/enemy_cover", kind, at)
    return cover | ({"rotation": [0, yaw, 0]} if yaw != 180 else {}) | ({"layer": "Sand"} if kind == "sandbag" else {})


def _markers(name, places, **keys):
    rows = [{"n": number, "at": at} for number, at in sorted(places.items())]
    return {"name": name + "_${n}", **keys, "position": "$at", "rotation": [0, 180, 0], "each": rows}


def _battle(arena, stations):
    """All that docs/content/arenas.md asks of a battle scene."""
    player_covers = [
        _cover("barrier_shiTou", "arena/player_cover", arena.covers[0], (x, 0, 0), tag=tag)
        for tag, x in enumerate(PLAYER_COVERS, 1)
    ]
    enemy_covers = [_enemy_cover(arena, number, *place) for number, place in stations.covers.items()]
    turrets = [{"template": "arena/turret", "with": {"tag": tag}, "position": at} for tag, at in enumerate(TURRETS, 1)]
    return [
        {"template": "battle/rig"},
        {"name": "Navigation", "NavSurface": {"centre": [0, 3, 24], "size": [66, 9, 66]}},
        {"name": "CenterPoint_1", "position": [0, 0, 30]},
        {"name": "barrier", "children": player_covers},
        {"name": "blindage", "children": [*enemy_covers, _markers("blindage", stations.open, layer="Empty")]},
        {"template": "arena/boss_stage", "position": stations.open[BOSS_PLACE]},
        {"name": "bornPoint", "children": [_markers("spawnPoint", stations.spawns)]},
        {"name": "cannons", "children": turrets},
        {"name": "Props", "children": [{"template": f"arena/{kind}", "position": at} for kind, at in stations.props]},
    ]


def nodes(arena, stations):
    return [*_battle(arena, stations), {"name": "Air", "Environment": arena.air}, *_scenery(arena)]
