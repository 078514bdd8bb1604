"""The parts that guns are assembled from. Centimetres; the origin is the middle of the grip."""

import math

from common.hardware import CENTIMETRES, SIDEWAYS, UPRIGHT, Shape, paint, shade

BORE = 8  # Height of the barrel's axis.

BLACK = paint("#14171C")
POLYMER = paint("#414854")
GUNMETAL = paint("#68727F")
STEEL = paint("#98A4B2")
WOOD = paint("#875230")
TAN = paint("#B39A70")
OLIVE = paint("#66734A")
NAVY = paint("#3A6AA0")
CRIMSON = paint("#A82826")
ORANGE = paint("#EE8422")
IVORY = paint("#DDE3E8")
GOLD = paint("#EDB238")
BRASS = paint("#D2A040")
VIOLET = paint("#5C3C9C")
CYAN_LIGHT = paint("#52E0FF", self_lit=True)
AMBER_LIGHT = paint("#FFA630", self_lit=True)
RED_LIGHT = paint("#FF4636", self_lit=True)


class Gun(Shape):
    def __init__(self, bevel=0.35):
        super().__init__(CENTIMETRES, bevel)

    def inlay(self, outline, width, colour):
        """A flat marking on both sides of a part of that width."""
        self.slab(outline, width + 0.16, colour, bevel=0)

    def vents(self, start, count, pitch, y, width, colour=BLACK, length=None, slant=0.8):
        length = length or pitch * 0.6
        for z in (start + i * pitch for i in range(count)):
            self.inlay([(z, y[0]), (z + length, y[0]), (z + length + slant, y[1]), (z + slant, y[1])], width, colour)

    def pins(self, points, width, colour=STEEL, radius=0.5):
        for z, y in points:
            with self.at(0, y, z, SIDEWAYS):
                self.tube((-width / 2 - 0.2, width / 2 + 0.2), radius, colour, sides=6)

    def grip(self, colour=POLYMER):
        self.slab([(-0.8, 4.5), (4, 4.5), (2.6, 0.5), (2.6, -1), (0.6, -7), (-4.4, -6), (-1.6, 2)], 3.2, colour)
        self.vents(-1.6, 1, 0, (-4.5, 0), 3.2, shade(colour, 0.55), length=2, slant=1.4)
        self.trigger()

    def trigger(self):
        self.slab([(2.4, 0.2), (8, 0.2), (9.4, 4.5), (8.6, 4.5), (7.5, 0.9), (2.6, 0.9)], 1.2, GUNMETAL, bevel=0)
        self.slab([(4.6, 4.5), (5.6, 4.5), (5.3, 3), (6, 1.7), (4.6, 2.7)], 0.7, STEEL, bevel=0)

    def action(self, z, width):
        """The ejection port, cocking handle and pins of a receiver."""
        self.box((z, z + 7), (7.8, 10), width + 0.2, BLACK, bevel=0)
        self.box((z + 0.6, z + 4.5), (8.3, 9.5), width + 0.4, STEEL, bevel=0)
        self.box((z + 4, z + 5.2), (8.4, 9.4), 2.4, STEEL, x=width / 2 + 1)
        self.pins([(z - 8, 6), (z - 3, 5.6), (z + 8, 5.8)], width)

    def rail(self, z, y, colour=POLYMER):
        self.box(z, (y - 0.2, y + 0.6), 1.8, colour, bevel=0)
        for i in range(int((z[1] - z[0]) / 2)):
            self.box((z[0] + 2 * i + 0.3, z[0] + 2 * i + 1.5), (y + 0.6, y + 1.2), 2.2, colour, bevel=0)

    def magazine(self, z, length, colour=GUNMETAL, curve=4, depth=6.5, top=4.5):
        def edge(offset, shares):
            return [(z + offset + curve * t * t, top - length * t + offset * curve / length * t * 1.2) for t in shares]

        shares = (0, 0.35, 0.7, 1)
        self.slab(edge(0, shares) + edge(depth, shares[::-1]), 2.8, colour)
        for offset in (depth * 0.25, depth * 0.6):
            self.inlay(
                edge(offset, (0.25, 0.55, 0.85)) + edge(offset + 0.8, (0.85, 0.55, 0.25)), 2.8, shade(colour, 0.45)
            )
        self.slab(edge(-0.4, (0.94, 1.03)) + edge(depth + 0.4, (1.03, 0.94)), 3.4, POLYMER)

    def drum(self, z, y, radius, width, colour, hub=STEEL):
        half = width / 2
        with self.at(0, y, z, SIDEWAYS):
            self.lathe(
                [(-half, radius - 0.8), (0.8 - half, radius), (half - 0.8, radius), (half, radius - 0.8)],
                colour,
                sides=16,
            )
            self.tube((-half - 0.15, half + 0.15), radius * 0.62, shade(colour, 0.45), sides=16)
            self.tube((-half - 0.5, half + 0.5), radius * 0.3, hub)
        self.pins(
            [(z + radius * 0.76 * math.cos(i * 1.047), y + radius * 0.76 * math.sin(i * 1.047)) for i in range(6)],
            width,
        )

    def belt_box(self, z, colour):
        self.box(z, (-10, 3.5), 9, colour, bevel=0.8)
        self.box((z[0] - 0.4, z[1] + 0.4), (0.5, 2.5), 9.8, shade(colour, 0.55))
        self.vents(z[0] + 2, 3, (z[1] - z[0] - 3) / 3, (-7, -3), 9, GOLD, slant=1.5)
        for side in (-1, 1):
            for i in range(5):
                x, y = side * (5.2 - 0.06 * i * i), 3.6 + i * 1.5
                self.lathe([(z[0] + 2, 0.7), (z[0] + 7, 0.7), (z[0] + 10, 0.1)], BRASS, y, x, 6)

    def barrel(self, z, radius=1.0, colour=GUNMETAL, y=BORE):
        self.tube(z, radius, colour, y, sides=10)

    def bore(self, z, radius=0.6):
        self.tube((z - 1, z + 0.05), radius, BLACK, BORE, sides=8)
        self.marker("muzzle", 0, BORE, z)

    def flash_hider(self, z, colour=POLYMER):
        self.lathe([(z, 1.1), (z + 1, 1.6), (z + 6, 1.6)], colour, BORE, sides=8)
        self.vents(z + 2, 2, 1.8, (7.5, 8.5), 3, slant=0)
        self.bore(z + 6)

    def brake(self, z, length, colour=GUNMETAL, half=2.2, slots=BLACK):
        end = z + length
        self.slab(
            [
                (z, BORE - half * 0.6),
                (z + 2, BORE - half),
                (end, BORE - half),
                (end, BORE + half),
                (z + 2, BORE + half),
                (z, BORE + half * 0.6),
            ],
            half * 2.2,
            colour,
        )
        self.vents(z + 2.2, 3, (length - 3) / 3, (BORE - half * 0.6, BORE + half * 0.6), half * 2.2, slots, slant=0.5)
        self.bore(end, half * 0.45)

    def suppressor(self, z, length, colour=POLYMER, band=STEEL):
        self.lathe([(z, 1.2), (z + 1, 2.2), (z + length - 1, 2.2), (z + length, 1.6)], colour, BORE)
        for ring in (z + 2, z + length - 3.5):
            self.tube((ring, ring + 1.2), 2.35, band, BORE)
        self.bore(z + length)

    def post_sight(self, z, base=BORE, top=14.5):
        self.slab(
            [(z - 2, base - 1.3), (z + 1.4, base - 1.3), (z + 1, top), (z, top), (z - 2, base + 1.5)], 1.5, POLYMER
        )

    def reflex_sight(self, z, y, colour=POLYMER, light=RED_LIGHT):
        self.slab([(z, y), (z + 8, y), (z + 8, y + 2), (z + 1, y + 2)], 3.6, colour)
        for x in (-1.7, 1.7):
            self.slab([(z + 3, y + 2), (z + 8, y + 2), (z + 7.6, y + 5.4), (z + 5, y + 5.4)], 0.6, colour, x)
        self.box((z + 5, z + 7.6), (y + 5.2, y + 5.8), 4, colour)
        self.box((z + 6, z + 6.3), (y + 2, y + 3.6), 0.4, light, bevel=0)
        self.pins([(z + 3, y + 1)], 3.6, light)

    def scope(self, z, base, radius=2.6, colour=POLYMER, trim=GUNMETAL, lens=CYAN_LIGHT):
        (back, front), y = z, base + radius + 1.6
        length, body = front - back, radius * 0.6
        profile = [(0, 0.8), (0.16, 0.8), (0.24, 0.6), (0.66, 0.6), (0.8, 1), (1, 1)]
        self.lathe([(back + length * t, radius * r) for t, r in profile], colour, y)
        self.tube((front - 1.5, front + 0.2), radius * 1.09, trim, y)
        self.tube((back - 0.2, back + 1.2), radius * 0.88, trim, y)
        self.tube((front, front + 0.3), radius * 0.85, lens, y)
        self.tube((back - 0.3, back), radius * 0.62, shade(lens, 0.25), y)
        for mount in (back + length * 0.28, back + length * 0.58):
            self.tube((mount, mount + 1.6), body + 0.4, trim, y)
            self.box((mount, mount + 1.6), (base - 0.5, y), 2, trim)
        for turn, reach in ((UPRIGHT, 0), (SIDEWAYS, -body - 1.2)):
            with self.at(0, y, back + length * 0.46, turn):
                self.tube((reach, body + 1.5), 1.1, trim, sides=8)

    def fore_grip(self, z, top, colour=POLYMER):
        self.slab(
            [(z - 2.5, top), (z + 3, top), (z + 1.6, top - 2), (z + 1, top - 9), (z - 2, top - 9), (z - 1.4, top - 2)],
            3,
            colour,
        )

    def bipod(self, z, y, colour=GUNMETAL, fold=-58):
        self.box((z - 1.5, z + 1.5), (y - 1.6, y + 1.5), 4.4, POLYMER)
        for side in (-1, 1):
            with self.at(side * 1.8, y - 0.6, z, (90 + fold, side * 12, 0)):
                self.lathe([(0, 0.8), (9, 0.8), (9.2, 0.5), (17, 0.5)], colour, sides=6)
                self.tube((16, 18), 1, POLYMER, sides=6)

    def carry_handle(self, z, y, colour=POLYMER, rise=4.5):
        back, front = z
        top = y + rise
        outer = [(back, y), (back + 1.5, top), (front - 3.5, top), (front, y)]
        self.slab(
            outer + [(front - 2.4, y), (front - 4.4, top - 1.5), (back + 3, top - 1.5), (back + 2.2, y)], 2, colour
        )

    def butt_pad(self, z, y, width=4.4):
        self.box((z - 1.8, z + 0.2), y, width, POLYMER, bevel=0.6)

    def solid_stock(self, colour, front=-5):
        self.slab(
            [(front, 10.5), (front, 4.5), (-11, 4), (-27, -2.5), (-27, 9.5), (-14, 9.8), (-10, 8.8)],
            4,
            colour,
            bevel=0.7,
        )
        self.inlay([(-24, 2), (-24, 3.2), (-16, 5.8), (-16, 5)], 4, shade(colour, 0.5))
        self.butt_pad(-27, (-2.9, 9.9))

    def sliding_stock(self, colour):
        self.tube((-20, -4), 1.6, GUNMETAL, 8.5)
        self.slab([(-12, 11), (-12, 6), (-19, 5), (-24, -1.5), (-27, -1.5), (-27, 11)], 4.2, colour, bevel=0.6)
        self.vents(-24.5, 3, 3.6, (7.6, 9), 4.2)
        self.butt_pad(-27, (-2, 11.3))

    def frame_stock(self, colour, cheek=POLYMER):
        self.box((-27, -5), (7.6, 10.6), 3.4, colour)
        self.slab(
            [(-5, 7.6), (-5, 4.6), (-24, -2), (-27, -2), (-27, 7.6), (-24.4, 7.6), (-24.4, 1), (-9, 6.2), (-9, 7.6)],
            3,
            colour,
        )
        self.box((-23, -12), (9.6, 12.4), 4.2, cheek, bevel=0.8)
        self.butt_pad(-27, (-2.5, 11.2))

    def rotor(self, z, count, spread, colour, clamps):
        """A ring of barrels held by three clamps."""
        for i in range(count):
            x, y = spread * math.sin(2 * math.pi * i / count), BORE + spread * math.cos(2 * math.pi * i / count)
            self.tube(z, 1.15, colour, y, x, 10)
            self.tube((z[1] - 1, z[1] + 0.05), 0.7, BLACK, y, x, 6)
        for share in (0.3, 0.62, 0.88):
            clamp = z[0] + (z[1] - z[0]) * share
            self.tube((clamp, clamp + 2.4), spread + 1.7, clamps, BORE)
        self.marker("muzzle", 0, BORE, z[1])
