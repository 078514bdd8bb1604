"""Writes assets/models/units/ and assets/models/clips/."""

import sys
from pathlib import Path

from common import gltf
from common.bake import bake

from . import machines
from .clips import CLIP_SETS
from .kinds import KINDS
from .skeleton import HUMAN, spread_stance

MODELS = Path(__file__).resolve().parents[3] / "assets" / "models"
MACHINES = {
    "drone": (machines.drone, machines.DRONE_RIG),
    "turret_base": (machines.turret_base, None),
    "turret_gun": (machines.turret_gun, None),
}
NAMES = {*KINDS, *MACHINES, *CLIP_SETS}
SOLDIER_TRIANGLES, FINE_TRIANGLES = 1500, 4000


def write_unit(name, baked, rig, budget):
    if len(baked.triangles) > budget:
        sys.exit(f"{name} has {len(baked.triangles)} triangles; its budget is {budget}")
    gltf.write_model(MODELS / "units" / f"{name}.glb", baked, rig)
    print(f"units/{name}: {len(baked.triangles)} triangles")


def write_clips(name, rig, clips):
    gltf.write_clips(MODELS / "clips" / f"{name}.glb", rig, {title: clip.sample() for title, clip in clips.items()})
    print(f"clips/{name}: {len(clips)} clips")


def build(names=()):
    """Makes the named units and clip sets, or all of them."""

    def wanted(table):
        return [(name, entry) for name, entry in table.items() if not names or name in names]

    for name, kind in wanted(KINDS):
        figure = kind.assemble()
        budget = FINE_TRIANGLES if kind.build.fine else SOLDIER_TRIANGLES
        write_unit(name, bake(figure, figure.rig, spread_stance()), figure.rig, budget)
    for name, (make, rig) in wanted(MACHINES):
        write_unit(name, bake(make()), rig, SOLDIER_TRIANGLES)
    for name, clips in wanted(CLIP_SETS):
        write_clips(name, HUMAN, clips)
    for name, clips in wanted({"drone": machines.DRONE_CLIPS}):
        write_clips(name, machines.DRONE_RIG, clips)
