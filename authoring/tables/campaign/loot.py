"""Where the bag sends a player who is short of a material."""

from enemies import expected_drops

from .story import STORY

LEVELS_LISTED = 4


def best_sources(item_id):
    """The story levels whose enemies drop the most of it, in their order."""
    yields = {entry.number: sum(expected_drops(unit.kind, entry.tier)[item_id] for unit in entry.level.units)
              for entry in STORY}
    best = sorted(filter(yields.get, yields), key=yields.get, reverse=True)
    return sorted(best[:LEVELS_LISTED])
