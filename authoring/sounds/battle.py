"""Impacts, blasts, warnings and the other noises of a fight."""
from synth import (bell, burst, clack, curve, decay, drive, fade, lowpass, mix, noise, ring, room, rubble, saw, sine,
                   sweep, swell, thump, times, uniform, unit, wander, whoosh)


# These repeat, so the silence at their end sets their pace.
PACED = ("fight_heart", "fight_grenade_countdown", "fight_countdown", "fight_countdown_fast")


def blast(seconds=1.8, pitch=110):
    roar = unit(decay(sweep(noise(seconds), 5000, 900, 400, 220, 140), seconds / 4.5))
    core = drive(mix(0.7 * burst(900, 9000, 0.02), 1.4 * roar, thump(pitch, 34, 0.2)), 2.5)
    return room(mix(core, (0.25, 0.1 * rubble(1.1, 40))), 1.4, 0.3, 1500)


def stone_hit(ricochet):
    pitch = uniform(2200, 4200)
    whine = decay(sine(0.3, curve(0.3, pitch, pitch * 0.6, pitch * 0.45) * (1 + 0.02 * sine(0.3, 70))), 0.09, 0.01)
    return mix(burst(uniform(600, 1400), 7000, 0.014), 0.6 * thump(260, 110, 0.018), 0.15 * rubble(0.18, 7), ricochet * whine)


def body_hit(pitch):
    return drive(mix(thump(pitch, pitch * 0.4, 0.04), 0.7 * burst(300, 1800, 0.022), 0.3 * burst(2500, 7000, 0.004)), 1.8)


def footstep():
    return mix(thump(uniform(110, 150), 60, 0.02), 0.5 * burst(500, 3000, 0.018), (uniform(0.04, 0.06), 0.3 * burst(1200, 5500, 0.025)))


def beep(pitch, seconds):
    return fade(sine(seconds, pitch) + 0.25 * sine(seconds, pitch * 3), 0.004, 0.015)


def siren():
    pitch = curve(0.62, 240, 370, 400, 390)
    wail = fade(lowpass(saw(0.62, pitch) + saw(0.62, pitch * 1.19), 2000), 0.04, 0.1)
    return room(mix(thump(90, 38, 0.25), *[(0.75 * i, 0.4 * wail) for i in range(3)]), 1.0, 0.35)


def rocket():
    motor = unit(decay(sweep(noise(1.3), 7000, 3000, 1200, 600) * (1 + 0.3 * wander(1.3, 60)), 0.45, 0.03))
    return room(drive(mix(thump(160, 50, 0.08), 0.6 * burst(500, 6000, 0.03), 0.9 * motor), 1.8), 0.8, 0.25)


def spinning(seconds, turns):
    return whoosh(seconds, 700, 2600, 1100) * (0.55 + 0.45 * sine(seconds, turns))


def shield_hum():
    hum = lowpass(saw(1.1, curve(1.1, 70, 140, 147)) + saw(1.1, curve(1.1, 71, 211, 220)), 1100)
    return room(mix(0.6 * ring(330, 0.2), 0.5 * swell(hum, 0, 1, 0.8, 0)), 0.8, 0.3)


def heal():
    chime = [(0.12 + 0.08 * i, 0.5 * bell(note, 0.2)) for i, note in enumerate((74, 78, 81, 86))]
    return room(mix(0.4 * whoosh(0.3, 4000, 9000), *chime), 0.8, 0.3)


def sounds():
    made = {
        "fight_bomb": blast,
        "fight_rocket": rocket,
        "fight_add_hp": heal,
        "fight_bullet_fly": lambda: room(mix(whoosh(1.8, 300, 900, 3500, 1200), 0.4 * thump(120, 40, 0.3)), 1.0, 0.3),
        "fight_grenade_throw": lambda: mix(0.5 * ring(2900, 0.05), 0.4 * clack(1900), (0.08, whoosh(0.3, 600, 2600, 900))),
        "fight_grenade_fly": lambda: spinning(0.9, 9),
        "fight_grenade_countdown": lambda: mix(beep(1320, 0.07), 0 * times(0.5)),
        "fight_countdown": lambda: mix(beep(880, 0.05), 0.5 * clack(1500), 0 * times(1)),
        "fight_countdown_fast": lambda: mix(beep(1175, 0.06), 0.5 * clack(1900), 0 * times(0.33)),
        "fight_rpg_waring": lambda: mix(*[(0.16 * i, beep(988 if i % 2 else 1245, 0.11)) for i in range(4)]),
        "fight_heart": lambda: mix(drive(thump(95, 48, 0.05), 2), (0.24, 0.7 * drive(thump(110, 52, 0.04), 2)), 0 * times(0.85)),
        "fight_stone_broken": lambda: room(mix(thump(140, 55, 0.07), 0.8 * burst(250, 3500, 0.07), 0.5 * rubble(0.8, 45, 500)), 0.5, 0.2),
        "Bullet_BodyImpact": lambda: body_hit(230),
        "hit_player1": lambda: body_hit(150),
        "hit_player2": lambda: body_hit(125),
        "hit_cover1": lambda: stone_hit(0),
        "hit_cover2": lambda: stone_hit(0.2),
        "BOSS_warning": siren,
        "BOSS_dw_axe_fly": lambda: spinning(1.2, 7),
        "BOSS_dw_blade-2": lambda: mix(body_hit(110), 0.6 * clack(1800), 0.45 * ring(1250, 0.14)),
        "BOSS_dw_defense_1": shield_hum,
        "BOSS_dw_defense_2": lambda: room(mix(ring(240, 0.22), 0.7 * clack(900), thump(150, 60, 0.06)), 0.7, 0.3),
        "BOSS_dw_pound": lambda: mix(blast(0.9, 80), 0.5 * ring(140, 0.25)),
    }
    made.update({f"Bullet_Impact{n}": lambda n=n: stone_hit(0.25 * (n % 3 == 0)) for n in range(1, 7)})
    made.update({f"player_footstep{n}": footstep for n in range(1, 6)})
    return made
