"""White 64x64 glyphs for tinting. Whatever is drawn in black is cut out."""

from svg import *

SHIELD = "M32 5 L55 13 V31 Q55 50 32 60 Q9 50 9 31 V13Z"
HEART = "M32 57 C10 41 5 32 5 23 C5 8 26 4 32 19 C38 4 59 8 59 23 C59 32 54 41 32 57Z"
BOLT = "M38 4 L12 36 H28 L24 60 L52 26 H35Z"
FLAME = "M33 4 C36 18 52 24 52 40 C52 53 42 60 32 60 C20 60 12 52 12 41 C12 33 17 28 21 23 C22 29 24 31 27 32 C25 21 27 11 33 4Z"
DROP = "M32 5 C40 20 51 29 51 41 A19 19 0 0 1 13 41 C13 29 24 20 32 5Z"
CROSS = "M24 8 H40 V24 H56 V40 H40 V56 H24 V40 H8 V24 H24Z"
TICK = "M11 34 L26 48 L53 17"


def at(drawing, x, y, scale=1, turn=0):
    """Places a 64-unit drawing by its centre."""
    return place(drawing, x, y, scale, turn, (32, 32))


def inverted(drawing):
    return drawing.replace(WHITE, "@").replace(BLACK, WHITE).replace("@", BLACK)


def cartridge():
    return path("M32 3 Q39 11 39 22 H25 Q25 11 32 3Z M25 25 H39 L41 30 V54 H23 V30Z") + rect(22, 56.5, 20, 4.5, r=1)


def reticle(radius=21, reach=12):
    return ring(32, 32, radius, width=4.5) + around(line(f"M32 4 V{4 + reach}", width=4.5), 4)


def skull():
    head = path(
        "M32 5 C17 5 9 15 9 28 C9 36 12 40 18 44 V54 Q18 58 22 58 H42 Q46 58 46 54 V44 C52 40 55 36 55 28 C55 15 47 5 32 5Z"
    )
    socket = path("M15 26 L29 31 Q28 39 21 38 Q14 36 15 26Z", BLACK) + line("M27.5 51 V59", BLACK, 2.5)
    return head + symmetric(socket) + path("M32 38 L36 46 H28Z", BLACK)


def bust():
    return circle(32, 20, 12) + path("M9 58 Q9 36 32 36 Q55 36 55 58Z")


def circular_arrow():
    return line("M53 36 A21.5 21.5 0 1 1 46 16", width=6.5) + path("M57 6 V27 H36Z")


def chevrons():
    return line("M30 13 L12 32 L30 51 M52 13 L34 32 L52 51", width=8)


def magazine():
    body = path("M20 9 H42 Q42 34 52 50 L32 60 Q20 40 20 9Z") + rect(23, 2, 17, 5, r=2.5)
    return body + line("M27 17 Q28 36 36 50 M35 17 Q36 33 43 46", BLACK, 2.5)


def rocket():
    head = path("M32 -4 L41 14 V22 L36 30 H28 L23 22 V14Z") + line("M22 16 H42", BLACK, 2)
    return at(head + rect(28.5, 32, 7, 28) + symmetric(path("M27 47 L19 56 V66 L27 60Z")), 32, 32, 1, 45)


def grenade():
    body = ellipse(29, 40, 17, 20) + line("M10 33 H48 M10 46 H48 M24 20 Q19 40 24 60 M34 20 Q39 40 34 60", BLACK, 2.4)
    return body + rect(22, 8, 14, 10, r=2) + line("M34 10 Q51 12 53 40", width=4.5) + ring(15, 13, 6, width=2.6)


def plane():
    return symmetric(path("M32.3 2 L28 12 L27 24 L5 40 V46 L27 41 L28 50 L19 57 V61 L32.3 58Z"))


def axe():
    head = path("M26 9 H36 Q46 8 51 1 Q62 19 51 37 Q46 27 36 26 H26Z") + rect(18, 12, 9, 11, r=2)
    return at(head + rect(27, 4, 7, 60, r=3), 29, 33, 0.92, 28)


