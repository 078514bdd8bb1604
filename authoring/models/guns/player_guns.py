"""The player's eighteen guns: three families, each from plain to rich."""

from guns.fittings import *


def field_carbine(gun):
    gun.slab([(-6, 4), (21, 4), (21, 11.5), (-2, 11.5), (-6, 10)], 4.4, GUNMETAL)
    gun.action(8, 4.4)
    gun.solid_stock(WOOD)
    gun.grip(WOOD)
    gun.magazine(10.5, 15, curve=2.5)
    gun.slab([(21, 3.8), (34, 4.4), (39, 6), (39, 10.8), (21, 11.2)], 4.8, WOOD, bevel=0.9)
    gun.vents(24, 3, 4.5, (8.4, 9.4), 4.8)
    gun.box((38.5, 40.5), (5.6, 11), 4.2, GUNMETAL)
    gun.barrel((40, 52))
    gun.post_sight(48)
    gun.slab([(0, 11.5), (5, 11.5), (2, 14), (0.6, 14)], 2, POLYMER)
    gun.flash_hider(51)


def patrol_carbine(gun):
    gun.slab([(-5, 4), (9.5, 4), (10, 1.5), (18, 2.5), (19, 11.5), (-5, 11.5)], 4.6, GUNMETAL)
    gun.action(7, 4.6)
    gun.sliding_stock(TAN)
    gun.grip(TAN)
    gun.magazine(10.6, 17, TAN)
    gun.slab([(19, 4), (38, 4.6), (43, 7), (43, 11.5), (19, 11.5)], 5.2, TAN, bevel=0.9)
    gun.vents(21, 5, 4, (7.4, 9.2), 5.2)
    gun.carry_handle((-2, 20), 11.3, TAN, 5)
    gun.rail((22, 42), 11.5)
    gun.barrel((43, 54))
    gun.post_sight(47, top=16)
    gun.flash_hider(53)


def compact_carbine(gun):
    gun.slab(
        [(-27, -1), (-21, -1), (-18, 3.5), (22, 3.5), (34, 4.5), (38, 8), (36, 12), (-27, 12)], 5.4, OLIVE, bevel=0.9
    )
    gun.butt_pad(-27, (-1.4, 12.3), 5.6)
    gun.box((-23, -8), (10, 13), 5.8, POLYMER, bevel=0.8)
    gun.action(-12, 5.4)
    gun.grip()
    gun.slab([(-1, -6), (-1, -7.6), (11, -7), (17, 4), (14.6, 4), (9.8, -5.4)], 2.6, OLIVE)
    gun.magazine(-17, 14, curve=2)
    gun.inlay([(4, 6), (32, 6), (34, 10), (7, 10)], 5.4, POLYMER)
    gun.vents(16, 4, 4, (7.2, 8.8), 5.6, ORANGE)
    gun.rail((-4, 30), 12)
    gun.scope((0, 18), 12.6, 2.3, lens=AMBER_LIGHT)
    gun.barrel((36, 44), 1.1)
    gun.brake(43, 7, half=1.7)


def raider_carbine(gun):
    gun.slab([(-6, 4), (9.5, 4), (10, 1), (18, 2), (20, 4), (20, 12), (-6, 12)], 4.8, POLYMER)
    gun.slab([(-6, 7), (16, 7), (19, 4), (40, 4), (44, 8), (42, 12.4), (-6, 12.4)], 5.4, NAVY, bevel=0.7)
    gun.action(6, 5.4)
    gun.frame_stock(NAVY)
    gun.grip()
    gun.magazine(10.6, 18, IVORY, 5)
    gun.vents(18, 2, 2.4, (5, 11.6), 5.4, IVORY, slant=3)
    gun.vents(27, 4, 3.4, (7.4, 10), 5.4)
    gun.rail((-4, 40), 12.4)
    gun.reflex_sight(4, 13.5)
    gun.fore_grip(30, 4.3)
    gun.barrel((42, 47))
    gun.suppressor(45, 17, band=NAVY)


