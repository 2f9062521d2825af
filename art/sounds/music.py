"""Themes, stingers and interface sounds. Notes are MIDI numbers; the key is D minor."""

from functools import partial

import numpy as np

from sounds import synth as s
from sounds.catalogue import add, loop, sound


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def bell(note, seconds=2.5):
    partials = ((1, 1), (2.003, 0.35), (3.01, 0.14), (5.4, 0.05))
    return s.mix(
        *[
            level * s.sine(hertz(note) * ratio, seconds / ratio) * s.decay(seconds / ratio, 0.003)
            for ratio, level in partials
        ]
    )


def strings(notes, seconds, brightness=1500):
    players = [s.saw(hertz(note) * (1 + 0.007 * s.wander(seconds, 5)), seconds) for note in notes for _ in range(3)]
    return s.unit(s.band(sum(players), 35, brightness))


def swell(notes, seconds, brightness=900):
    return s.shaped(strings(notes, seconds, brightness), 0, 0.8, 1, 0.7, 0)


def stab(notes, seconds, brightness=3500):
    return strings(notes, seconds, brightness) * s.decay(seconds, 0.008)


def drum(frequency, seconds=0.6):
    return s.drive(s.mix(s.thump(frequency, seconds), 0.5 * s.burst(seconds / 3, 100, 2200)), 1.6)


def arpeggio(notes, gap, seconds):
    return s.mix(*[(gap * i, bell(note, seconds)) for i, note in enumerate(notes)])


def hall(x, seconds, wet, loop_length=None):
    """Stereo, from a different room response for each ear."""
    ears = [s.reverb(x, seconds, wet) for _ in range(2)]
    return np.stack([s.fold(ear, loop_length) if loop_length else ear for ear in ears], axis=1)


@loop("music/menu", peak=-6)
def menu():
    """A music box over slow strings, 32 s."""
    chords = ((38, 50, 53, 57), (34, 50, 53, 58), (31, 50, 55, 58), (33, 49, 52, 57))
    tunes = ((74, 77, 81, 80, 81, 77), (74, 77, 82, 81, 77, 74), (79, 82, 86, 85, 82, 79), (76, 79, 77, 76, 73, 69))
    layers = []
    for bar, (chord, tune) in enumerate(zip(chords, tunes)):
        layers += [(8 * bar, 0.8 * swell(chord, 11, 650)), (8 * bar, 0.25 * drum(40, 2))]
        layers += [(8 * bar + at, 0.25 * bell(note, 4)) for at, note in zip((1, 2, 3, 4.5, 5, 6.5), tune)]
    return hall(s.mix(*layers), 4, 0.8, 32)


@loop("music/chase")
def chase():
    """Drums and sawing strings at 150 beats a minute, 25.6 s."""
    tick, bars = 0.2, 16
    riff = (38, 38, 39, 38, 38, 44, 38, 39)
    layers = []
    for bar in range(bars):
        start, lift = bar * 8 * tick, (0, 0, 1, 3)[bar // 4]
        layers += [
            (start + i * tick, 0.9 * stab((note + lift, note + lift + 12), 0.55, 1700)) for i, note in enumerate(riff)
        ]
        layers += [(start + i * tick, 0.6 * drum(50)) for i in (0, 3, 6)]
        layers += [(start + i * tick, 0.18 * s.metal(410, 0.35)) for i in (2, 6)]
        if bar % 2 == 0:
            shriek = swell((74 + lift, 75 + lift, 80 + lift), 3.6, 5000) * (0.7 + 0.3 * s.sine(10, 3.6))
            layers.append((start, (0.5 if bar >= 4 else 0.2) * shriek))
        if bar % 4 == 3:
            layers += [(start + (4 + i / 2) * tick, 0.35 * drum(110 - 6 * i, 0.3)) for i in range(8)]
    return hall(s.drive(s.mix(*layers), 1.4), 1.4, 0.35, bars * 8 * tick)


@sound("music/chase_start")
def chase_start():
    """The shock of being seen."""
    return hall(s.mix(drum(42, 1.6), 1.5 * stab((38, 62, 63, 68, 81, 82, 87), 3, 6000), 0.3 * s.metal(190, 2)), 2, 0.5)


@sound("music/escape", peak=-5)
def escape():
    """Out at last: the minor key turns major, 13 s."""
    return hall(
        s.mix(
            swell((34, 53, 58, 62), 5),
            (3, swell((36, 55, 60, 64), 5, 1400)),
            (6, swell((38, 57, 62, 66, 69), 7, 2000)),
            (6.5, 0.3 * arpeggio((74, 78, 81, 86), 0.5, 4)),
        ),
        3,
        0.6,
    )


add(
    "music/stinger",
    "A fright.",
    lambda: hall(s.mix(drum(45, 1.2), stab(s.random.randint(72, 92, 6), 2.5, 7000)), 2, 0.6),
    2,
)
add(
    "music/dread",
    "A slow swell: the enemy wakes, a chase ends.",
    lambda: hall(s.mix(swell((26, 38, 39, 44), 6), (1, 0.2 * swell((86, 87), 4, 6000))), 3, 0.6),
    peak=-6,
)
add(
    "music/death",
    "A player dies.",
    lambda: hall(s.mix(drum(36, 2.5), stab((26, 38, 41, 44), 5, 900), 0.4 * bell(50, 5)), 3, 0.6),
)
add("ui/click", "A button.", lambda: s.mix(s.wood(620, 0.06), 0.3 * s.click()), peak=-10)
add("ui/back", "Back, or close.", partial(s.wood, 380, 0.09), peak=-10)
add("ui/select", "A slot, a toggle, a tick of the clock.", partial(s.click, 1800), peak=-15)
add("ui/confirm", "Start, or save.", lambda: s.reverb(s.mix(drum(60), 0.5 * bell(62, 1.4)), 1.2, 0.4), peak=-7)
add(
    "ui/mission_complete",
    "A mission is done.",
    lambda: s.reverb(arpeggio((62, 65, 69, 74), 0.13, 2), 1.6, 0.5),
    peak=-8,
)
