"""The tutorial: its steps, the waves of its four levels, and the marks by which those waves start steps.

docs/content/tutorial.md explains the columns, and what keeps a player from getting stuck.
"""

from enemies import enemy_id
from table import write

NEVER = 999

# Start codes that the game sends.
AT_ONCE, AT_COVER, MAP_SHOWN, MAIN_MENU, SHOP_SHOWN, GUN_TAB_SHOWN = 1, 2, 17, 18, 36, 37
WEAPONS_SHOWN, GEAR_SHOWN, PURCHASE_CLOSED, WOUNDED, PARTS_SHOWN = 38, 39, 41, 43, 50
# Start codes that marked enemies send.
SPECIALIST_SEEN, KING_SEEN, FIRST_KILL, CROWD, ARMOUR = range(101, 106)

# Finish codes.
TAPPED, AIMED, KILLED, SHOT_OVER = 1, 6, 7, 23

# Controls, as `button` and the finish code that using it sends.
STORY, PREPARE, START, BACK = (1, 2), (3, 4), (4, 5), (29, 29)
LEVEL_BUTTON = {1: (2, 3), 2: (15, 15), 3: (16, 16), 4: (17, 17)}
BUY_BOOST, BUY_GRENADES, BUY_MEDKITS, BUY_ROCKETS = (9, 11), (39, 42), (40, 43), (41, 44)
SHOP, GUN_TAB, BUY_SNIPER_RIFLE = (26, 30), (30, 31), (31, 32)
WEAPONS, OPEN_PARTS, UPGRADE_PART, GEAR, UPGRADE_GEAR = (25, 35), (28, 36), (45, 50), (27, 37), (34, 39)
AIM_PAD, FIRE, CROUCH, RELOAD, RIGHT, LEFT = (5, AIMED), (6, KILLED), (7, 8), (8, 9), (10, 24), (11, KILLED)
GRENADE, MEDKIT, ROCKET, SWAP, AIRSTRIKE, SPECIAL_AMMO = (13, 26), (22, 27), (23, 28), (24, 34), (47, 52), (48, 53)

# `start_UI`: what appears with the step.
UNLOCK = {AIM_PAD: 1, FIRE: 2, CROUCH: 3, RELOAD: 4, RIGHT: 5, LEFT: 6, GRENADE: 8, MEDKIT: 9, ROCKET: 10,
          AIRSTRIKE: 16, SPECIAL_AMMO: 17, BUY_BOOST: 7, BUY_GRENADES: 12, BUY_MEDKITS: 13, BUY_ROCKETS: 14}
# `unlock_UI`: each includes those before it.
NOTHING, BASICS, COVERS, GRENADES, MEDKITS, EVERYTHING = 0, 1, 3, 5, 9, 12

WARNING_BOARD, COMMAND_BOARD, SMALL_BOARD = 2, 3, 4
GEAR_UPGRADED, GUN_UPGRADED, SNIPER_RIFLE_OWNED = 1, 2, 3  # `skip`
SUBJECTS = {"grenadier": (1, "grenderGuid"), "recruit_grenadier": (1, "grenderGuid"), "sniper": (3, "sniperGuid"), "rocketeer": (5, "rockerGuid")}
SNIPER_RIFLE_PRICE = 30
TAB_CORNER = (72, 12)  # Where the hand leaves the word on a button of the bottom row readable.

COLUMNS = ("ID level level_out guide_order guide_step together conditions_start conditions_finish skip skipNext musicId "
           "god_state start_UI pause masking button finger finger_X finger_Y finger_ctrl dialog dialog_X dialog_Y "
           "guide_word camera camera_object camera_word wpn_ID send_diamond goods_ID BUFF unlock_UI ingore").split()


# ---- Kinds of step

def point(start, control, words, at, hand=(0, 0), **cells):
    """Words at a place on the screen, and a hand on a control. *Starred* words are amber."""
    button, finish = control
    return dict(conditions_start=start, conditions_finish=finish, button=button, start_UI=UNLOCK.get(control, -1),
                finger=1, finger_X=hand[0], finger_Y=hand[1], finger_ctrl=1, dialog=SMALL_BOARD, dialog_X=at[0],
                dialog_Y=at[1], guide_word=coloured(words)) | cells


def lead(start, control, words, at=(0, 0), hand=(48, -12), **cells):
    """Shades all but the control. Only for one that is sure to work."""
    return point(start, control, words, at, hand, masking=1, **cells)


