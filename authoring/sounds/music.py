"""The score, in D minor: one theme, played broadly in the menu and driven hard in battle."""
import numpy as np

from instruments import bass, crash, hat, horn, kick, pluck, snare, strings, tom
from synth import RATE, bell, fade, highpass, room

Dm, Bb, F, C, Gm, A = (50, 53, 57), (46, 50, 53), (53, 57, 60), (48, 52, 55), (43, 46, 50), (45, 49, 52)
VERSE = (Dm, Bb, F, C, Dm, Bb, Gm, A)
BRIDGE = (Gm, Dm, Bb, F, Gm, Dm, Bb, A)

# (note, beats); eight bars each
THEME = ((62, 1.5), (69, 0.5), (69, 2), (70, 1), (69, 0.5), (67, 0.5), (65, 2), (65, 1.5), (67, 0.5), (69, 1), (72, 1),
         (67, 4), (62, 1.5), (69, 0.5), (69, 1), (74, 1), (74, 1.5), (72, 0.5), (70, 2), (70, 1), (69, 1), (67, 1.5),
         (65, 0.5), (64, 4))
ANSWER = ((74, 3), (70, 1), (69, 3), (65, 1), (70, 1.5), (72, 0.5), (74, 1), (77, 1), (72, 4), (74, 1.5), (76, 0.5),
          (77, 1), (79, 1), (77, 1.5), (76, 0.5), (74, 2), (74, 1), (72, 1), (70, 2), (69, 2), (73, 2))
TAIL_SECONDS = 4


