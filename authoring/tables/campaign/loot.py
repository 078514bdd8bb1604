"""Where the bag sends a player who is short of a material."""

from enemies import expected_drops

from .story import STORY

EARLIEST_LISTED, RICHEST_LISTED = 2, 2


def best_sources(item_id):
    """The first story levels whose enemies drop it, and the later ones that drop the most."""
    yields = {entry.number: sum(expected_drops(unit.kind, entry.tier)[item_id] for unit in entry.level.units)
              for entry in STORY}
    sources = [number for number in yields if yields[number]]
    richest = sorted(sources[EARLIEST_LISTED:], key=yields.get, reverse=True)
    return sources[:EARLIEST_LISTED] + sorted(richest[:RICHEST_LISTED])
