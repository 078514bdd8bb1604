"""Grunts, cries and growls: a buzzing throat through the resonances of a vowel."""
from battle import blast, body_hit
from synth import band, burst, curve, drive, lowpass, mix, noise, room, rubble, saw, sine, swell, unit, wander

VOWELS = {"ah": (730, 1090, 2440), "uh": (600, 1170, 2390), "oh": (480, 840, 2410), "eh": (540, 1760, 2480)}


def mouth(source, vowel, size):
    return sum(level * unit(band(source, centre / size * 0.88, centre / size * 1.12))
               for centre, level in zip(VOWELS[vowel], (1, 0.6, 0.22)))


def cry(seconds, pitches, first, last, size=1.0, rasp=0.2):
    """Glides from one vowel to another; `size` is that of the throat."""
    pitch = curve(seconds, *pitches) * (1 + 0.08 * rasp * wander(seconds, 90))
    rattle = 1 + rasp * sine(seconds, pitch / 3)
    source = lowpass(saw(seconds, pitch), 3000) * rattle + (0.1 + 0.35 * rasp) * noise(seconds)
    voice = swell(mouth(source, first, size), 1, 0) + swell(mouth(source, last, size), 0, 1)
    return room(drive(swell(voice, 0, 1, 0.9, 0.85, 0.7, 0.55, 0.35, 0.15, 0), 1 + 2 * rasp), 0.4, 0.15)


def sounds():
    return {
        "player_pain_small": lambda: cry(0.2, (150, 165, 115), "uh", "uh"),
        "player_Dead": lambda: mix(cry(1.0, (165, 190, 150, 110, 80), "ah", "uh", rasp=0.35), (0.8, 0.7 * body_hit(100))),
        "player_die1": lambda: cry(0.5, (170, 205, 150, 100), "ah", "uh", rasp=0.3),
        "player_die2": lambda: cry(0.42, (140, 160, 120, 85), "oh", "uh", rasp=0.4),
        "player_femaledie1": lambda: cry(0.5, (340, 420, 330, 240), "ah", "uh", 0.84, 0.12),
        "player_femaledie2": lambda: cry(0.4, (380, 400, 290, 220), "eh", "ah", 0.84, 0.15),
        "fight_yes": lambda: cry(0.5, (150, 205, 215, 170), "eh", "ah", rasp=0.25),
        "BOSS_dw_die": lambda: mix(cry(1.7, (105, 130, 105, 75, 50), "ah", "oh", 1.25, 0.7), (1.2, body_hit(80))),
        "Zombie_Male_Attack01": lambda: cry(0.8, (80, 115, 100, 70), "uh", "ah", 1.15, 0.95),
        "Zombie_Male_Attack02": lambda: cry(0.65, (110, 95, 120, 65), "ah", "oh", 1.1, 0.9),
        "Zombie_Female_Attack01": lambda: cry(0.7, (260, 430, 380, 250), "eh", "ah", 0.85, 0.9),
        "Zombie_Female_Attack02": lambda: cry(0.6, (390, 330, 410, 220), "ah", "eh", 0.85, 0.85),
        "Zombie_Throw_Att1": lambda: mix(cry(0.45, (70, 90, 140), "oh", "eh", 1.1, 1), (0.3, 0.8 * burst(1200, 6000, 0.07, 0.02))),
        "Zombie_Bomb_Dead1": lambda: mix(blast(0.7, 170), 0.6 * rubble(0.6, 30, 300, 1500)),
        "Zombie_Bomb_Dead2": lambda: mix(blast(0.55, 210), 0.8 * rubble(0.7, 40, 400, 2200)),
    }