def rifle(kind):
    """A gun's outline, 128 by 48."""
    grip = "M36 26 H45 L41 42 H33Z"
    if kind == "carbine":
        body = "M4 16 H26 V14 H66 V15 H100 V18 H122 V23 H100 V27 H28 L22 25 L8 33 H4Z M56 26 H66 Q66 36 71 43 L62 46 Q56 38 56 26Z"
        return (
            path(body) + path(grip) + path("M36 15 V8 H54 V15Z M94 16 L97 7 H100 V16Z") + line("M74 21 H94", BLACK, 2)
        )
    if kind == "sniper":
        body = "M2 20 H24 L28 22 L32 19 H86 V21 H116 V19 H126 V26 H116 V24 H86 V29 H26 L8 36 H2Z M54 28 H65 V36 H54Z"
        scope = "M32 7 H40 L43 9 H58 L63 5 H73 V17 H63 L58 14 V20 H54 V14 H47 V20 H43 V14 L40 16 H32Z"
        return path(body) + path(grip) + path(scope) + line("M82 28 L90 43", width=2.5)
    body = "M3 15 H24 V11 H70 V14 H104 V17 H124 V23 H104 V26 H70 V29 H24 V26 L8 32 H3Z"
    holes = "".join(circle(x, 20, 2.2, BLACK) for x in range(77, 102, 7))
    return (
        path(body)
        + path(grip)
        + holes
        + rect(51, 30.5, 22, 15, r=2)
        + line("M58 11 L62 4 H76 M100 26 L94 43 M100 26 L108 43", width=2.8)
    )


