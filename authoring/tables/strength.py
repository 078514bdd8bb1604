"""How much stronger the enemy is at each of the 16 tiers.

The curves follow the gear that play earns (tools/playtest/par.csv), which grows fastest in the first chapters.
docs/content/campaign.md tells how to measure a change.
"""

TIERS = range(1, 17)

#            Normal: chapters 1 to 8                     Difficult
TOUGHNESS = (1, 1.9, 2.9, 3.9, 4.9, 5.8, 6.7, 7.4,       8.0, 8.7, 9.6, 10.6, 11.7, 12.7, 13.6, 14.4)
HARM =      (1, 1.3, 1.6, 1.9, 2.2, 2.5, 2.8, 3.0,       3.2, 3.4, 3.7, 3.9, 4.2, 4.4, 4.6, 4.8)


def toughness(tier):
    """Scales HP and armour."""
    return TOUGHNESS[tier - 1]


def harm(tier):
    """Scales all damage done to the player's side."""
    return HARM[tier - 1]


def patience(tier):
    """Scales every pause between attacks."""
    return 0.7 ** ((tier - 1) / (len(TIERS) - 1))


def shown_level(tier):
    return 5 * tier - 4
