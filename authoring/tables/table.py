"""Writes a table in the game's format: a heading, the key line, then one line per row."""

from pathlib import Path

HERE = Path(__file__).resolve().parent
TABLES = HERE.parents[1] / "assets" / "tables"

# The kinds of reward, and the ids that pick their icons.
DIAMOND, GOLD, GUN, ITEM, ENERGY, VIP = range(1, 7)
ENERGY_ID, DIAMOND_ID, GOLD_ID = 7777, 8888, 9999


def diamonds(count):
    return DIAMOND, DIAMOND_ID, count


def gold(count):
    return GOLD, GOLD_ID, count


def energy(count):
    return ENERGY, ENERGY_ID, count


def gun(gun_id):
    return GUN, gun_id, 1


def item(item_id, count):
    return ITEM, item_id, count


def numbered(columns, entries, slots, empty):
    """Spreads tuples over numbered columns: ("id_{}", "count_{}") gives id_1, count_1, id_2..."""
    assert len(entries) <= slots
    padded = list(entries) + [empty] * (slots - len(entries))
    return {column.format(k): value for k, entry in enumerate(padded, 1) for column, value in zip(columns, entry)}


def cell(value):
    if isinstance(value, (list, tuple)):
        return "|".join(cell(piece) for piece in value) or "-1"
    if isinstance(value, float):
        return f"{round(value, 4) + 0.0:g}"
    text = str(value)
    assert "," not in text, f"a comma needs quotes, and they would show on screen: {text}"
    return text


def hand_written_rows(name):
    path = HERE / "rows" / f"{name}.csv"
    if not path.exists():
        return []
    keys, *lines = [line.split(",") for line in path.read_text().splitlines()[1:] if line]
    return [dict(zip(keys, line, strict=True)) for line in lines]


def write(name, heading, rows, keys=None, absent=-1):
    """Writes dictionaries as rows, followed by those of rows/NAME.csv. A cell that a row lacks gets `absent`."""
    rows = list(rows) + hand_written_rows(name)
    keys = keys or list(dict.fromkeys(key for row in rows for key in row))
    lines = [f"{heading} (made by authoring/tables)", ",".join(keys)]
    lines += [",".join(cell(row.get(key, absent)) for key in keys) for row in rows]
    (TABLES / f"{name}.csv").write_text("\n".join(lines) + "\n")