class Score:
    """Places notes by bar and beat on two channels."""

    def __init__(self, tempo, bars):
        self.beat = 60 / tempo
        self.length = round(bars * 4 * self.beat * RATE)
        self.dry = np.zeros((self.length + TAIL_SECONDS * RATE, 2))
        self.hall = np.zeros_like(self.dry)

    def add(self, bar, beat, sound, level, pan=0.0, hall=0.3):
        start = round((bar * 4 + beat) * self.beat * RATE)
        stereo = np.outer(sound * level, np.sqrt([1 - pan, 1 + pan]))[:len(self.dry) - start]
        self.dry[start:][:len(stereo)] += stereo
        self.hall[start:][:len(stereo)] += stereo * hall

    def melody(self, bar, notes, instrument, level, shift=0):
        beat = 0
        for note, beats in notes:
            self.add(bar, beat, instrument(note + shift, beats * self.beat * 0.94), level, hall=0.55)
            beat += beats

    def chord(self, bar, notes, level, beats=4, instrument=strings):
        for note, pan in zip(notes, (-0.6, 0.1, 0.6)):
            self.add(bar, 0, instrument(note + 12, beats * self.beat), level, pan, hall=0.6)

    def drums(self, bar, pattern, drum, level, pan=0.0):
        """Sixteen steps: X is a hard stroke and x a soft one."""
        for step, stroke in enumerate(pattern):
            if stroke != ".":
                self.add(bar, step / 4, drum(), level * (1 if stroke == "X" else 0.45), pan, hall=0.15)

    def arpeggio(self, bar, notes, order, level):
        gap = 4 / len(order)
        for step, index in enumerate(order):
            note = notes[index % 3] + 12 * (1 + index // 3)
            self.add(bar, step * gap, pluck(note, gap * self.beat), level, 0.45 if step % 2 else -0.45)

    def render(self, loop):
        echo = [room(channel, 2.2, 1)[:len(channel)] - channel for channel in self.hall.T]
        sound = highpass(self.dry + np.column_stack(echo), 30)
        if loop:  # What rings on past the end belongs at the start.
            sound[:len(sound) - self.length] += sound[self.length:]
            # The encoder blurs a file's edges, so the seam is pinched to silence under the first beat.
            sound = fade(sound[:self.length], 0.002, 0.002)
        return sound


def root(chord):
    return 33 + (chord[0] - 33) % 12


def menu():
    score = Score(92, 24)
    for bar, chord in enumerate(VERSE + VERSE + BRIDGE):
        score.chord(bar, chord, 0.17)
        score.arpeggio(bar, chord, (0, 2, 3, 2, 4, 2, 3, 2), 0.16)
        for beat, beats in ((0, 1.4), (1.5, 0.9), (2.5, 1.4)):
            score.add(bar, beat, bass(root(chord), beats * score.beat), 0.22, hall=0)
        score.drums(bar, "X.....x...X.....", tom, 0.3)
        if bar >= 8:
            score.drums(bar, "....X..x.x..Xxxx" if bar % 4 == 3 else "....X..x....X...", snare, 0.16, 0.2)
            score.drums(bar, "x.X.x.X.x.X.x.X.", hat, 0.06, -0.4)
    score.melody(0, THEME, lambda note, _: bell(note, 0.45), 0.11, 12)
    score.melody(8, THEME, horn, 0.42)
    score.melody(16, ANSWER, horn, 0.38)
    for bar in (8, 16):
        score.add(bar, 0, crash(), 0.09)
    return score.render(loop=True)


def battle():
    score = Score(138, 32)
    for bar, chord in enumerate((Dm, Dm, Bb, C, Dm, Dm, Gm, A) + VERSE + BRIDGE + VERSE):
        for step, octave in enumerate((0, 0, 12, 0, 0, 12, 0, 7)):
            score.add(bar, step / 2, bass(root(chord) + octave, 0.42 * score.beat), 0.27, hall=0)
        score.arpeggio(bar, chord, (0, 0, 3, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 3, 2, 1), 0.17)
        sparse = 16 <= bar < 20
        score.drums(bar, "X.......X......." if sparse else "X..x..X.X..x..x.", kick, 0.38)
        score.drums(bar, "....X...x.xxXxXX" if bar % 4 == 3 else "....X.......X...", snare, 0.12 if sparse else 0.3, 0.1)
        score.drums(bar, "x.Xxx.Xxx.Xxx.Xx", hat, 0.08, -0.4)
        if bar >= 8:
            score.chord(bar, chord, 0.13)
        elif bar % 2 == 0:
            score.chord(bar, chord, 0.2, 0.7, horn)
        if bar % 8 == 0:
            score.add(bar, 0, crash(), 0.14, 0.3)
    score.melody(8, THEME, horn, 0.36)
    score.melody(16, ANSWER, horn, 0.34)
    score.melody(24, THEME, horn, 0.28, 12)
    score.melody(24, THEME, horn, 0.26)
    return score.render(loop=True)


def victory():
    score = Score(132, 2)
    score.melody(0, ((62, 0.5), (62, 0.25), (62, 0.25), (65, 1), (67, 0.5), (69, 0.5), (72, 1), (74, 4)), horn, 0.5)
    score.chord(0, Bb, 0.25, 2, horn)
    score.chord(0.5, C, 0.25, 2, horn)
    score.chord(1, (50, 54, 57), 0.3, 4, horn)
    score.drums(0, "X.xxX...X.X.xxxx", snare, 0.25)
    for sound, level in ((crash(), 0.2), (tom(), 0.5), (bass(38, 1.8), 0.3)):
        score.add(1, 0, sound, level)
    return score.render(loop=False)


def defeat():
    score = Score(104, 2)
    score.melody(0, ((69, 1), (67, 1), (65, 1), (64, 1), (62, 3)), horn, 0.4, -12)
    for bar, chord, beats in ((0, Gm, 2), (0.5, A, 2), (1, Dm, 3)):
        score.chord(bar, chord, 0.25, beats)
        score.add(bar, 0, tom(), 0.45)
    return score.render(loop=False)


LOOPS = ("BG_out_music", "BG_in_music")


def sounds():
    return {"BG_out_music": menu, "BG_in_music": battle, "BG_sucess": victory, "BG_fail": defeat}
