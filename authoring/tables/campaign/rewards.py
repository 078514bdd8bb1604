"""What a battle costs and pays."""


def energy(level):
    return 5 if level <= 40 else 6


def gold(level, is_finale):
    return round((300 + 40 * level) * (1.5 if is_finale else 1), -1)


def experience(level, is_finale):
    return round((60 + 4.5 * level) * (1.5 if is_finale else 1))


def chest_diamonds(chapter):
    """For all the stars of a chapter; 9 to 16 are the difficult ones."""
    return 20 + 5 * chapter


def endless_gold(stage):
    return 100 + 20 * stage


def endless_starting_score(stage):
    return 500 * stage
