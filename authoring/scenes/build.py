#!/usr/bin/env python3
"""Makes the battle scenes and the scenery that they use. Name arenas (Desert1, Port) to remake only those."""

import inspect
import shutil
import sys
from pathlib import Path

AUTHORING = Path(__file__).resolve().parents[1]
sys.path.append(str(AUTHORING / "models"))

import scene_file  # noqa: E402
from arena import Arena  # noqa: E402
from places import LAYOUTS  # noqa: E402
from stations import Stations  # noqa: E402
from survey import Survey  # noqa: E402

ASSETS = AUTHORING.parent / "assets"
MODELS = ASSETS / "models" / "scenery"


def build_arena(name):
    """Writes the scene and its ground, and gives the pieces that it uses."""
    arena = Arena(name)
    LAYOUTS[name](arena)
    survey = Survey(arena.placements)
    stations = Stations(arena, survey)
    arena.settle(survey, stations.walkable)
    arena.ground.save(MODELS, survey)
    note = f"{inspect.getdoc(LAYOUTS[name])} Made by authoring/scenes/build.py."
    scene_file.write(ASSETS / "scenes" / f"PlayScene_{name}.json", note, scene_file.nodes(arena, stations))
    triangles = arena.ground.triangle_count() + sum(placed.piece.triangle_count() for placed in arena.placements)
    print(f"{name}: {len(arena.placements)} pieces, {triangles} triangles")
    return {placed.piece for placed in arena.placements}


def main(wanted):
    names = [name for name in LAYOUTS if name.startswith(tuple(wanted) or "")]
    if not names:
        sys.exit(f"no arena is called {', '.join(wanted)}")
    if not wanted:
        shutil.rmtree(MODELS, ignore_errors=True)
    for piece in set().union(*map(build_arena, names)):
        piece.save(MODELS)


if __name__ == "__main__":
    main(sys.argv[1:])
