"""Chapter 1: riflemen and grenadiers, and the Dust Marshal. The waves of the first four levels are in tutorial.py."""

from .vocabulary import *

NORMAL = [
    # The first fight's sandbags outlast it: a new player who crouches behind them learns to fight from cover before
    # any cover can be shot away.
    Level("First Contact", 1, "The Shield King holds the border gate. Drive him off it.",
          (head_shots(2), health(30)), rule=Rule.BOSS, time=600, cover_strength=30),
    Level("Fuel Stop", 2, "His rearguard has dug in round the pumps.",
          (head_shots(2), health(40)), rule=Rule.NORMAL, time=240),
    Level("Road Block", 1, "They are back at the gate and there are more of them.",
          (head_shots(3), health(50)), rule=Rule.NORMAL, time=240),
    Level("Under the Cliffs", 2, "Clear the last camp before the Marshal hears of it.",
          (drums(1), health(50)), rule=Rule.NORMAL, time=240),
    Level("The Dust Marshal", 1, "Change cover when you hear his rocket or see his fire.", (head_shots(3), health(40)),
          wave(rifleman(2, 3, 6)),
          wave(rifleman(7, 5), grenadier(4), left=1),
          wave(rifleman(1, 8, 3), left=1),
          wave(cowboy(25), rifleman(4, after=12)),
          wave(rifleman(1, after=8), left=1), time=240),
]

DIFFICULT = [
    Level("Back to the Gate", 1, "The King's veterans have taken the border again.", (head_shots(6), health(50)),
          wave(rifleman(1, 2, 4, 7)),
          wave(gunner(10), rifleman(5, 8), medic(11), left=1),
          wave(sniper(13, 14), stormer(9, 12), left=1),
          wave(grenadier(2, 3), rifleman(6, 7), left=1),
          wave(gunner(9, 12), rocketeer(6), rifleman(1, 4), left=1)),
    Level("Short Fuse", 2, "Saboteurs are going for the pumps. Kill each before his dial runs out.", (drums(3), within(100)),
          wave(rifleman(2, 6, 8), grenadier(4)),
          wave(bomber(24), rifleman(3, 7), gunner(11), left=1),
          wave(rifleman(1, 5, 12), sniper(14), left=1),
          wave(bomber(26), medic(7), rifleman(2, 6), left=1),
          wave(bomber(22), bomber(25, after=7), gunner(9), rifleman(4, 8), left=1)),
    Level("Paymaster", 1, "Two colonels are leaving with the payroll. Neither may cross the road.",
          (head_shots(2, of="sniper"), health(60)),
          wave(bodyguard(1, 3, 6, 8)),
          wave(sniper(13, 12), rifleman(2, 7), left=1),
          wave(fugitive(RIGHTWARDS), bodyguard(5, 4), gunner(10), left=1),
          wave(rifleman(1, 6, 8), sniper(14), grenadier(3), left=1),
          wave(gunner(11), stormer(9, 10), bodyguard(4), medic(12)),
          wave(fugitive(LEFTWARDS), bodyguard(2, 7), rocketeer(9), left=1)),
    Level("Pinned Down", 2, "One wall and no way out. Duck between their bursts.", (combo(12), RIFLE_ONLY),
          wave(stormer(5, 8, 10), rifleman(3)),
          wave(gunner(11), stormer(9, 6), medic(12), left=1),
          wave(rifleman(1, 2, 3, 4), sniper(13), left=1),
          wave(stormer(9, 10, 11, 12), drone(31), left=1),
          wave(gunner(5, 8), rifleman(2, 3, 14), left=1), covers=(2,)),
    Level("High Noon", 1, "The Marshal has brought friends this time.", (rockets(1), health(40)),
          wave(rifleman(2, 3, 13), grenadier(1)),
          wave(gunner(10), rifleman(5, 8), sniper(14), left=1),
          wave(cowboy(25), rifleman(1, 4, after=7)),
          wave(medic(7, after=3), rifleman(13, after=3), left=1),
          wave(grenadier(2, after=5), rifleman(8, after=5)), time=240),
]

CHAPTER = Chapter("Desert Checkpoint", "Desert", NORMAL, DIFFICULT)
