"""The title screen's prompt. The picture behind it is made by authoring/pictures."""

from svg import AMBER, Sprite, glowing, line, mirrored, text


def start_prompt():
    chevrons = line("M44 22 L54 32 L44 42 M62 22 L72 32 L62 42", AMBER, 4)
    words = text("TAP TO START", 242, 44, 34, AMBER, letter_spacing=5)
    return glowing(words + chevrons + mirrored(chevrons, 240), "#F0683E", 6, 0.5)


def sprites():
    yield Sprite("title/start", 480, 64, start_prompt())