def breach_carbine(gun):
    gun.slab([(-7, 4), (22, 3), (22, 13), (-3, 13), (-7, 10.5)], 5, POLYMER)
    gun.action(6, 5)
    gun.slab([(15, 13.4), (19, 5), (46, 5), (52, 10), (50, 13.4)], 5.8, CRIMSON, bevel=0.8)
    gun.vents(23, 6, 4, (8.6, 11), 5.8, AMBER_LIGHT, 1.6, 1.6)
    gun.slab(
        [(-7, 11), (-7, 5), (-15, 4), (-21, -3), (-28, -3), (-26, 4), (-28, 12.5), (-14, 12.5)], 4.6, CRIMSON, bevel=0.7
    )
    gun.inlay([(-23, 5), (-15, 6.4), (-13, 9.6), (-24, 9.6)], 4.6, POLYMER)
    gun.grip(CRIMSON)
    gun.drum(15, -3.5, 7, 6, POLYMER, CRIMSON)
    gun.lathe([(25, 2), (26, 2.7), (44, 2.7), (44, 3.1), (47, 3.1)], GUNMETAL, 2.6)
    gun.tube((46, 47.1), 2.2, BLACK, 2.6)
    for z in range(27, 38, 3):
        gun.tube((z, z + 1.6), 3.1, POLYMER, 2.6)
    gun.rail((-2, 46), 13.3)
    gun.scope((0, 17), 14, 2.4, trim=CRIMSON, lens=AMBER_LIGHT)
    gun.barrel((48, 56), 1.2)
    gun.brake(55, 8, STEEL, 1.9)


def regent_carbine(gun):
    gun.slab([(-8, 4), (46, 4.5), (46, 11.5), (-8, 11.5)], 4.6, POLYMER)
    gun.slab(
        [(-9, 8), (10, 8), (14, 10), (54, 10), (63, 10.4), (54, 13.4), (20, 14.6), (-3, 14)], 5.8, IVORY, bevel=0.7
    )
    gun.slab([(10, 6), (12, 1), (22, 1), (25, 2.6), (48, 2.6), (59, 5.8)], 5.6, GOLD, bevel=0.6)
    gun.vents(17, 7, 4, (7.2, 8.8), 4.6, CYAN_LIGHT, 2.8)
    gun.inlay([(0, 11), (22, 11.4), (40, 12.6), (2, 12.8)], 5.8, GOLD)
    gun.slab(
        [(-7, 12), (-7, 4.5), (-13, 3), (-22, -5), (-29, -5), (-26, 4), (-30, 14), (-16, 14)], 4.8, IVORY, bevel=0.7
    )
    gun.inlay([(-25, -3), (-22.5, -3), (-13, 6), (-13, 8), (-23, 5)], 4.8, GOLD)
    gun.vents(-25, 3, 3.4, (9.4, 11.4), 4.8, CYAN_LIGHT)
    gun.grip()
    gun.magazine(13, 15, POLYMER, 5, 7, 2)
    gun.slab([(27, 3), (40, 3), (31, -3), (28, -3)], 3, POLYMER)
    gun.reflex_sight(4, 14.2, GOLD, CYAN_LIGHT)
    gun.slab([(38, 13.6), (48, 13.2), (40, 17)], 1.2, GOLD)
    gun.pins([(-3, 6), (5, 6)], 4.6, GOLD, 0.8)
    gun.barrel((44, 58), 1.3, STEEL)
    gun.tube((49, 55), 1.5, CYAN_LIGHT, BORE)
    gun.bore(58)


def bolt_handle(gun, z):
    gun.box((z, z + 1), (8.6, 9.6), 5, STEEL, x=3)
    with gun.at(5.5, 8.6, z + 0.5):
        gun.lathe([(-1.2, 0.4), (-0.6, 1.2), (0.6, 1.2), (1.2, 0.4)], POLYMER, sides=8)


