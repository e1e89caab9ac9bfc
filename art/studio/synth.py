"""Instruments and mixing. A signal is a list of samples; a pitch is a number of semitones above middle C."""
import io
import math
import random
import struct
import wave
from functools import cache
from operator import add

RATE = 22050
TAU = 2 * math.pi
DULLING = 0.12  # The share of each sample that a string blends into the next, which also lengthens it by as much.


def frequency(pitch):
    return 261.626 * 2 ** (pitch / 12)


def times(seconds):
    return (index / RATE for index in range(int(seconds * RATE)))


def shaped(signal, attack, release):
    """The signal with ramps at both ends, so that it neither starts nor stops with a click."""
    rise, fall, last = attack * RATE, release * RATE, len(signal) - 1
    return [sample * min(1, index / rise, (last - index) / fall) for index, sample in enumerate(signal)]


def _string(period, length, softness):
    """A plucked string: a burst circulating in a delay line that loses its highs."""
    rng, near_bridge = random.Random(period), period // 7
    burst = [
        min(i / near_bridge, (period - i) / (period - near_bridge)) + rng.uniform(-0.5, 0.5) for i in range(period)
    ]
    for _ in range(softness):
        burst = [(burst[i - 2] + 2 * burst[i - 1] + burst[i]) / 4 for i in range(period)]
    mean, loss = sum(burst) / period, math.exp(-1.3 * period / RATE)
    signal = [0.0] + [sample - mean for sample in burst]
    while len(signal) < length:
        signal += [loss * (DULLING * a + (1 - DULLING) * b) for a, b in zip(signal[-period - 1 :], signal[-period:])]
    return signal


@cache
def zither(pitch, seconds=2.6, slide=0, vibrato=0.0, softness=2):
    """A plucked note, pressed up from `slide` semitones below; `vibrato` is in semitones."""
    period = round(RATE / frequency(pitch))
    speed = frequency(pitch) * (period + DULLING) / RATE
    string, position, note = _string(period, int(seconds * RATE * 1.1), softness), 0.0, []
    for t in times(seconds):
        index = int(position)
        note.append(string[index] + (string[index + 1] - string[index]) * (position - index))
        bend = vibrato * min(t, 1) * math.sin(TAU * 5 * t) - slide / (1 + (t / 0.16) ** 4)
        position += speed * 2 ** (bend / 12)
    return shaped(note, 0.002, seconds * 0.35)


@cache
def flute(pitch, seconds):
    """A breathy note that scoops into pitch and blooms into vibrato."""
    rng, step, phase, breath, note = random.Random(pitch), TAU * frequency(pitch) / RATE, 0.0, 0.0, []
    for t in times(seconds):
        tremble = min(1, t * t) * math.sin(TAU * 4.8 * t)
        phase += step * (1 + 0.006 * tremble - 0.025 * math.exp(-t * 24))
        breath += 0.06 * (rng.uniform(-1, 1) - breath)
        tone = math.sin(phase) * (1 + 0.5 * breath) + 0.2 * math.sin(2 * phase) + 0.09 * math.sin(3 * phase)
        swell = 0.75 + 0.25 * math.sin(math.pi * t / seconds) + 0.07 * tremble
        note.append((tone + 0.16 * breath) * swell)
    return shaped(note, 0.07, min(0.4, seconds * 0.35))


def struck(hertz, seconds, partials):
    """A ringing body; each partial is (ratio, level, how many times faster than the note it dies)."""
    modes = [(TAU * hertz * ratio, level, 5 * haste / seconds) for ratio, level, haste in partials]
    ring = [
        sum(level * math.sin(rate * t) * math.exp(-decay * t) for rate, level, decay in modes) for t in times(seconds)
    ]
    return shaped(ring, 0.001, seconds * 0.2)


def chime(pitch, seconds):
    return struck(frequency(pitch), seconds, ((1, 1, 1), (2.76, 0.22, 2), (5.4, 0.06, 4)))


def woodblock(pitch):
    return struck(frequency(pitch), 0.07, ((1, 1, 1), (1.58, 0.4, 1.6), (2.9, 0.15, 3)))


def gong(pitch, seconds):
    partials = ((1, 1, 1), (1.51, 0.5, 1), (2.02, 0.5, 1.2), (2.63, 0.35, 1.4), (3.44, 0.25, 1.8), (4.9, 0.12, 2.4))
    return struck(frequency(pitch), seconds, partials)


def drum(hertz, seconds):
    """A skin whose pitch sags as it settles."""
    phases = ((t, TAU * hertz * (t + 0.03 * (1 - math.exp(-t * 40)))) for t in times(seconds))
    skin = [(math.sin(phase) + 0.4 * math.sin(2.3 * phase)) * math.exp(-5 * t / seconds) for t, phase in phases]
    return shaped(skin, 0.001, seconds * 0.2)


def whoosh(start, end, seconds):
    """Air, through a resonance that sweeps from `start` to `end` hertz."""
    rng, low, band, air = random.Random(start), 0.0, 0.0, []
    for t in times(seconds):
        tuning = TAU * start * (end / start) ** (t / seconds) / RATE
        low += tuning * band
        band += tuning * (rng.uniform(-1, 1) - low - 0.4 * band)
        air.append(band * math.sin(math.pi * t / seconds) ** 2)
    return levelled(air, 1)


def mix(seconds, events):
    """Sums (start in seconds, signal, gain) events into a signal `seconds` long."""
    track = [0.0] * int(seconds * RATE)
    for start, signal, gain in events:
        at = int(start * RATE)
        span = slice(at, at + len(signal))
        track[span] = [old + gain * new for old, new in zip(track[span], signal)]
    return track


def _echoes(signal, delay, feedback):
    """A comb filter whose repeats grow duller, worked a delay's length at a time."""
    out, half = [0.0] * (delay + 3), feedback / 2
    for at in range(0, len(signal), delay):
        out += [x + half * (a + b) for x, a, b in zip(signal[at : at + delay], out[-delay - 3 :], out[-delay:])]
    return out[3 : len(signal) + 3]


def _smeared(signal, delay):
    """An all-pass filter, which thickens echoes without colouring them."""
    fed = [0.0] * delay
    for at in range(0, len(signal), delay):
        fed += [x + 0.6 * old for x, old in zip(signal[at : at + delay], fed[-delay:])]
    return [old - 0.6 * new for old, new in zip(fed, fed[delay:])]


def in_hall(signal, wet, seconds=2.4, spread=0):
    """Adds reverberation that dies in `seconds`. Give the two stereo channels different `spread`s."""
    delays = [base + spread for base in (839, 967, 1109, 1279)]
    combs = [_echoes(signal, delay, 0.001 ** (delay / RATE / seconds)) for delay in delays]
    hall = _smeared(_smeared(list(map(sum, zip(*combs))), 277 + spread), 113)
    return [dry + wet / 4 * echo for dry, echo in zip(signal, hall)]


def looped(signal, seconds):
    """Folds whatever rings on past `seconds` back onto the start, so that the end runs into the beginning."""
    body, tail = signal[: int(seconds * RATE)], signal[int(seconds * RATE) :]
    body[: len(tail)] = map(add, body, tail)
    return body


def levelled(signal, peak):
    gain = peak / max(map(abs, signal))
    return [sample * gain for sample in signal]


def wav_file(channels):
    samples = [round(sample * 32767) for frame in zip(*channels) for sample in frame]
    data = io.BytesIO()
    with wave.open(data, "wb") as out:
        out.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        out.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    return data.getvalue()