def tip(start, control, words, **cells):
    """In battle: the fight goes on, and the words stay above it until the player has done as they say, or until
    the next step's start code comes."""
    return point(start, control, words, (0, 208), (12, -12), musicId="UI_score", **cells)


def board(start, kind, words, **cells):
    return dict(conditions_start=start, conditions_finish=TAPPED, masking=1, pause=1, dialog=kind,
                guide_word=coloured(words)) | cells


def close_up(kind, caption):
    """Plays when its subject reaches his cover or is hit. It is passed over if he dies first."""
    return dict(conditions_start=SPECIALIST_SEEN, conditions_finish=SHOT_OVER, camera=1, pause=0,
                camera_object=SUBJECTS[kind][0], camera_word=coloured(caption), skipNext=1)


def hold():
    """Waits for the level to be won."""
    return dict(conditions_start=NEVER, conditions_finish=NEVER)


def coloured(words):
    return "".join(f"<color=#FFB02E>{piece}</color>" if i % 2 else piece for i, piece in enumerate(words.split("*")))


# Clear of the levels, the difficulty tabs and the star chest on every chapter's page.
OVER_CHAPTER_NAME = (-120, -256)
# Over the pictures of the shop's middle cards, clear of their names, texts and prices.
OVER_CARD_PICTURES = (0, 80)


def choose_level(level, words, *gifts):
    """The item board writes its prices as it opens, so the step that opens it already names the first free offer."""
    return [lead(MAP_SHOWN, LEVEL_BUTTON[level], words, OVER_CHAPTER_NAME, (16, -20)),
            lead(AT_ONCE, PREPARE, "Tap *PREPARE* to see your supplies.", (-80, -200), (112, -8), BUFF=gifts[0]["BUFF"]),
            *gifts]


def take_free(control, offer, words):
    return lead(AT_ONCE, control, words, (-160, 236), BUFF=offer)


def leave_map(words, **cells):
    return lead(MAP_SHOWN, BACK, words, OVER_CHAPTER_NAME, (8, -12), ingore=1, **cells)


def return_to_story(start, words):
    return [lead(start, BACK, words, (-220, 200), (8, -12)),
            lead(MAIN_MENU, STORY, "On to the next mission!", (-320, 80), (96, -104))]


def in_menus(level, unlocked, steps):
    """A group that comes before that level."""
    return [dict(level_out=level, unlock_UI=unlocked) | step for step in steps]


def in_battle(level, unlocked, steps):
    """A group that begins again if the level is lost or left."""
    return [dict(level=level) | step for step in in_menus(level, unlocked, steps)]


# ---- The steps

