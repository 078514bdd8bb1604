"""Clicks, rewards and the flourishes that answer a kill."""
from instruments import crash, horn, tom
from synth import bell, burst, clack, decay, mix, ring, room, sine, thump, whoosh

SCALE = (62, 65, 67, 69, 72, 74, 77, 79, 81, 84, 86)  # The music's key, so that nothing clashes with it.


def run(notes, gap, time=0.18):
    return mix(*[(gap * i, bell(note, time)) for i, note in enumerate(notes)])


def streak(rank):
    """Longer streaks climb higher and end on a fuller chord."""
    notes = [note + 12 for note in SCALE[rank:rank + 2 + rank // 2]]
    chord = [(0.06 * len(notes), 0.16 * rank ** 0.5 * horn(note, 0.3)) for note in (50, 57, 62)]
    return room(mix(0.6 * run(notes, 0.06, 0.12), 0.6 * tom(), *chord), 0.7, 0.25)


def level_up():
    chord = [(0.36, 0.5 * horn(note, 0.8)) for note in (62, 66, 69, 74)]
    return room(mix(0.6 * run((74, 78, 81, 86, 90), 0.09, 0.3), *chord, (0.36, 0.2 * crash())), 1.2, 0.3)


def sounds():
    made = {
        "UI_button": lambda: mix(decay(sine(0.08, 880), 0.014), 0.5 * thump(420, 240, 0.012), 0.2 * burst(2500, 8000, 0.003)),
        "UI_score": lambda: room(mix(run((86, 93), 0.05, 0.12), 0.5 * thump(200, 90, 0.04)), 0.5, 0.2),
        "UI_loading": lambda: room(mix(whoosh(0.6, 400, 3000, 800), (0.3, 0.5 * tom())), 0.7, 0.3),
        "UI_levelup_hero": level_up,
        "UI_levelup_wpn": lambda: room(mix(clack(1300), (0.09, clack(1700)), (0.16, 0.7 * run((81, 86, 90), 0.06))), 0.6, 0.25),
        "KillOne": lambda: mix(thump(220, 90, 0.04), 0.5 * bell(86, 0.07)),
        "fight_head_shot": lambda: room(mix(ring(1760, 0.14), 0.8 * thump(240, 80, 0.05), 0.4 * clack(2600)), 0.5, 0.2),
        "fight_wonderful": lambda: streak(4),
        "fight_fabulous": lambda: streak(5),
    }
    streaks = ("1", "3", "3_killingspree", "4", "5_dominating", "7_multikill", "9_unstoppable")
    made.update({f"combo_{name}": lambda rank=rank: streak(rank) for rank, name in enumerate(streaks)})
    return made
