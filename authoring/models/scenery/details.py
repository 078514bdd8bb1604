"""Parts that many pieces share. Each adds to a piece; those for walls take the wall to be at z = 0, facing -z."""

import numpy as np

from common import shapes
from common.space import facing, mix, vec

from .paints import shade

# Five rows of three cells, one octal digit to a row.
LETTERS = {
    "0": "75557", "1": "26227", "2": "71747", "3": "71717", "4": "55711", "7": "71222", "9": "75717",
    "A": "75755", "B": "75657", "C": "74447", "D": "65556", "E": "74647", "F": "74644", "G": "74557", "H": "55755",
    "I": "72227", "K": "55655", "L": "44447", "N": "75555", "O": "75557", "P": "75744", "R": "75655", "S": "74717",
    "T": "72222", "U": "55557", "Y": "55722", " ": "00000",
}  # fmt: skip
STROKES = {"1": [(1, 1)], "2": [(0, 1)], "3": [(0.5, 2)], "4": [(-1, 1)], "5": [(-1, 1), (1, 1)], "6": [(-0.5, 2)], "7": [(0, 3)]}  # fmt: skip


def spread(count, length):
    """The middles of `count` equal bays along a length that is centred on 0."""
    count = max(1, int(count))
    return (np.arange(count) + 0.5) * length / count - length / 2


def corners(x, z):
    return [(-x, -z), (x, -z), (x, z), (-x, z)]


def lettering(m, colour, text, at, height):
    cell, onwards = height / 5, -1 if m.mirrored else 1
    for letter, x in zip(text, spread(len(text), len(text) * 4 * cell)):
        for row, digit in enumerate(LETTERS[letter]):
            for middle, width in STROKES.get(digit, []):
                foot = (at[0] + (x + middle * cell) * onwards, at[1] + (4 - row) * cell, at[2])
                m.panel(colour, foot, (width * cell, cell))


def hazard_stripes(m, at, size, colours=("yellow", "black")):
    (x, y, z), (width, height) = at, size
    m.panel(colours[0], at, size)
    lean = height * 0.6
    for middle in spread((width - lean) / (height * 1.4), width - lean):
        left, right = x + middle - lean, x + middle
        m.decal(colours[1], [(left, y), (right, y), (right + lean, y + height), (left + lean, y + height)], z - 0.015)


def window(m, x, y, size, frame="white", glass="glass", shutters=None, arched=False, sill=True):
    width, height = size
    m.panel(frame, (x, y - 0.08, -0.03), (width + 0.24, height + 0.2), arched)
    m.panel(glass, (x, y, -0.05), size, arched)
    m.panel(frame, (x, y, -0.07), (0.06, height))
    with m.loose():
        if sill:
            m.box(frame, (x, y - 0.16, -0.08), (width + 0.4, 0.12, 0.24))
        for side in (-1, 1) if shutters else ():
            m.panel(shutters, (x + side * width * 0.75, y, -0.09), (width * 0.48, height))


def door(m, x, size, colour, frame, arched=False, y=0):
    m.panel(frame, (x, y, -0.1), (size[0] + 0.4, size[1] + 0.2), arched)
    m.panel(colour, (x, y, -0.12), size, arched)
    m.panel(shade(colour, 0.5), (x, y, -0.14), (0.05, size[1]))


def masonry(m, colour, width, low, high, count, block=(0.7, 0.3)):
    """A few blocks picked out in another shade, which is enough to read as a whole wall of them."""
    cells = [(x, y) for x in spread(width / block[0] / 1.6, width - block[0]) for y in np.arange(low, high, block[1])]
    for x, y in m.random.sample(cells, min(int(count), len(cells))):
        tone = shade(colour, m.random.choice((0.72, 0.82, 1.15)))
        m.panel(tone, (x + m.random.uniform(-0.2, 0.2) * block[0], y, -0.015), (block[0], block[1] * 0.9))


def ribs(m, colour, width, y, height, gap=0.5):
    for x in spread(width / gap, width):
        m.panel(shade(colour, 0.72), (x, y, -0.015), (gap * 0.3, height))


def awning(m, colours, at, width, reach, drop=0.6):
    (x, y, z), count = at, max(3, int(width / 0.5))
    for index, middle in enumerate(spread(count, width)):
        left, right, colour = (
            x + middle - width / count / 2,
            x + middle + width / count / 2,
            colours[index % len(colours)],
        )
        edge = [(right, y - drop, z - reach), (left, y - drop, z - reach)]
        m.cloth(colour, [(left, y, z), (right, y, z), *edge])
        m.cloth(colour, [*edge, (left, y - drop - 0.22, z - reach), (right, y - drop - 0.22, z - reach)])