GROUPS = [
    in_menus(1, NOTHING, [
        lead(MAIN_MENU, STORY, "The Shield King has taken the border gate. Tap *PLAY* and take it back.", (-320, 80), (96, -104)),
        lead(MAP_SHOWN, LEVEL_BUTTON[1], "Choose your *first mission*.", OVER_CHAPTER_NAME, (16, -20)),
        lead(AT_ONCE, PREPARE, "Each objective earns a star. Tap *PREPARE*.", (-80, -200), (112, -8)),
        lead(AT_ONCE, START, "Your rifle is all you need today. Tap *START*.", (-80, -200), (-112, 0)),
    ]),
    in_battle(1, NOTHING, [
        tip(AT_COVER, AIM_PAD, "*Drag* anywhere to aim. Put the crosshair on the enemy.", finger_ctrl=2, god_state=1),
        tip(AT_ONCE, FIRE, "Hold *FIRE* or *Space* to stand up and shoot. Keep dragging to aim.", god_state=1),
        tip(AT_ONCE, CROUCH, "Good shot! Cover stops bullets until they shoot it away. Tap *CROUCH* or press *C*.", masking=1, pause=1),
    ]),
    in_battle(1, BASICS, [
        close_up("grenadier", "*Grenadier!* Cover will not stop his grenades."),
        tip(AT_ONCE, RIGHT, "Get out of the way! Tap *RIGHT* or press *D* to run to the next cover.", masking=1, pause=1),
        tip(AT_COVER, LEFT, "Tap *LEFT* or press *A* to run back. Move whenever a grenade lands near you."),
    ]),
    in_battle(1, COVERS, [
        board(KING_SEEN, WARNING_BOARD, "The Shield King marks the ground before he strikes. *Change cover* when the mark points at you."),
    ]),

    in_menus(2, COVERS, choose_level(
        2, "The King got away. *Follow him!*",
        take_free(BUY_GRENADES, 2, "Take these *grenades*. The first three are free."),
    )),
    in_battle(2, COVERS + 1, [
        tip(FIRST_KILL, RELOAD, "Reload early: tap *RELOAD* or press *R*."),
        tip(CROWD, GRENADE, "Tap *GRENADE* or press *G*. Aim at the group and tap again to throw."),
    ]),
    in_battle(2, GRENADES, [hold()]),

    in_menus(3, GRENADES, [
        leave_map("Snipers ahead. You need a longer reach. Go *back* to camp.", skip=SNIPER_RIFLE_OWNED),
        lead(MAIN_MENU, SHOP, "Open the *SHOP*.", (160, -120), TAB_CORNER, skip=SNIPER_RIFLE_OWNED),
        lead(SHOP_SHOWN, GUN_TAB, "Open the *GUNS* shelf.", OVER_CARD_PICTURES, TAB_CORNER, skip=SNIPER_RIFLE_OWNED),
        lead(GUN_TAB_SHOWN, BUY_SNIPER_RIFLE, "Buy the *Heron* sniper rifle. Command pays.", (160, OVER_CARD_PICTURES[1]),
             skip=SNIPER_RIFLE_OWNED, send_diamond=SNIPER_RIFLE_PRICE),
        *return_to_story(PURCHASE_CLOSED, "You carry the Heron now. Go *back*."),
    ]),
    in_menus(3, GRENADES, choose_level(
        3, "Try your new rifle *here*.",
        take_free(BUY_BOOST, 4, "A *boost* lasts for one battle. Draw one for free."),
    )),
    in_battle(3, GRENADES, [
        close_up("sniper", "*Sniper!* Crouch when you see his laser."),
        tip(AT_ONCE, SWAP, "Tap *SWAP* or press *Q* for your sniper rifle. Pressing *FIRE* raises its scope."),
        tip(ARMOUR, SPECIAL_AMMO, "Gunners are tough. Hit them harder: tap *SPECIAL AMMO* or press *E*."),
        tip(CROWD, AIRSTRIKE, "Too many of them! Tap *AIRSTRIKE* or press *X*."),
    ]),
    in_battle(3, MEDKITS - 1, [hold()]),

    in_menus(4, MEDKITS, [
        leave_map("You have earned some gold. Go *back* and put it to use.", skip=GUN_UPGRADED),
        lead(MAIN_MENU, WEAPONS, "Open *WEAPONS*.", (-240, -120), TAB_CORNER, skip=GUN_UPGRADED),
        lead(WEAPONS_SHOWN, OPEN_PARTS, "Every gun has seven parts to improve. Tap *UPGRADE*.", (-240, -120), (112, 0), skip=GUN_UPGRADED),
        lead(PARTS_SHOWN, UPGRADE_PART, "A better *barrel* does more damage. Upgrade it.", (-240, -120), skip=GUN_UPGRADED),
        *return_to_story(AT_ONCE, "Come here whenever a mission feels too hard. Now go *back* to camp."),
    ]),
    in_menus(4, MEDKITS, choose_level(
        4, "This one is *well guarded*.",
        take_free(BUY_MEDKITS, 3, "Take these free *medkits*. Each restores half of your health."),
        take_free(BUY_ROCKETS, 1, "And two free *rockets*."),
    )),
    in_battle(4, MEDKITS, [
        close_up("rocketeer", "*Rocketeer!* Change cover when the siren sounds."),
        tip(AT_ONCE, ROCKET, "Answer them in kind: tap *ROCKET* or press *F*. Aim and tap again to launch."),
        tip(WOUNDED, MEDKIT, "You are hurt. Tap *MEDKIT* or press *H*."),
    ]),
    in_battle(4, EVERYTHING, [hold()]),

    in_menus(5, EVERYTHING, [
        leave_map("The Dust Marshal is next. Go *back* and see to your gear first.", skip=GEAR_UPGRADED),
        lead(MAIN_MENU, GEAR, "Open *GEAR*.", (-200, -120), TAB_CORNER, skip=GEAR_UPGRADED),
        lead(GEAR_SHOWN, UPGRADE_GEAR, "Better gear keeps you alive. *Upgrade* this piece.", (-240, -120), skip=GEAR_UPGRADED),
    ]),
    in_menus(5, EVERYTHING, [
        board(AT_ONCE, COMMAND_BOARD, "Your training is over. Here are *20 diamonds* for the road. Now go and stop the Marshal!",
              pause=-1, send_diamond=20, musicId="UI_levelup_hero"),
    ]),
    [hold() | dict(unlock_UI=EVERYTHING)],
]