def hunter_rifle(gun):
    outline = [
        (-29, -4),
        (-8, 1.5),
        (-4, -3.5),
        (0.5, -3),
        (3, 3.4),
        (24, 3),
        (48, 5),
        (50, 8),
        (-1, 8),
        (-6, 6),
        (-11, 8.6),
        (-29, 8),
    ]
    gun.slab(outline, 4.4, WOOD, bevel=0.9)
    gun.butt_pad(-29, (-4.4, 8.4))
    gun.box((-24, -15), (1.5, 8.9), 4.8, OLIVE)
    gun.vents(-23, 4, 2, (3, 7), 4.8, BRASS, slant=0)
    gun.vents(26, 5, 2.4, (4.8, 6.6), 4.4, shade(WOOD, 0.45))
    gun.trigger()
    gun.tube((-2, 22), 2, GUNMETAL, 8.6)
    bolt_handle(gun, 1)
    gun.box((11, 18), (0.5, 4), 2.8, GUNMETAL)
    gun.box((42, 44), (4, 9.6), 4.8, GUNMETAL)
    gun.barrel((20, 76))
    gun.post_sight(73, top=11.6)
    gun.bore(76)
    gun.scope((-3, 26), 10.2, 2.4)


def ranger_rifle(gun):
    gun.slab([(-6, 4), (9, 4), (10, 2), (40, 3), (46, 6), (46, 8.6), (-6, 8.6)], 5, OLIVE, bevel=0.8)
    gun.slab(
        [(-5, 8.6), (-5, 4), (-11, 2.6), (-10, -3), (-3, -4), (-3, -7), (-16, -5), (-19, -2), (-29, -3), (-29, 8.6)],
        4.2,
        OLIVE,
        bevel=0.6,
    )
    gun.box((-25, -12), (8, 11.4), 4.6, POLYMER, bevel=0.8)
    gun.butt_pad(-29, (-3.6, 9.6))
    gun.grip(OLIVE)
    gun.box((-4, 22), (8, 11), 3.8, GUNMETAL)
    bolt_handle(gun, 0)
    gun.magazine(11, 8, curve=0.5, depth=8)
    gun.vents(25, 4, 4.4, (5.4, 7), 5)
    gun.pins([(-24, 3), (-17, 3), (5, 6), (20, 5.6)], 5, POLYMER)
    gun.barrel((20, 74), 1.2)
    gun.bipod(43, 4)
    gun.brake(73, 8, half=1.7)
    gun.scope((-4, 29), 11, 2.9)


def marksman_rifle(gun):
    gun.slab([(-6, 4), (9.5, 4), (10, 1.4), (20, 2), (21, 11.6), (-6, 11.6)], 4.8, TAN)
    gun.action(8, 4.8)
    gun.lathe([(21, 3.7), (52, 3.7), (54, 2.6)], TAN, BORE, sides=8)
    gun.vents(24, 7, 4, (7.2, 8.8), 6.9)
    gun.frame_stock(TAN)
    gun.grip()
    gun.magazine(10.8, 14, POLYMER, 1.5, 8)
    gun.rail((-4, 52), 11.6)
    gun.box((40, 48), (12.6, 15), 3.4, POLYMER)
    gun.pins([(46, 13.8)], 3.4, RED_LIGHT)
    gun.barrel((52, 63), 1.2)
    gun.suppressor(61, 23, band=TAN)
    gun.scope((-5, 27), 12.6, 2.9, trim=TAN, lens=AMBER_LIGHT)


def glacier_rifle(gun):
    gun.slab(
        [(-30, -3), (-24, -3), (-22, 3), (30, 3.4), (44, 6), (44, 10.5), (34, 12.4), (-30, 12.4)], 5.6, IVORY, bevel=0.9
    )
    gun.butt_pad(-30, (-3.4, 12.8), 5.8)
    gun.box((-26, -11), (11, 14.2), 5, NAVY, bevel=0.8)
    gun.action(-15, 5.6)
    gun.inlay([(0, 4.6), (28, 4.6), (40, 7), (40, 9), (4, 9)], 5.6, NAVY)
    gun.vents(14, 5, 4.4, (6.4, 7.8), 5.8, CYAN_LIGHT)
    gun.grip()
    gun.slab([(-3, -6), (-3, -7.8), (14, -6), (24, 4), (21, 4), (13, -4.2)], 2.6, IVORY)
    gun.magazine(-20, 11, NAVY, 1, 9)
    gun.rail((-8, 32), 12.4)
    gun.barrel((42, 72), 1.6)
    gun.vents(47, 2, 12, (7.6, 8.4), 3.1, length=9, slant=0)
    gun.bipod(42, 5, IVORY, -72)
    gun.brake(71, 10, IVORY)
    gun.scope((-6, 28), 13.2, 3.2, IVORY, NAVY)