def railing(m, colour, points, height=1.0, gap=1.6):
    for start, end in zip(vec(points), vec(points)[1:]):
        for y in (height, height / 2):
            m.rod(colour, start + (0, y, 0), end + (0, y, 0), 0.04, 3)
        for share in np.linspace(0, 1, int(np.linalg.norm(end - start) / gap) + 2):
            foot = mix(start, end, share)
            m.rod(colour, foot, foot + (0, height, 0), 0.045, 3)


def ladder(m, colour, at, height):
    x, y, z = at
    for side in (-0.25, 0.25):
        m.rod(colour, (x + side, y, z), (x + side, y + height, z), 0.04, 3)
    for rung in np.arange(0.4, height, 0.55):
        m.panel(colour, (x, y + rung, z), (0.5, 0.07))


def truss(m, colour, start, end, width, end_width=None, bays=5, bar=0.07):
    """A square lattice girder."""
    start, end = vec(start), vec(end)
    right, up, _ = facing(end - start).T

    def ring(share):
        half = mix(width, end_width or width, share) / 2
        return [mix(start, end, share) + right * a + up * b for a, b in corners(half, half)]

    for foot, head in zip(ring(0), ring(1)):
        m.rod(colour, foot, head, bar * 1.6)
    for bay in range(bays):
        low, high = ring(bay / bays), ring((bay + 1) / bays)
        for side in range(4):
            m.rod(colour, low[(side + bay % 2) % 4], high[(side + 1 - bay % 2) % 4], bar, 3)


def wheels(m, positions, half_track, radius, hub="grey"):
    for x in positions:
        for yaw, along in ((0, x), (180, -x)):
            with m.moved(yaw=yaw), m.loose():
                m.rod("black", (along, radius, -half_track), (along, radius, 0.35 - half_track), radius, 10)
                m.disc(hub, (along, radius, -half_track - 0.02), radius * 0.52, 8)


def battlements(m, colour, width, y, thickness=0.5):
    for x in spread(width / 1.7, width):
        m.box(colour, (x, y, thickness / 2), (1.0, 0.85, thickness), vary=0.07)


def banner(m, x, y, width, length, colour="red"):
    half = width / 2
    m.decal(
        colour,
        [(x - half, y), (x + half, y), (x + half, y - length), (x, y - length - half), (x - half, y - length)],
        -0.2,
    )
    middle, reach = y - length * 0.5, half * 0.55
    m.decal(
        "yellow",
        [(x - reach, middle), (x, middle + reach * 1.5), (x + reach, middle), (x, middle - reach * 1.5)],
        -0.23,
    )
    m.panel("yellow", (x, y - 0.3, -0.23), (width, 0.12))
    m.rod("bark", (x - half - 0.2, y, -0.2), (x + half + 0.2, y, -0.2), 0.07)


DECK_WIDTH, DECK_DEPTH = 7.2, 8.0
DECK_MIDDLE = (0, 0, DECK_DEPTH / 2)
SCREEN_MIDDLE, SCREEN_WIDTH, SCREEN_DEPTH = 4.6, 3.8, 2.0


def screen(m, colour, height=2.9):
    """The hut on a perch. Its front is left plain, so that a man stands out against it."""
    m.box(colour, (0, m.deck, SCREEN_MIDDLE), (SCREEN_WIDTH, height, SCREEN_DEPTH), 0.1)


def perch(m, height, floor, steps, rail=None):
    """The floor and stairs of a raised enemy place, whose origin is under the middle of its front edge.

    The caller adds what holds it up, and a `screen`, behind which men appear unseen.
    """
    m.deck = height
    left, right, top = DECK_WIDTH / 2, DECK_WIDTH / 2 + 1.8, DECK_DEPTH - 2
    m.box(floor, (0, height - 0.3, DECK_DEPTH / 2), (DECK_WIDTH + 0.2, 0.3, DECK_DEPTH + 0.2))
    m.box(floor, (left + 0.9, height - 0.3, top + 1), (1.8, 0.3, 2))
    m.box(steps, (right - 0.2, 0, top + 1), (0.3, height - 0.3, 1.8))
    count = int(height / 0.28)
    with m.loose():
        for step in range(count):
            at = (left + 0.9, height * step / count, top * (step + 1) / count - 0.1)
            m.box(steps, at, (1.8, height / count - 0.05, top / count + 0.2), vary=0.06)
    m.block(shapes.loft([[(x, 0, 0), (x, height, top), (x, 0, top)] for x in (left, right)]))
    if rail:
        railing(m, rail, [(right, 0.1, 0.2), (right, height, top), (right, height, DECK_DEPTH)])
        railing(m, rail, [(-left, height, DECK_DEPTH), (-left, height, 0), (-2.2, height, 0)])
        railing(m, rail, [(2.2, height, 0), (left, height, 0), (left, height, top - 0.5)])