MENU = {
    "back": line("M30 12 L10 32 L30 52 M12 32 H55", width=8),
    "close": line("M14 14 L50 50 M50 14 L14 50", width=8),
    "settings": path(cog(32, 32, 28, 20.5)) + circle(32, 32, 9.5, BLACK),
    "help": circle(32, 32, 28) + line("M22 24 C22 11 43 11 42 24 C41 31 32 30 32 38", BLACK) + circle(32, 48, 4, BLACK),
    "info": circle(32, 32, 28) + line("M32 29 V48", BLACK, 7) + circle(32, 17, 4.5, BLACK),
    "plus": line("M32 11 V53 M11 32 H53", width=10),
    "minus": line("M11 32 H53", width=10),
    "check": line(TICK, width=9),
    "lock": line("M20 30 V19 A12 12 0 0 1 44 19 V30")
    + rect(11, 27, 42, 32, r=5)
    + circle(32, 40, 5, BLACK)
    + line("M32 42 V50", BLACK, 4),
    "play": path("M17 9 L54 32 L17 55Z", stroke=WHITE, width=4),
    "pause": symmetric(rect(14, 10, 13, 44, r=3)),
    "home": path("M32 5 L61 32 H53 V58 H39 V39 H25 V58 H11 V32 H3Z"),
    "retry": circular_arrow(),
    "next": mirrored(chevrons()),
    "shop": line("M4 9 H12 L21 44 H51", width=5)
    + path("M14 16 H60 L54 37 H19Z")
    + circle(24, 54, 5)
    + circle(48, 54, 5),
    "weapon": place(rifle("carbine"), 32, 32, 0.6, -35, (63, 25)),
    "bag": line("M24 12 V6 H40 V12", width=4)
    + rect(13, 11, 38, 48, r=9)
    + symmetric(rect(4, 32, 7, 22, r=3))
    + line("M12 28 Q32 35 52 28", BLACK, 2.5)
    + rect(21, 40, 22, 13, None, 2, stroke=BLACK, width=2.5)
    + rect(29, 26, 6, 10, BLACK, 2),
    "mission": rect(10, 9, 44, 51, r=5)
    + rect(21, 3, 22, 12, r=4, stroke=BLACK, width=3)
    + line("M17 28 l3 3 l6 -7 M32 28 H46 M17 45 l3 3 l6 -7 M32 45 H46", BLACK, 3.5),
    "role": path(
        "M16 22 Q16 4 32 4 Q48 4 48 22 L51 25 H13Z M20 28 H44 Q43 41 32 41 Q21 41 20 28Z M6 60 Q6 45 22 42 L32 50 L42 42 Q58 45 58 60Z"
    ),
    "equipment": path("M15 5 H24 Q32 18 40 5 H49 Q48 22 56 26 V58 H8 V26 Q16 22 15 5Z")
    + "".join(rect(x, 37, 9, 14, BLACK, 1.5) for x in (15, 27.5, 40))
    + line("M22 27 H42", BLACK, 3),
    "ranking": path("M17 6 H47 V24 Q47 38 35 41 V50 H45 V59 H19 V50 H29 V41 Q17 38 17 24Z")
    + symmetric(line("M17 13 H7 Q6 30 20 32", width=4))
    + path(star(32, 21, 9), BLACK),
    "activity": path("M6 23 H22 L48 7 V53 L22 39 H6Z M13 42 H23 L27 58 H18Z") + line("M55 23 Q61 30 55 37", width=4),
    "calendar": rect(6, 10, 52, 48, r=5)
    + rect(11, 24, 42, 29, BLACK, 1)
    + symmetric(rect(16, 3, 8, 14, r=4, stroke=BLACK))
    + line("M22 39 L29 46 L42 31", width=5),
    "clock": ring(32, 32, 25, width=5.5) + line("M32 17 V33 L43 40", width=5.5),
    "gift": rect(6, 20, 52, 12, r=2)
    + rect(10, 35, 44, 24, r=2)
    + rect(29, 20, 6, 40, BLACK)
    + symmetric(line("M31 18 C24 0 9 8 18 17", width=4)),
    "vip": path("M4 17 L19 30 L32 8 L45 30 L60 17 L53 47 H11Z") + rect(11, 50, 42, 7, r=2),
    "story": line("M13 6 V59", width=5)
    + path("M18 8 Q28 3 38 9 T58 10 V37 Q48 42 38 36 T18 35Z")
    + path(star(37, 22, 8), BLACK),
    "endless": line("M32 32 C22 14 6 19 6 32 S22 50 32 32 S58 19 58 32 S42 50 32 32Z", width=6.5),
    "zombie": line(
        "M25 46 L12 34 L9 25 M26 34 L20 19 L22 10 M33 32 L32 14 L36 6 M39 34 L44 18 L49 13 M41 40 L52 31 L57 32",
        width=5.5,
    )
    + path("M22 31 H44 L42 46 L39 54 H25 L23 45Z M8 61 Q32 48 56 61Z"),
    "music": path("M22 11 L54 4 V16 L22 23Z")
    + line("M24 14 V49 M52 8 V43", width=4.5)
    + ellipse(16, 50, 10, 8)
    + ellipse(44, 44, 10, 8),
    "sound": path("M5 23 H16 L32 9 V55 L16 41 H5Z") + line("M40 23 Q47 32 40 41 M48 14 Q63 32 48 50", width=4.5),
    "aim": reticle() + circle(32, 32, 5),
    "key": ring(20, 44, 11, width=7) + line("M29 35 L54 10 M50 14 L58 22 M41 23 L47 29"),
    "dice": rect(7, 7, 50, 50, r=10) + around(circle(20, 20, 4.6, BLACK), 4) + circle(32, 32, 4.6, BLACK),
    "edit": turned(path("M25 10 H39 V50 L32 65 L25 50Z") + rect(25, -2, 14, 9, r=3), 45),
    "upgrade": path("M32 4 L57 31 H42 V43 H22 V31 H7Z") + rect(22, 46, 20, 6) + rect(22, 55, 20, 5),
    "video": rect(4, 11, 56, 42, r=6)
    + path("M26 21 L44 32 L26 43Z", BLACK)
    + "".join(symmetric(rect(8, y, 5, 6, BLACK, 1)) for y in (17, 29, 41)),
    "star": path(star(32, 34, 29), stroke=WHITE),
    "power": path(BOLT, stroke=WHITE),
    "search": ring(27, 27, 18) + line("M42 42 L56 56", width=9),
    "sell": path("M7 7 H32 L59 34 L34 59 L7 32Z", stroke=WHITE) + circle(19, 19, 5, BLACK),
    "map": path("M5 13 L21 7 V51 L5 57Z M24 7 L40 13 V57 L24 51Z M43 13 L59 7 V51 L43 57Z"),
    "warning": path("M32 8 L59 55 H5Z", stroke=WHITE, width=5) + line("M32 23 V39", BLACK) + circle(32, 49, 3.6, BLACK),
    "wifi": line("M6 24 Q32 2 58 24 M16 36 Q32 22 48 36", width=6.5) + circle(32, 49, 7),
    "shield": path(SHIELD) + path("M32 12 L49 18 V31 Q49 45 32 53Z", BLACK),
    "heart": path(HEART),
    "skull": skull(),
}

