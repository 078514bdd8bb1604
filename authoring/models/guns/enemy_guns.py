"""Guns that are only seen from afar: unbevelled, a little chunky, and under 250 triangles."""

from guns.fittings import *

SIDES = 6


def handle(gun, colour=POLYMER):
    gun.slab([(-1, 5), (4, 5), (0.6, -7), (-4.4, -6)], 3.4, colour)


def stock(gun, colour):
    gun.slab([(-5, 10.5), (-5, 4.5), (-26, -2.5), (-26, 10)], 4.4, colour)


def pipe(gun, z, radius=1.4):
    gun.tube(z, radius, GUNMETAL, BORE, sides=SIDES)
    gun.marker("muzzle", 0, BORE, z[1])


def rifle(gun):
    gun.box((-6, 22), (4, 12), 5, POLYMER)
    stock(gun, WOOD)
    handle(gun)
    gun.slab([(10, 4), (17, 4), (18, -3), (22, -10), (15, -13), (11, -5)], 3.2, GUNMETAL)
    gun.box((22, 40), (4, 11), 5.6, WOOD)
    gun.slab([(46, 8), (50, 8), (49.5, 15), (48, 15)], 1.6, POLYMER)
    pipe(gun, (40, 58))


def pistol(gun):
    gun.box((-4, 18), (5, 9.6), 3.6, STEEL)
    gun.box((0, 15), (2.6, 5), 3.2, POLYMER)
    gun.box((15.5, 17), (9.6, 10.6), 0.8, POLYMER)
    handle(gun)
    pipe(gun, (17, 20), 1)


def sniper(gun):
    gun.slab([(-6, 4), (40, 4), (48, 7), (48, 10), (-6, 10.5)], 5, OLIVE)
    stock(gun, OLIVE)
    handle(gun)
    gun.box((11, 19), (-3, 4), 3, POLYMER)
    gun.box((5, 15), (10, 13), 2, POLYMER)
    gun.lathe([(-4, 2), (16, 1.8), (26, 3.2)], POLYMER, 14.6, sides=SIDES)
    gun.tube((26, 26.4), 2.7, RED_LIGHT, 14.6, sides=SIDES)
    gun.box((76, 84), (6, 10), 4.4, POLYMER)
    pipe(gun, (48, 85))


def machine_gun(gun):
    gun.box((-7, 28), (3, 13.6), 7, POLYMER)
    stock(gun, POLYMER)
    handle(gun)
    gun.box((11, 24), (-11, 3), 11, OLIVE)
    gun.tube((28, 56), 3.8, POLYMER, BORE, sides=SIDES)
    gun.slab([(24, 13), (27, 19), (40, 19), (40, 17), (28.5, 17), (27, 13)], 2, WOOD)
    for x in (-2.5, 2.5):
        gun.slab([(51, 6), (53, 6), (64, -8), (62, -8)], 1.2, GUNMETAL, x)
    pipe(gun, (56, 72), 1.7)


def shotgun(gun):
    gun.box((-6, 18), (4, 11), 5, GUNMETAL)
    stock(gun, WOOD)
    handle(gun, WOOD)
    gun.tube((18, 48), 1.5, POLYMER, 4.8, sides=SIDES)
    gun.box((22, 38), (2, 7), 6, WOOD)
    pipe(gun, (18, 53), 1.8)


def launcher(gun):
    gun.lathe([(-44, 6.5), (-34, 4), (40, 4)], OLIVE, 13, sides=SIDES)
    gun.lathe([(40, 2.5), (48, 6.4), (54, 6.4), (70, 0.5)], CRIMSON, 13, sides=SIDES)
    gun.box((-3, 32), (4, 10), 4, POLYMER)
    handle(gun)
    gun.box((26, 30), (-5, 4), 3.2, POLYMER)
    gun.box((8, 16), (16, 22), 3, POLYMER, x=-3)
    gun.marker("muzzle", 0, 13, 60)


def boss_cannon(gun):
    gun.slab([(-16, 3), (24, 1), (24, 16), (-6, 16), (-16, 12)], 10, CRIMSON)
    handle(gun)
    gun.box((9, 23), (-12, 2), 13, POLYMER)
    gun.tube((24, 38), 7, POLYMER, BORE, sides=SIDES)
    for x, y in ((0, 3), (-2.6, -1.5), (2.6, -1.5)):
        gun.tube((38, 78), 1.8, STEEL, BORE + y, x, 5)
    gun.tube((66, 71), 5.8, GOLD, BORE, sides=SIDES)
    gun.vents(-2, 3, 7, (8, 12), 10, AMBER_LIGHT)
    gun.marker("muzzle", 0, BORE, 78)


def boss_revolver(gun):
    gun.slab([(-3, 3), (13, 2), (13, 11.4), (0, 11.4)], 3.2, GOLD)
    gun.tube((3, 11), 3.6, GUNMETAL, 6.6, sides=SIDES)
    gun.box((13, 31), (5, 10.6), 2.6, STEEL)
    gun.slab([(-1, 10), (1, 11), (-3.5, 14)], 1, GUNMETAL)
    gun.slab([(27, 10.6), (31, 10.6), (30.5, 12.6)], 0.8, GOLD)
    handle(gun, IVORY)
    pipe(gun, (13, 33), 1.7)


ENEMY_GUNS = {f"enemy_{design.__name__}": design for design in (rifle, pistol, sniper, machine_gun, shotgun, launcher)}
ENEMY_GUNS.update(boss_cannon=boss_cannon, boss_revolver=boss_revolver)
