"""Every person, by the name of the model file."""

from . import bosses, civilians, hero, soldiers, zombies

KINDS = {"hero": hero.HERO, **soldiers.KINDS, **civilians.KINDS, **zombies.KINDS, **bosses.KINDS}