STATS = {
    "fire_power": path(FLAME) + at(path(DROP, BLACK), 32, 46, 0.38),
    "penetrate": path("M28 5 H38 V21 L28 24Z M28 59 H38 V43 L28 40Z")
    + line("M5 32 H48")
    + path("M45 20 L62 32 L45 44Z"),
    "crit": path(star(32, 32, 30, 0.52, 8)) + line("M32 21 V33", BLACK, 5) + circle(32, 41, 3, BLACK),
    "fire_rate": "".join(
        at(cartridge(), x, y, 0.55, 90) + line(f"M{x - 23} {y} h-9", width=3) for x, y in ((38, 14), (45, 32), (38, 50))
    ),
    "magazine": at(magazine(), 29, 32),
    "reload": line("M57 35 A25 25 0 1 1 49 14", width=5) + path("M59 5 V23 H41Z") + at(cartridge(), 32, 32, 0.52),
    "accuracy": ring(32, 32, 26, width=4.5) + ring(32, 32, 15.5, width=4.5) + circle(32, 32, 6.5),
    "recoil": line("M5 32 H12 L19 13 L28 51 L37 19 L45 42 L50 32 H59", width=5),
}

RULES = {
    "mode_normal": reticle(23, 8) + at(skull(), 32, 32, 0.5),
    "mode_bust": circle(42, 10, 7)
    + line("M36 21 L28 37 L40 45 L37 58 M28 37 L22 48 H9 M16 27 L24 19 L36 21 L43 31 H54", width=6.5),
    "mode_rescue": at(bust(), 26, 32, 0.95) + circle(48, 46, 16, BLACK) + at(path(CROSS), 48, 46, 0.5),
    "mode_dark_kill": path("M2 32 Q32 -2 62 32 Q32 66 2 32Z") + circle(32, 32, 13, BLACK) + circle(32, 32, 6.5),
    "mode_guard": path(SHIELD) + at(inverted(bust()), 32, 29, 0.52),
    "mode_boss": symmetric(path("M15 26 Q0 20 5 2 Q10 14 22 14Z")) + at(skull(), 32, 36, 0.88),
}

CONTROLS = {
    "fire": at(cartridge(), 32, 32, 1.08, 45),
    "special": at(cartridge(), 22, 32, 0.95) + at(path(BOLT), 47, 30, 0.66),
    "swap": around(line("M9 20 H46", width=7) + path("M42 6 L60 20 L42 34Z"), 2),
    "crouch": circle(34, 14, 7.5) + line("M29 27 L22 42 L39 41 V57 M22 42 L22 56 H9 M29 27 L39 32 L53 26", width=7),
    "stand": circle(30, 9, 7) + line("M29 21 V38 L20 59 M29 38 L38 47 V59 M29 22 L39 28 L53 21", width=7),
    "left": chevrons(),
    "right": mirrored(chevrons()),
    "rocket": rocket(),
    "grenade": grenade(),
    "medkit": line("M23 16 V9 H41 V16", width=4.5) + rect(5, 16, 54, 41, r=6) + at(path(CROSS, BLACK), 32, 36.5, 0.56),
    "airstrike": plane(),
    "scope": ring(32, 32, 26, width=5) + around(line("M32 6 V24", width=3), 4) + circle(32, 32, 2.5),
    "axe": axe(),
    "headshot": at(bust(), 32, 39, 0.8) + ring(32, 28, 20, BLACK, 8) + at(reticle(24, 10), 32, 28, 0.85),
}

GLYPHS = {**MENU, **STATS, **RULES, **CONTROLS}


def glyph(name, x=32, y=32, size=64, paint=WHITE):
    """A glyph centred on (x, y), for use inside other sprites."""
    return at(stencil(GLYPHS[name], paint), x, y, size / 64)


def sprites():
    for name in GLYPHS:
        yield Sprite(f"icon/{name}", 64, 64, glyph(name))
    for kind in ("carbine", "sniper", "autocannon"):
        yield Sprite(f"icon/gun_{kind}", 128, 48, stencil(rifle(kind), w=128, h=48))
