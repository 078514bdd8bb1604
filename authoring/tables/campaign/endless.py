"""The endless mode's levels, all in the fortress courtyard: (tier, waves). After the last, the last two take turns.

Every fifth has a boss, every third or so belongs to the zombies, and the sentry guns join in on the crowded ones.
"""

from .vocabulary import *


def stage(tier, *waves, turrets=()):
    return tier, Level("An endless level", None, None, (), *waves, turrets=turrets)


STAGES = [
    stage(1, wave(rifleman(2, 3, 6)), wave(rifleman(1, 4, 7), left=1)),
    stage(1, wave(rifleman(5, 8), grenadier(2)), wave(stormer(9, 12), medic(6), left=1)),
    stage(2, wave(shambler(21, 22, 23)), wave(runner(24, 26), shambler(21, 23), left=1)),
    stage(2, wave(sniper(13), rifleman(2, 7)), wave(sniper(14), rifleman(1, 4, 6), left=1)),
    stage(3, wave(rifleman(1, 4, 6)), wave(cowboy(25))),
    stage(3, wave(gunner(10), rifleman(1, 4)), wave(gunner(11), medic(12), rifleman(5, 3), left=1)),
    stage(4, wave(rocketeer(13), rifleman(2, 3, 8)), wave(grenadier(1, 4), rifleman(6, 7), left=1)),
    stage(4, wave(runner(24, 25, 26), shambler(22)), wave(bloater(24, 26), spitter(6), shambler(21, 23), left=1)),
    stage(5, wave(stormer(9, 10, 11, 12)), wave(cannoneer(6), rifleman(1, 3, 13, 14), left=2), turrets=(1,)),
    stage(5, wave(sniper(14), rifleman(2, 5)), wave(phantom(25), rifleman(4, after=8))),
    stage(6, wave(drone(31), gunner(9), rifleman(3, 8)), wave(drone(33), rifleman(1, 6), sniper(14), left=1)),
    stage(6, wave(riot_zombie(22), shambler(21, 23)), wave(runner(24, 25, 26), spitter(5, 8), left=1)),
    stage(7, wave(sniper(13, 14), rifleman(6, 7)), wave(rocketeer(10), grenadier(2), stormer(9, 12), left=1)),
    stage(7, wave(cannoneer(5, 8), rifleman(2, 3)), wave(gunner(10, 11), medic(9), rifleman(1, 4), left=1), turrets=(2,)),
    stage(8, wave(runner(24, 26), shambler(21, 23)), wave(abomination(25), shambler(22, after=10))),
    stage(8, wave(strike_drone(32), rifleman(1, 4, 6)), wave(strike_drone(34), gunner(12), rifleman(2, 5), left=1)),
    stage(9, wave(grenadier(1, 4), rifleman(21, 23)), wave(gunner(6, 7), medic(10), rifleman(13), left=1)),
    stage(9, wave(runner(24, 25, 26), close_runner(21, 23)),
          wave(riot_zombie(21, 23), bloater(24, 26), spitter(7), left=2), turrets=(1,)),
    stage(10, wave(rocketeer(13, 14), stormer(10, 11)), wave(sniper(9, 12), drone(31), rifleman(2, 3), left=1)),
    stage(10, wave(gunner(10), rifleman(1, 4)), wave(king(25), rifleman(5, 8, after=8))),
    stage(11, wave(gunner(9, 12), medic(10), rifleman(2)), wave(cannoneer(7), grenadier(1), rifleman(4, 5, 13), left=1)),
    stage(11, wave(spitter(5, 8), shambler(21, 22, 23)), wave(runner(24, 25, 26, 24, 26), riot_zombie(22), left=2)),
    stage(12, wave(drone(31, 33), strike_drone(32), rifleman(6)), wave(sniper(13, 14), gunner(11), rifleman(1), left=1)),
    stage(12, wave(stormer(9, 10, 11, 12), rocketeer(13)), wave(grenadier(2, 3), gunner(9, 12), medic(10), left=2),
          turrets=(1, 2)),
    stage(13, wave(rifleman(2, 3), cannoneer(8)), wave(cowboy(25), drone(31, after=10), rifleman(1, 4, after=8))),
    stage(13, wave(rifleman(5, 8), runner(24, 26), sniper(14)), wave(riot_zombie(21), gunner(11), bloater(24, 26), left=1)),
    stage(14, wave(sniper(13, 14, 10), rifleman(2, 3)), wave(rocketeer(9, 12), strike_drone(31), rifleman(6, 7), left=1)),
    stage(14, wave(riot_zombie(21, 23), spitter(6), runner(24, 26)),
          wave(close_runner(21, 23), bloater(24, 25, 26), spitter(5, 8), left=2), turrets=(2,)),
    stage(15, wave(gunner(9, 10, 12), drone(32), rifleman(1)), wave(cannoneer(5, 8), grenadier(2, 3), medic(7), left=1)),
    stage(15, wave(sniper(13), gunner(11), rifleman(2, 4)), wave(phantom(25), sniper(14, after=8), rifleman(1, after=8))),
    stage(16, wave(gunner(9, 12), rocketeer(13), sniper(14), rifleman(2, 3)),
          wave(strike_drone(31, 33), grenadier(1, 4), stormer(10, 11), left=3),
          wave(cannoneer(5, 8), gunner(10, 11), medic(9), sniper(13), left=3)),
    stage(16, wave(riot_zombie(21, 23), runner(24, 25, 26), spitter(6)),
          wave(gunner(9, 12), sniper(13, 14), close_runner(21, 23), left=3),
          wave(king(25), rocketeer(13, after=8), rifleman(1, 4, after=8), left=2)),
]
