"""Photographs an arena with the game's own renderer, with posed figures in place of a battle."""

import json
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
PLAYTEST = ROOT / "build" / "release" / "playtest"
POSES = ("aim", "fire", "crouch_aim", "run", "idle", "menu_idle", "rpg_aim", "zombie_walk", "roar", "shield_idle", "gunner_idle")  # fmt: skip


def figure(unit, pose, at, yaw=180, gun="enemy_rifle", size=1, firing=False):
    node = {"name": unit, "model": f"units/{unit}", "position": at, "rotation": [0, yaw, 0], "scale": size}
    held = {"name": "Gun", "model": f"guns/{gun}"}
    if firing:
        flash = {"template": "fx/muzzle_flash_heavy", "ParticleEmitter": {"repeat": 0.03, "scale": 0.55}}
        held["overrides"] = {"muzzle": {"children": [flash]}}
    arms = {"overrides": {"socket_gun_r": {"children": [held]}}} if gun else {}
    return node | arms | {"Animator": {"controller": f"pose_{pose}"}}


def camera(at, pitch=0, yaw=0, fov=45, roll=0):
    return {"name": "Camera", "position": at, "rotation": [pitch, yaw, roll], "Camera": {"fov": fov, "far": 700}}


class Set:
    """An arena's scenery, covers and drums, without its battle."""

    def __init__(self, name):
        scene = json.loads((ROOT / "assets" / "scenes" / f"PlayScene_{name}.json").read_text())
        nodes = {node.get("name"): node for node in scene["children"]}
        self.air = nodes["Air"]["Environment"]
        self.covers = {node["name"]: node["position"] for node in nodes["blindage"]["children"] if "with" in node}
        self.nodes = [nodes[key] for key in ("Air", "Ground", "Scenery", "Ambience")]
        for cover in nodes["barrier"]["children"] + nodes["blindage"]["children"][:-1]:
            self.prop(f"cover_{cover['with']['kind']}", cover["position"], cover.get("rotation", [0, 180, 0]))
        for prop in nodes["Props"]["children"]:
            self.prop(prop["template"].removeprefix("arena/"), prop["position"])

    def prop(self, model, at, rotation=(0, 0, 0)):
        self.nodes.append({"model": f"props/{model}", "position": at, "rotation": rotation})

    def piece(self, name, at, yaw=0):
        self.nodes.append({"template": "arena/piece", "with": {"piece": name, "at": at, "yaw": yaw}})

    def effect(self, name, at, **emitter):
        self.nodes.append({"template": f"fx/{name}", "position": at, "ParticleEmitter": emitter})

    def lamp(self, at, colour, strength, reach):
        self.nodes.append({"position": at, "PointLight": {"color": colour, "strength": strength, "range": reach}})

    def man(self, cover, unit, pose="aim", **options):
        x, y, z = self.covers[f"blindage_{cover}"]
        self.nodes.append(figure(unit, pose, [x, y, z + 1.5], 180 + x * 2, **options))

    def shoot(self, view, size=(1280, 720), seconds=0.3):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            _write(folder / "scenes" / "Studio.json", {"children": [view, *self.nodes]})
            for pose in POSES:
                clips = [f"clips/{name}" for name in ("hero", "soldier", "zombie", "boss")]
                layers = {"Base": {"states": {"Pose": {"clip": pose, "loop": True}}}}
                _write(folder / "animators" / f"pose_{pose}.json", {"clips": clips, "layers": layers})
            command = [PLAYTEST, "run", "-", "--overlay", folder, "--scene", "Studio", "--size", "%dx%d" % size]
            script = f"wait {seconds}\nshot {folder / 'shot.png'}\n"
            result = subprocess.run(command, input=script, text=True, capture_output=True)
            if result.returncode:
                raise RuntimeError(result.stdout + result.stderr)
            return Image.open(folder / "shot.png").convert("RGB")


def _write(path, content):
    path.parent.mkdir(exist_ok=True)
    path.write_text(json.dumps(content))
