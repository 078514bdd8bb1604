"""Shots are a crack, a body and a tail; each family has its own weight, and each tier its own voice."""
from synth import burst, clack, decay, drive, mix, ring, room, sine, curve, thump, whoosh

#          body pitch, body length, crack's lower edge, tail length
FAMILIES = {"11": (190, 0.035, 1800, 0.5), "12": (130, 0.085, 2600, 1.5), "13": (120, 0.042, 1000, 0.45)}
#        pitch factor, share of an electric overtone
TIERS = [(1.0, 0), (1.2, 0), (0.85, 0), (1.1, 0.1), (0.95, 0.3), (0.78, 0.22)]


def shot(pitch, body, crack, tail, charge=0):
    bang = drive(mix(0.9 * burst(crack, 11000, 0.007),
                     burst(pitch * 1.5, crack * 1.4, body),
                     0.9 * thump(pitch * 1.6, pitch * 0.42, body * 1.1)), 2.6)
    zap = decay(sine(0.16, curve(0.16, pitch * 16, pitch * 6, pitch * 3)), 0.05)
    return room(mix(bang, charge * zap, (0.035, 0.12 * clack(pitch * 11))), tail, 0.42, 2400)


def magazine_change(pitch):
    return mix(0.7 * clack(pitch), (0.06, 0.25 * whoosh(0.2, 2500, 5000)), (0.48, 0.2 * whoosh(0.14, 5000, 2500)),
               (0.6, clack(pitch * 0.7)), (0.85, rack(pitch)))


def rack(pitch):
    return mix(0.6 * clack(pitch * 1.3), (0.02, 0.3 * whoosh(0.11, 3000, 7000)), (0.13, clack(pitch)))


def belt_change(pitch):
    links = [(0.3 + 0.055 * i, 0.25 * ring(pitch * (2.2 + 0.2 * (i % 3)), 0.025)) for i in range(8)]
    return mix(clack(pitch * 0.7), *links, (0.85, clack(pitch * 0.5)), (1.1, rack(pitch * 0.8)))


def sounds():
    made = {"wpn_switch": lambda: mix(0.4 * whoosh(0.2, 1200, 3500), (0.12, rack(1500)))}
    for family, (pitch, body, crack, tail) in FAMILIES.items():
        reload = belt_change if family == "13" else magazine_change
        for tier, (factor, charge) in enumerate(TIERS, 1):
            voice = (pitch * factor, body / factor, crack * factor, tail, charge)
            made[f"gun_{family}0{tier}_fire"] = lambda voice=voice: shot(*voice)
            made[f"gun_{family}0{tier}_reload"] = lambda reload=reload, pitch=pitch * factor: reload(700 + 4 * pitch)
    # The enemies' guns are thinner than the player's, so that the two are told apart.
    for name, voice in {"AK": (215, 0.03, 1200, 0.6), "M4": (260, 0.024, 1700, 0.55), "MP5": (340, 0.016, 2100, 0.4),
                        "sniper": (170, 0.06, 3000, 1.4)}.items():
        made[f"wpn_{name}_fire"] = lambda voice=voice: shot(*voice)
        made[f"wpn_{name}_ready"] = lambda voice=voice: rack(voice[0] * 6)
        made[f"wpn_{name}_reload"] = lambda voice=voice: magazine_change(voice[0] * 6)
    return made