def siege_rifle(gun):
    gun.slab([(-8, 3.6), (24, 2), (28, 3.6), (28, 12.6), (-8, 12.6)], 5.8, POLYMER)
    gun.action(7, 5.8)
    gun.slab([(19, 13), (24, 3.4), (54, 3.4), (62, 7), (62, 11), (58, 13)], 6.6, CRIMSON, bevel=0.9)
    gun.vents(28, 7, 4.2, (8.6, 11), 6.6, slant=1.4)
    gun.inlay([(27, 5.6), (55, 5.6), (56.4, 6.5), (26.6, 6.5)], 6.6, AMBER_LIGHT)
    gun.frame_stock(CRIMSON)
    gun.box((-25, -23), (-7, -1), 1.6, STEEL)
    gun.grip(CRIMSON)
    gun.magazine(10.6, 14, GUNMETAL, 1, 11)
    gun.rail((-6, 40), 12.8)
    gun.carry_handle((42, 57), 12.8)
    gun.barrel((60, 82), 1.7, STEEL)
    gun.bipod(55, 3.6)
    gun.brake(80, 13, POLYMER, 3.2, AMBER_LIGHT)
    gun.scope((-6, 32), 13.6, 3.5, trim=CRIMSON, lens=RED_LIGHT)


def coil_rifle(gun):
    gun.slab([(-8, 4), (10, 4), (12, 1), (36, 2.4), (40, 8), (36, 13), (-8, 13)], 5.8, VIOLET, bevel=0.8)
    gun.slab([(24, 13.6), (30, 10.8), (94, 10.4), (84, 13.4)], 4.4, GOLD)
    gun.slab([(26, 2), (32, 5.2), (90, 5.6), (80, 2.8)], 4.4, GOLD)
    gun.barrel((36, 86), 1, CYAN_LIGHT)
    for z in range(43, 80, 8):
        gun.lathe([(z, 2.2), (z + 0.8, 3.2), (z + 2.8, 3.2), (z + 3.6, 2.2)], POLYMER, BORE)
    gun.marker("muzzle", 0, BORE, 88)
    gun.drum(19, 7, 4.6, 7, GOLD, CYAN_LIGHT)
    gun.vents(-4, 4, 3.6, (8, 10.4), 5.8, CYAN_LIGHT, 1.6, 1.4)
    gun.slab(
        [(-7, 12), (-7, 5), (-14, 4), (-18, -5), (-31, -6), (-27, 3), (-32, 14.6), (-15, 14.6)], 4.8, VIOLET, bevel=0.7
    )
    gun.inlay([(-28.6, -4.4), (-25.6, -4.2), (-22, 4), (-12, 9), (-26, 12.6), (-29.4, 13), (-25, 3)], 4.8, GOLD)
    gun.grip()
    gun.magazine(12.5, 10, POLYMER, 2.5, 9, 2)
    gun.scope((-7, 31), 13, 3.4, POLYMER, GOLD)


def pan_gun(gun):
    gun.box((-6, 24), (3.6, 11.6), 5.4, GUNMETAL)
    gun.action(7, 5.4)
    gun.solid_stock(WOOD)
    gun.grip(WOOD)
    with gun.at(0, 11.6, 13, UPRIGHT):
        gun.lathe([(0, 3), (1, 3), (1, 10), (1.6, 10.6), (4, 10.6), (4.8, 9), (4.8, 2.4), (6, 2)], OLIVE, sides=16)
    gun.lathe([(24, 3), (25, 3.8), (54, 3.8), (59, 2)], GUNMETAL, BORE, sides=8)
    gun.vents(28, 6, 4.4, (7.2, 8.8), 7.1, slant=0)
    gun.box((22, 36), (2, 5.4), 5, WOOD, bevel=0.9)
    gun.lathe([(58, 1.1), (63, 1.1), (69, 2.2)], POLYMER, BORE)
    gun.bore(69, 1.6)
    gun.post_sight(53, 12, 16)
    gun.bipod(50, 4)