# ---- The levels

def unit(kind, spawn, places, delay=0, **marks):
    """The places are those of docs/content/arenas.md; the marks are cells of `levelGuide`."""
    if kind in SUBJECTS and marks.pop("subject", False):
        marks |= dict(enemyname=SUBJECTS[kind][1], arrived=SPECIALIST_SEEN, blood1=100, blood1_guide=SPECIALIST_SEEN,
                      guideKilled=1)
    return dict(enemy_ID=enemy_id(kind, 1), spawn_pos=spawn, attack_pos=places, spawn_delay=delay), marks


def present(code):
    """Marks that repeat the code for as long as the unit lives, so a step that is a little late still starts."""
    return dict(blood1=101, blood1_guide=code)


WAVES = {
    1: [
        [unit("recruit", 2, (23,))],
        [unit("recruit", 1, (2, 1)), unit("recruit", 2, (3, 4), 1)],
        [unit("recruit_grenadier", 1, (2, 3), subject=True), unit("recruit", 4, (7, 8), 3)],
        [unit("recruit", 3, (6, 5)), unit("recruit", 2, (3, 4), 1)],
        [unit("first_king", 10, (25,), **present(KING_SEEN))],
    ],
    2: [
        [unit("rifleman", 1, (2, 1), killed=FIRST_KILL), unit("rifleman", 2, (3, 4), 2, killed=FIRST_KILL)],
        [unit("rifleman", 3, (6, 5)), unit("rifleman", 4, (7, 8), 1)],
        [unit("rifleman", 1, (2,), arrived=CROWD) for _ in range(3)],
        [unit("grenadier", 2, (3, 4), arrived=CROWD), unit("rifleman", 3, (6,), 1, arrived=CROWD),
         unit("rifleman", 3, (6,), 1, arrived=CROWD)],
    ],
    3: [
        [unit("rifleman", 1, (2, 1)), unit("rifleman", 2, (3, 4), 1)],
        [unit("sniper", 3, (6,), subject=True), unit("rifleman", 6, (11, 12), 4)],
        [unit("gunner", 4, (7, 3), **present(ARMOUR)), unit("rifleman", 3, (6, 5), 3)],
        [unit("rifleman", spawn, (cover,), arrived=CROWD) for spawn, cover in ((3, 5), (3, 6), (4, 7), (4, 8), (5, 10))],
    ],
    4: [
        [unit("rifleman", 1, (2, 1)), unit("rifleman", 2, (3, 4)), unit("rifleman", 3, (6, 5), 2)],
        [unit("rocketeer", 4, (7,), subject=True), unit("rifleman", 4, (7,), 1), unit("rifleman", 4, (7,), 1)],
        [unit("gunner", 3, (6, 2), fire=1), unit("rifleman", 2, (4, 3), 1), unit("medic", 5, (10, 9), 2)],
        [unit("grenadier", 1, (1, 2)), unit("rifleman", 2, (3, 4), fire=1), unit("rifleman", 4, (8, 7), 2),
         unit("sniper", 6, (11,), 3)],
    ],
}

WAVE_KEYS = ("ID enemy_ID pm_ID wave enemy_number spawn_pos attack_pos spawn_delay pm_spawn pm_delay pm_move "
             "kidnap_ID").split()
MARK_KEYS = "ID enemyname arrived killed fire blood1 blood1_guide guideKilled".split()


def write_steps():
    steps = [dict(guide_order=order, guide_step=place) | step
             for order, group in enumerate(GROUPS, 1) for place, step in enumerate(group, 1)]
    write("guide", "Tutorial steps; the last one never finishes and unlocks every control",
          (dict(ID=number) | step for number, step in enumerate(steps, 1)), COLUMNS)


def write_levels():
    marked = []
    for level, waves in WAVES.items():
        rows = []
        for wave, units in enumerate(waves, 1):
            for cells, marks in units:
                rows.append(dict(ID=len(rows) + 1, wave=wave, enemy_number=0) | cells)
                if marks:
                    marked.append(dict(ID=f"{level}_{len(rows)}") | marks)
        write(f"level_{level}", f"The waves of level {level}", rows, WAVE_KEYS)
    write("levelGuide", "Tutorial marks of enemies: level number _ wave row", marked, MARK_KEYS)


def main():
    write_steps()
    write_levels()
