#!/usr/bin/env python3
"""Photographs the title, menu and chapter pictures in the arenas. Needs build/release/playtest.

With no argument it makes them all; otherwise those named: title, menu, chapters, places.
"""

import math
import sys

import numpy as np
from PIL import Image, ImageFilter
from studio import PLAYTEST, ROOT, Set, camera, figure

SPRITES = ROOT / "assets" / "sprites"
BACKDROP = (1680, 960)  # Only the middle 1280 x 720 is sure to be seen.

SUNSET = {
    "sunHeight": 12, "sunBearing": 31, "sunColor": "#FFA858", "sunStrength": 1.7, "sunGlow": 1.5,
    "skyLight": "#74749C", "groundLight": "#6C5458", "zenith": "#1C2450", "horizon": "#F08C50", "clouds": 0.42,
    "cloudColor": "#B0687A", "fogColor": "#D88860", "fogStart": 20, "fogEnd": 380, "rim": 1.3,
}  # fmt: skip

# Each chapter's arena, and the camera's place, pitch and yaw.
CHAPTERS = (
    ("Desert1", (7, 5, 12), 1, -8),
    ("Town1", (7, 5, 14), -1, -10),
    ("Port2", (-8, 7, 6), 0, 22),
    ("Jungle2", (-4, 4.5, 16), -2, 12),
    ("Rail1", (8, 5, 16), 0, -12),
    ("Snow1", (-5, 5.5, 14), -1, 14),
    ("Hospital1", (7, 4.5, 16), -1, -6),
    ("Refinery1", (-6, 5, 14), -4, 12),
)
SQUAD = {1: "rifleman", 3: "gunner", 4: "grenadier", 6: "rifleman", 8: "medic", 11: "rifleman", 13: "sniper"}


def _sharp_shot(stage, view, size, **options):
    """Drawn twice as large, for smooth edges."""
    return stage.shoot(view, (size[0] * 2, size[1] * 2), **options).resize(size, Image.LANCZOS)


def _vignette(picture, strength):
    x, y = np.meshgrid(np.linspace(-1, 1, picture.width), np.linspace(-1, 1, picture.height))
    light = 1 - strength * (x**2 * 0.6 + y**2 * 0.8).clip(0, 1)
    return Image.fromarray((np.asarray(picture) * light[..., None]).astype(np.uint8))


def _darken_foot(picture):
    """So that the prompt and the loading bar can be read."""
    light = np.interp(np.linspace(0, 1, picture.height), (0.72, 0.86), (1, 0.4))
    return Image.fromarray((np.asarray(picture) * light[:, None, None]).astype(np.uint8))


def _save(picture, sprite):
    path = SPRITES / f"{sprite}.png"
    path.parent.mkdir(exist_ok=True)
    picture.save(path, optimize=True)


def title():
    """The hero on the fortress wall. The sky above the keep is left for the wordmark."""
    stage = Set("Base")
    stage.air |= SUNSET
    for x in (-3.9, 1.5):
        stage.piece("fortress/parapet", (x, 5, 7))
    stage.nodes.append(figure("hero", "aim", (-0.68, 5, 6.3), 58, "gun_1104", firing=True))
    stage.lamp((0.4, 6.9, 5.5), "#FFB070", 2.2, 4)
    stage.lamp((0, 5, 46), "#FF9048", 2.2, 24)
    stage.nodes.append({"model": "units/drone", "position": (4.6, 8.2, 13), "rotation": [14, 225, 8]})
    stage.nodes.append({"model": "units/drone", "position": (11, 9.4, 27), "rotation": [14, 215, -8]})
    stage.effect("explosion_large", (15, 4.5, 40), scale=2.2)
    stage.effect("smoke_column", (-34, 3, 52), scale=1.6, tint="#403038")
    view = camera((0.05, 6.2, 4.1), -10, 4, 52)
    _save(_darken_foot(_vignette(_sharp_shot(stage, view, BACKDROP), 0.45)), "title/backdrop")


def menu():
    """The camp at dusk, out of focus, behind the menu's own hero."""
    stage = Set("Desert1")
    stage.air |= SUNSET | {"sunBearing": 20, "sunHeight": 6, "sunStrength": 0.9, "skyLight": "#667096"}
    stage.effect("fire", (16.5, 0, 1.5), scale=1.2, headStart=1)
    stage.lamp((16.5, 1.4, 1.5), "#FF9440", 2.5, 10)
    stage.lamp((10.5, 2.5, 1), "#FFC890", 0.9, 7)
    picture = stage.shoot(camera((7.5, 1.25, -3), 0, 46, 60), BACKDROP).filter(ImageFilter.GaussianBlur(3))
    _save(_vignette(picture, 0.55), "menu/backdrop")


def chapters():
    """Each is drawn 4:3 and cut in two: the picture, 16:9, and its foot, which the map lays under it for a window
    taller than 16:9. The lens is as wide as a 16:9 shot's at 50 degrees, and the view is turned down until its top
    edge lies where that shot's did."""
    tall = math.degrees(math.atan(math.tan(math.radians(25)) * 16 / 9 * 3 / 4)) * 2
    for number, (arena, at, pitch, yaw) in enumerate(CHAPTERS, 1):
        picture = _sharp_shot(Set(arena), camera(at, pitch + tall / 2 - 25, yaw, tall), (1280, 960))
        _save(picture.crop((0, 0, 1280, 720)), f"chapter/chapter_{number}")
        _save(picture.crop((0, 720, 1280, 960)), f"chapter/foot_{number}")
    _save(_sharp_shot(Set("Base"), camera((0.5, 3, 20), -5, 0, 50), (640, 360)), "chapter/endless")


def places():
    """The nine places as the player sees them, for the docs."""
    width, height = 640, 360
    sheet = Image.new("RGB", (width * 3, height * 3))
    for index, arena in enumerate([chapter[0] for chapter in CHAPTERS] + ["Base"]):
        stage = Set(arena)
        stage.nodes.append(figure("hero", "aim", (0, 0, -0.86), 0, "gun_1101"))
        for cover, unit in SQUAD.items():
            stage.man(cover, unit)
        picture = _sharp_shot(stage, camera((0.68, 2.13, -4.1), 5), (width, height))
        sheet.paste(picture, (index % 3 * width, index // 3 * height))
    sheet.save(ROOT / "docs" / "images" / "places.jpg", quality=88)


PICTURES = {make.__name__: make for make in (title, menu, chapters, places)}

if __name__ == "__main__":
    if not PLAYTEST.exists():
        sys.exit(f"build {PLAYTEST} first (scripts/test does)")
    for name in sys.argv[1:] or PICTURES:
        PICTURES[name]()