def drum_gun(gun):
    gun.slab([(-6, 3.6), (24, 3.6), (24, 12.4), (-1, 12.4), (-6, 10.6)], 5.4, GUNMETAL)
    gun.action(7, 5.4)
    gun.solid_stock(OLIVE)
    gun.grip(OLIVE)
    gun.drum(17, -3.6, 8, 7, OLIVE)
    gun.slab([(24, 3), (42, 3.6), (46, 6), (46, 12), (24, 12.4)], 6, OLIVE, bevel=1)
    gun.vents(27, 6, 3, (5.4, 10.4), 6, shade(OLIVE, 0.35), 1.2)
    gun.carry_handle((14, 32), 12.2)
    gun.barrel((45, 66), 1.3)
    gun.barrel((45, 58), 0.9, STEEL, 5.2)
    gun.post_sight(59, 6, 15)
    gun.bipod(54, 4.6)
    gun.flash_hider(65)


def belt_gun(gun):
    gun.box((-7, 28), (3.4, 11.6), 6.4, GUNMETAL)
    gun.slab([(-5, 11.4), (26, 11.4), (24, 14.6), (8, 14.6), (5, 13.4), (-5, 13.4)], 6.8, TAN, bevel=0.7)
    gun.pins([(-4, 6), (1, 9), (6, 6), (26, 9)], 6.4)
    gun.sliding_stock(TAN)
    gun.grip()
    gun.belt_box((11, 24), OLIVE)
    gun.slab([(28, 2.6), (42, 3), (45, 7), (28, 7)], 6.8, TAN, bevel=0.9)
    gun.box((28, 60), (6, 11.6), 5, POLYMER, bevel=0.9)
    gun.pins([(z, 9) for z in range(31, 59, 4)], 4.8, STEEL, 1.1)
    gun.carry_handle((29, 45), 11.4, TAN, 6)
    gun.reflex_sight(-4, 13.4)
    gun.barrel((58, 68), 1.3)
    gun.bipod(56, 5.4)
    gun.brake(66, 9, half=2)


def twin_gun(gun):
    gun.slab([(-8, 3.4), (30, 2), (30, 14.6), (0, 14.6), (-8, 11)], 6.8, POLYMER, bevel=0.7)
    gun.slab([(22, 15), (27, 1.6), (44, 1.6), (50, 5), (50, 12), (46, 15)], 7.6, ORANGE, bevel=1)
    gun.vents(29, 4, 4.2, (4, 7), 7.6, slant=2)
    gun.vents(28, 2, 9, (10.6, 12), 7.6, POLYMER, 7)
    gun.action(1, 6.8)
    gun.frame_stock(ORANGE)
    gun.grip()
    gun.drum(17.5, -4.6, 7.6, 9, GUNMETAL, ORANGE)
    for y in (5.4, 10.8):
        gun.lathe([(49, 2.1), (60, 2.1), (61, 1.3), (70, 1.3), (71, 2.2), (77, 2.2)], GUNMETAL, y)
        gun.tube((76, 77.1), 1.3, BLACK, y)
        gun.vents(72, 2, 2.4, (y - 0.7, y + 0.7), 4.2, slant=0)
    gun.box((63, 66), (3.2, 13), 4, ORANGE)
    gun.marker("muzzle", 0, BORE, 77)
    gun.rail((0, 22), 14.6)
    gun.reflex_sight(4, 15.6, light=AMBER_LIGHT)
    gun.carry_handle((27, 45), 14.8)


