"""How much stronger the enemy is at each of the 16 tiers."""

TIERS = range(1, 17)


def grow(top, tier):
    """1 at the first tier and `top` at the last, rising by the same share at each step."""
    return top ** ((tier - TIERS[0]) / (TIERS[-1] - TIERS[0]))


def toughness(tier):
    """Scales HP and armour."""
    return grow(14.0, tier)


def harm(tier):
    """Scales all damage done to the player's side."""
    return grow(7.0, tier)


def patience(tier):
    """Scales every pause between attacks."""
    return grow(0.7, tier)


def shown_level(tier):
    return 5 * tier - 4
