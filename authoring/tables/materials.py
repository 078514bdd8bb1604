"""The upgrade materials, and the `cost` lists that ask for them."""

from table import numbered, write

# Each kind comes in three grades; ids run from 301, kind by kind.
KINDS = {
    "steel": ("Steel", "Bar stock for barrels and gun bodies."),
    "spring": ("Spring", "Keeps magazines feeding and stocks steady."),
    "gear": ("Gear", "Drives triggers and grips."),
    "lens": ("Lens", "Ground glass for sights and goggles."),
    "powder": ("Powder", "Propellant for proving upgraded guns."),
    "circuit": ("Circuit", "Electronics for advanced equipment."),
    "fabric": ("Fabric", "Tough cloth for suits and boots and gloves."),
    "plate": ("Plate", "Layered armour for vests."),
}
GRADES = ("Plain", "Fine", "Elite")
MAX_LEVEL = 40
FIRST_LEVEL_WITH_MATERIALS = 5


def material_id(kind, grade):
    return 301 + 3 * list(KINDS).index(kind) + grade - 1


def needs(main, extra, level):
    """The materials for leaving `level`: the main kind, and at every fifth level the extra kind too."""
    if level < FIRST_LEVEL_WITH_MATERIALS or level >= MAX_LEVEL:
        return []
    grade, first_level = (1, FIRST_LEVEL_WITH_MATERIALS) if level < 16 else (2, 16) if level < 28 else (3, 28)
    wanted = [(material_id(main, grade), 1 + (level - first_level) // 6)]
    return wanted + [(material_id(extra, grade), 1)] * (level % 5 == 0)


# Gun parts 1 to 7, then equipment 201 to 205.
USES = {
    1: ("steel", "powder"), 2: ("spring", "powder"), 3: ("steel", "powder"), 4: ("spring", "powder"),
    5: ("lens", "powder"), 6: ("gear", "powder"), 7: ("gear", "powder"),
    201: ("lens", "circuit"), 202: ("plate", "circuit"), 203: ("fabric", "circuit"), 204: ("fabric", "circuit"),
    205: ("plate", "circuit"),
}


def cost_id(user, level):
    return user * 100 + level


def main():
    rows = []
    for user, (main_kind, extra) in USES.items():
        for level in range(1, MAX_LEVEL + 1):
            wanted = needs(main_kind, extra, level)
            rows.append({"cost_ID": cost_id(user, level), "cost_type": len(wanted),
                         **numbered(("obj_ID_{}", "obj_nub_{}"), wanted, 2, (-1, 0))})
    write("cost", "Materials of part and equipment upgrades", rows)