def triple_gun(gun):
    gun.slab([(-9, 3.4), (22, 2), (22, 14), (-3, 14), (-9, 11)], 7.4, CRIMSON, bevel=1)
    gun.vents(-2, 5, 3.8, (8, 11.4), 7.4, AMBER_LIGHT, 1.5, 1.5)
    gun.lathe([(20, 5), (22, 6.2), (36, 6.2), (39, 4.4)], POLYMER, BORE)
    gun.tube((25, 28), 6.5, CRIMSON, BORE)
    gun.rotor((38, 78), 3, 2.3, STEEL, CRIMSON)
    gun.sliding_stock(POLYMER)
    gun.grip()
    gun.drum(16, -4.6, 7.4, 10, GUNMETAL, AMBER_LIGHT)
    gun.fore_grip(31, 2.6)
    gun.carry_handle((4, 33), 13.6, GUNMETAL, 6)
    gun.pins([(-5, 6), (3, 5.4), (18, 11.6)], 7.4)


def crown_gun(gun):
    gun.slab([(-10, 3.4), (22, 1.4), (22, 15), (-2, 15), (-10, 11.6)], 8, IVORY, bevel=1)
    gun.inlay([(-6, 6), (20, 4.6), (20, 12), (-1, 12)], 8, POLYMER)
    gun.vents(-1, 5, 3.8, (7, 10.4), 8.2, CYAN_LIGHT, 1.8, 1.5)
    gun.lathe([(20, 5.6), (22, 7), (38, 7), (42, 5)], GOLD, BORE)
    for z in (25, 30, 35):
        gun.tube((z, z + 1.2), 7.15, CYAN_LIGHT if z == 30 else POLYMER, BORE)
    gun.rotor((40, 82), 6, 3.3, GUNMETAL, GOLD)
    gun.barrel((40, 79), 1.9, CYAN_LIGHT)
    gun.slab([(34, 14), (62, 14), (52, 17.4), (30, 17.4)], 5, IVORY)
    gun.slab([(36, 2), (58, 2), (49, -1), (36, -1)], 5, IVORY)
    gun.slab(
        [(-9, 11.6), (-9, 4), (-16, 3), (-21, -4), (-29, -4), (-26, 4), (-30, 14), (-17, 14)], 5.4, GOLD, bevel=0.8
    )
    gun.inlay([(-23, 4), (-16, 6), (-15, 10), (-25, 11)], 5.4, POLYMER)
    gun.grip()
    gun.drum(17, -5.6, 8, 11, GOLD, CYAN_LIGHT)
    gun.fore_grip(31, 1.6)
    gun.carry_handle((2, 31), 14.6, GOLD, 6.5)


FAMILIES = {
    1100: (field_carbine, patrol_carbine, compact_carbine, raider_carbine, breach_carbine, regent_carbine),
    1200: (hunter_rifle, ranger_rifle, marksman_rifle, siege_rifle, glacier_rifle, coil_rifle),
    1300: (pan_gun, drum_gun, belt_gun, twin_gun, triple_gun, crown_gun),
}
PLAYER_GUNS = {
    f"gun_{family + tier}": design for family, designs in FAMILIES.items() for tier, design in enumerate(designs, 1)
}


def launcher(gun):
    axis = 13
    gun.lathe([(-44, 6.4), (-36, 4.4), (40, 4.4), (43, 6), (52, 6)], OLIVE, axis)
    for z in ((-44.1, -43), (51, 52.1)):
        gun.tube(z, 5.2, BLACK, axis)
    for z, colour in ((-34, POLYMER), (14, POLYMER), (33, GOLD), (36.4, GOLD)):
        gun.tube((z, z + 2), 4.7, colour, axis)
    gun.tube((-24, -6), 5, POLYMER, axis)
    gun.lathe([(50, 4.2), (55, 4.2), (66, 0.6)], CRIMSON, axis)
    gun.box((-4, 33), (4, 10), 4, GUNMETAL)
    gun.grip()
    gun.fore_grip(28, 4.3)
    with gun.at(x=-5):
        gun.scope((4, 19), 14, 2.4, lens=AMBER_LIGHT)
    gun.marker("muzzle", 0, axis, 54)
