"""The picture behind the title and the loading bar: a sentry on a wall at dusk."""

import random

from svg import (AMBER, Sprite, blurred, circle, ellipse, faded, glowing, line, linear, mirrored, path, place, polygon,
                 radial, rect, text)

# Covers every window from 4:3 to 21:9; at 16:9 the middle 1280x720 is seen.
WIDTH, HEIGHT = 1680, 960
SUN = (1090, 585)
NIGHT = "#10141D"


def sky(dice):
    colours = linear((0, "#111A2E"), (0.3, "#27365A"), (0.48, "#7A4F69"), (0.6, "#E47B45"), (0.7, "#FFC066"))
    glow = radial((0, "#FFE9A8", 0.95), (0.25, "#FFB04E", 0.5), (1, "#F0683E", 0))
    clouds = "".join(ellipse(dice.uniform(0, WIDTH), dice.uniform(330, 560), dice.uniform(90, 260), dice.uniform(3, 9),
                             dice.choice(("#FFB070", "#4A3A5C", "#C96A58"))) for _ in range(26))
    stars = "".join(circle(dice.uniform(0, WIDTH), dice.uniform(0, 300), dice.uniform(0.5, 1.2)) for _ in range(90))
    return (rect(0, 0, WIDTH, HEIGHT, colours) + faded(stars, 0.45) + ellipse(*SUN, 620, 330, glow)
            + circle(*SUN, 92, linear("#FFF6D6", "#FFD070")) + faded(blurred(clouds, 3), 0.5))


def ridge(dice, level, height, colour):
    peaks = [(x, level - dice.uniform(0, height)) for x in range(-40, WIDTH + 120, 105)]
    return path(polygon([(-40, HEIGHT), *peaks, (WIDTH + 120, HEIGHT)]), colour)


def town(dice, level, height, colour, lamps):
    drawing, x = rect(0, level, WIDTH, HEIGHT, colour), -20
    while x < WIDTH:
        width, top = dice.uniform(36, 88), level - dice.uniform(0.15, 1) * height
        drawing += rect(x, top, width, level - top + 1, colour)
        if dice.random() < 0.3:
            drawing += rect(x + width * 0.3, top - 26, 2, 27, colour)
        elif dice.random() < 0.3:
            drawing += ellipse(x + width / 2, top, width * 0.3, width * 0.3, colour)
        for _ in range(dice.randrange(lamps + 1)):
            drawing += rect(x + dice.uniform(6, width - 10), dice.uniform(top + 6, level), 4, 6, "#FFC873", opacity=0.8)
        x += width + dice.uniform(-4, 14)
    return drawing


def watchtower(colour):
    legs = "M-34 0 L-20 -150 M34 0 L20 -150 M-34 0 L29 -55 L-24 -105 L20 -150 M34 0 L-29 -55 L24 -105 L-20 -150"
    cabin = "M-36 -150 H36 V-176 H30 V-198 H44 L0 -222 L-44 -198 H-30 V-176 H-36 Z"
    return line(legs, colour, 4) + path(cabin, colour) + rect(-24, -196, 48, 18, "#FFC873")


def smoke(dice, x, y):
    puffs = "".join(circle(x - i * i * 0.5 + dice.uniform(-6, 6), y - i * 16, 9 + i * 2.6, "#2A2238",
                           opacity=1 - i / 17) for i in range(17))
    return faded(blurred(puffs, 7), 0.5)


def haze(level):
    return rect(0, level - 70, WIDTH, 110, linear((0, "#F08A50", 0), (0.7, "#F08A50", 0.22), (1, "#F08A50", 0)))


def sentry(colour):
    """Aims to the left; the origin is at the belt."""
    torso = "M-44 90 L-48 -40 L-58 -96 L-40 -142 L-4 -164 L38 -158 L58 -120 L52 -40 L58 90 Z"
    pack = "M46 -150 L92 -142 L104 -110 L102 -36 L50 -24 Z"
    face = "M-44 -200 L-46 -186 L-52 -176 L-45 -173 L-42 -156 L-20 -146 L16 -156 L18 -200 Z"
    helmet = "M-58 -196 L-52 -204 C-52 -252 26 -256 30 -202 L34 -180 L4 -178 L-6 -194 Z"
    rifle = ("M-22 -160 L-74 -158 L-84 -165 H-214 V-158 H-246 V-174 H-251 V-158 H-270 V-161 H-292 V-149 H-270 V-152 "
             "H-214 V-143 H-152 L-160 -100 L-140 -96 L-128 -138 H-112 L-102 -112 L-88 -116 L-90 -141 L-26 -126 Z")
    sight = "M-92 -183 H-106 V-180 H-128 V-184 H-142 V-168 H-126 V-163 H-104 V-168 H-92 Z"
    arms = (line("M-20 -124 L-62 -84", colour, 34) + line("M-62 -84 L-98 -122", colour, 23)
            + line("M-36 -116 L-124 -76", colour, 27) + line("M-124 -76 L-182 -138", colour, 20))
    shapes = "".join(path(shape, colour) for shape in (torso, pack, face, helmet, rifle, sight))
    return shapes + arms + line("M88 -140 L100 -270", colour, 3)


def wall(colour):
    merlons = "".join(path(polygon([(x, 770), (x, 700), (x + 10, 690), (x + 130, 690), (x + 140, 700), (x + 140, 770)]),
                           colour) for x in range(-30, WIDTH, 230))
    return merlons + rect(0, 740, WIDTH, HEIGHT, colour)


def foreground():
    def shapes(colour):
        return place(sentry(colour), 1290, 660, 1.15) + wall(colour)

    return place(shapes("#FFB45A"), -2, -2.5) + shapes(NIGHT)


def start_prompt():
    chevrons = line("M44 22 L54 32 L44 42 M62 22 L72 32 L62 42", AMBER, 4)
    words = text("TAP TO START", 242, 44, 34, AMBER, letter_spacing=5)
    return glowing(words + chevrons + mirrored(chevrons, 240), "#F0683E", 6, 0.5)


def sprites():
    dice = random.Random(7)
    drawing = (sky(dice) + ridge(dice, 650, 70, "#B0605A") + haze(650) + smoke(dice, 640, 650)
               + town(dice, 684, 66, "#6B3F55", 0) + haze(700) + place(watchtower("#2F2840"), 350, 720, 1.05)
               + town(dice, 740, 66, "#2F2840", 3) + foreground())
    yield Sprite("title/backdrop", WIDTH, HEIGHT, drawing)
    yield Sprite("title/start", 480, 64, start_prompt())
