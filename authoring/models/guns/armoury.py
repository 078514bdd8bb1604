"""Builds every gun, and the menu pictures of the player's."""

from common.hardware import save
from guns.enemy_guns import ENEMY_GUNS
from guns.fittings import Gun
from guns.player_guns import PLAYER_GUNS, launcher
from guns.studio import photograph


def make(name, design, gun):
    design(gun)
    return save(f"guns/{name}", gun)


def build():
    for name, design in ENEMY_GUNS.items():
        make(name, design, Gun(bevel=0))
    make("launcher", launcher, Gun())
    for name, design in PLAYER_GUNS.items():
        photograph(make(name, design, Gun()), name)
