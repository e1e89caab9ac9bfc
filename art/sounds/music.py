"""The main theme: zither and bamboo flute in the pentatonic mode on D, as a seamless loop.

Tunes are in numbered notation. A note is a degree (1 2 3 5 6, or 0 for a rest), then ' for the octave above or ,
for the one below, then ^ to slide up into it, then :beats unless it lasts one.
"""
import random
import re

from studio import synth
from studio.registry import sound

BEAT = 60 / 66
BAR = 4 * BEAT
TAIL = 6
SEMITONES = {"1": 2, "2": 4, "3": 6, "5": 9, "6": 11}
NOTE = re.compile(r"(\d)([',]*)(\^?)(?::([\d.]+))?")

VALLEY = """3:1.5 5:.5 6^ 5 | 3:.5 2:.5 1:.5 2:.5 3^:2 | 2:1.5 3:.5 5 3:.5 2:.5 | 1:.5 2:.5 6, 5,:2 |
            6,:1.5 1:.5 2 3^ | 5:.5 6:.5 5:.5 3:.5 2:2 | 3 2:.5 1:.5 6, 2:.5 6,:.5 | 1:4"""
CLOUDS = """6:2 1':1.5 2':.5 | 3':3 2':.5 1':.5 | 2':1.5 1':.5 6 1':.5 6:.5 | 5:3 0 |
            3 5:.5 6:.5 1':1.5 6:.5 | 2':1.5 3':.5 1' 6 | 5 6:.5 5:.5 3 5:.5 3:.5 | 2:3 0"""
STILLNESS = """0 6 3':2 | 2' 1':.5 6:.5 5:2 | 0 3 6^:2 | 5:.5 3:.5 2 3^:2 |
               0 2 5:1.5 6:.5 | 1' 6:.5 5:.5 6^:2 | 5:1.5 3:.5 2 1:.5 6,:.5 | 2:4"""
HOMEWARD = """3:1.5 5:.5 6 1' | 6:.5 5:.5 3:.5 5:.5 6:2 | 2':1.5 1':.5 6 5:.5 3:.5 | 5:3 0 |
              6:1.5 1':.5 2' 3' | 2':.5 1':.5 6:.5 1':.5 5:2 | 3 5:.5 3:.5 2 3:.5 2:.5 | 1:3 0"""

# Broken chords by root, low to high.
CHORDS = {"1": "1,, 5,, 1, 3, 5,", "2": "2,, 6,, 2, 5, 6,", "5": "5,, 2, 5, 6, 2", "6": "6,, 3, 6, 1 3"}
SPARSE = ((0, 0), (1, 1), (2.5, 2))
FLOWING = ((0, 0), (0.5, 1), (1, 2), (1.5, 3), (2, 4), (3, 3), (3.5, 2))

# Each section is eight bars: the tune, who plays it, the chord roots and their (beat, string) figure.
SECTIONS = (
    (VALLEY, "zither", "16256261", SPARSE),
    (CLOUDS, "flute", "61256215", FLOWING),
    (STILLNESS, "zither", "65612655", SPARSE),
    (HOMEWARD, "flute", "16256521", FLOWING),
)
LENGTH = len(SECTIONS) * 8 * BAR


def notes(tune):
    """Yields (start, pitch, seconds, slides) for each sounding note."""
    start = 0
    for degree, octaves, slide, beats in NOTE.findall(tune):
        seconds = float(beats or 1) * BEAT
        if degree != "0":
            yield start, SEMITONES[degree] + 12 * (octaves.count("'") - octaves.count(",")), seconds, bool(slide)
        start += seconds


def melody(tune, player):
    for start, pitch, seconds, slides in notes(tune):
        if player == "flute":
            yield start, synth.flute(pitch, seconds + 0.1), 0.17
        else:
            yield start, synth.zither(pitch, slide=2 * slides, vibrato=0.22 * (seconds > BEAT)), 0.8


def accompaniment(roots, figure):
    for bar, root in enumerate(roots):
        strings = [pitch for _, pitch, _, _ in notes(CHORDS[root])]
        for beat, string in figure:
            yield bar * BAR + beat * BEAT, synth.zither(strings[string], 3, softness=6), 0.26 if beat else 0.36


def sweep():
    """A run up the strings that leads into the next section."""
    for index, (_, pitch, _, _) in enumerate(notes("5, 6, 1 2 3 5 6 1'")):
        yield 8 * BAR - 0.75 + index * 0.085, synth.zither(pitch), 0.14 + index * 0.02


def performed(events, offset, rng):
    """Moves events to their section, a little uneven in time and weight as a player would be."""
    return [(offset + start + rng.uniform(0, 0.016), note, gain * rng.uniform(0.85, 1)) for start, note, gain in events]


@sound("Audio/BGM_Main", "ogg")
def main_theme():
    rng, lead, backing = random.Random(1), [], []
    for index, (tune, player, roots, figure) in enumerate(SECTIONS):
        offset = index * 8 * BAR
        lead += performed(melody(tune, player), offset, rng)
        backing += performed(accompaniment(roots, figure), offset, rng)
        backing += performed(sweep() if player == "zither" else [(0, synth.chime(26, 4), 0.05)], offset, rng)
    lead, backing = (synth.mix(LENGTH + TAIL, events) for events in (lead, backing))

    def channel(lead_share, spread):
        dry = [lead_share * tune + (1 - lead_share) * chords for tune, chords in zip(lead, backing)]
        return synth.levelled(synth.looped(synth.in_hall(dry, 0.42, spread=spread), LENGTH), 0.6)

    return [channel(0.44, 0), channel(0.58, 23)]
