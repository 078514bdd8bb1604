"""The clips of the shared skeleton, by the file they are written to."""

from . import boss, civilian, hero, soldier, zombie

CLIP_SETS = {
    "hero": hero.CLIPS,
    "soldier": soldier.CLIPS,
    "civilian": civilian.CLIPS,
    "zombie": zombie.CLIPS,
    "boss": boss.CLIPS,
}
