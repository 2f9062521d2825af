"""Room tones, and the noises of an old building."""

from functools import partial

from sounds import synth as s
from sounds.catalogue import add, loop, sound
from sounds.doors import HINGE, PANEL, pound, rattle
from sounds.voices import AH, OH, Throat

LENGTH = 20
ROOM_TONE = partial(loop, peak=-11)


def far(x):
    return s.unit(s.reverb(0.4 * s.band(s.mix(x, (s.duration(x), s.clock(0.1) * 0)), 50, 2400), 2.6, 1.5))


def rumble(high):
    return s.noise(LENGTH, 28, high) * (0.75 + 0.25 * s.wander(LENGTH, 0.4))


def wind(*whistles):
    gusts = [s.resonate(s.noise(LENGTH), [f], 14) * (0.5 + 0.5 * s.wander(LENGTH, 0.45)) ** 2 for f in whistles]
    return s.unit(sum(gusts) + s.noise(LENGTH, 120, 900) * (0.35 + 0.25 * s.wander(LENGTH, 0.35)))


def now_and_then(amount, make):
    return s.fold(s.scatter(LENGTH, amount, make), LENGTH)


@sound("ambience/drip", 3, peak=-10)
def drip():
    """A drop falls."""
    return s.reverb(s.bubble(1150), 1.5, 0.6)


@sound("ambience/creak", 4, peak=-8)
def creak():
    """Timber settles somewhere."""
    return far(s.creak(s.vary(1.3, 0.4), (18, 70, 110, 30), PANEL))


@sound("ambience/pipes", 3, peak=-8)
def pipes():
    """Pipes knock and groan."""
    return far(s.mix(rattle(partial(s.metal, 150, 0.7), 3, 0.4), 0.5 * s.creak(2, (60, 95, 50), HINGE, 60)))


@ROOM_TONE("ambience/basement")
def basement():
    """Deep air, drips and pipes."""
    drone = 0.12 * (s.sine(49, LENGTH) + s.sine(51.5, LENGTH))
    return rumble(170) + drone + 0.3 * now_and_then(13, drip) + 0.25 * now_and_then(2, pipes)


@ROOM_TONE("ambience/ground")
def ground():
    """Empty corridors and old wiring."""
    return rumble(300) + 0.07 * s.hum(100, LENGTH) + 0.3 * wind(220, 311) + 0.2 * now_and_then(2, creak)


@ROOM_TONE("ambience/upper")
def upper():
    """Wind through broken windows."""
    return 0.5 * rumble(200) + wind(392, 554, 830) + 0.25 * now_and_then(3, creak)


@ROOM_TONE("ambience/yard")
def yard():
    """Open wind, leaves and crickets."""
    chirps = s.sine(4300, LENGTH) * s.sine(28, LENGTH).clip(0) * (s.sine(1.6, LENGTH) - 0.3).clip(0)
    leaves = s.noise(LENGTH, 1800, 7000) * (0.12 + 0.1 * s.wander(LENGTH, 0.5))
    return wind(180, 290) + 0.4 * rumble(150) + leaves + 0.05 * chirps * (1 + s.wander(LENGTH, 0.3))


add("ambience/bang", "A door slams far off.", lambda: far(pound()), 2, peak=-7)
add(
    "ambience/wail",
    "A cry far off.",
    lambda: far(Throat(230, 1.1, 0.15).cry(2, (1.4, 2.1, 1.9, 1.2), AH, OH)),
    2,
    peak=-12,
)
add(
    "ambience/thunder",
    "Distant thunder.",
    lambda: far(s.shaped(s.noise(5, 25, 260) * (1 + s.wander(5, 7)), 0, 1, 0.6, 0.5, 0.2, 0.1, 0)),
    peak=-5,
)
add(
    "ambience/lamp",
    "A failing tube light.",
    lambda: s.drive(s.hum(100, 3), 4) * (0.7 + 0.3 * s.wander(3, 8)) + s.grit(3, 6, 2000, 8000),
    loop=True,
    peak=-18,
)
