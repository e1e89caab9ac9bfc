"""Short cues for the interface and the battle, in the key of the main theme."""
from studio import synth
from studio.registry import sound
from studio.synth import chime, drum, gong, whoosh, woodblock, zither


def cue(seconds, peak, *events):
    """One channel of (start, signal, gain) events in a small room."""
    signal = synth.in_hall(synth.mix(seconds, events), 0.22, 0.5)
    return [synth.levelled(synth.shaped(signal, 0.0005, seconds * 0.3), peak)]


def run(pitches, step, start=0, gain=1):
    return [(start + index * step, zither(pitch, 0.9), gain) for index, pitch in enumerate(pitches)]


@sound("Audio/UI/SFX_Click")
def click():
    return cue(0.08, 0.3, (0, woodblock(21), 1))


@sound("Audio/UI/SFX_Confirm")
def confirm():
    return cue(0.32, 0.34, *run((9, 14), 0.06), (0.06, chime(26, 0.25), 0.15))


@sound("Audio/Battle/SFX_Attack")
def attack():
    return cue(0.18, 0.42, (0, whoosh(2400, 700, 0.08), 0.6), (0.04, drum(150, 0.13), 1), (0.04, woodblock(9), 0.4))


@sound("Audio/Battle/SFX_Spell")
def spell():
    bells = [(0.04 + index * 0.045, chime(pitch, 0.22), 0.4) for index, pitch in enumerate((18, 21, 26))]
    return cue(0.36, 0.34, (0, whoosh(500, 2200, 0.26), 0.6), *bells)


@sound("Audio/Battle/SFX_Critical")
def critical():
    return cue(0.3, 0.56, (0, whoosh(3200, 900, 0.06), 0.7), (0.03, drum(105, 0.24), 1), (0.03, gong(21, 0.26), 0.26))


@sound("Audio/Battle/SFX_Dodge")
def dodge():
    return cue(0.17, 0.28, (0, whoosh(900, 3000, 0.15), 1))


@sound("Audio/Battle/SFX_Defeat")
def defeat():
    return cue(0.4, 0.46, (0, drum(110, 0.2), 0.8), (0.1, drum(73, 0.3), 1), (0, whoosh(900, 200, 0.3), 0.35))


@sound("Audio/Battle/SFX_Ultimate")
def ultimate():
    rising = run((2, 4, 6, 9, 11, 14), 0.03, gain=0.7)
    return cue(
        0.6, 0.55, *rising, (0, whoosh(300, 2400, 0.22), 0.4), (0.19, drum(98, 0.3), 1), (0.19, gong(2, 0.4), 0.4)
    )


@sound("Audio/Battle/SFX_Victory")
def victory():
    return cue(0.9, 0.5, *run((2, 6, 9, 11, 14), 0.065), (0, drum(147, 0.2), 0.4), (0.26, chime(26, 0.6), 0.3))


@sound("Audio/Battle/SFX_Failure")
def failure():
    return cue(0.9, 0.42, *run((6, 2), 0.14), (0.28, zither(-3, 0.6, slide=-2), 1), (0.28, gong(-13, 0.6), 0.2))
