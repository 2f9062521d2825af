"""Engines, switches, valves and hazards."""

from functools import partial

import numpy as np

from sounds import synth as s
from sounds.body import SURFACES
from sounds.catalogue import add, loop, sound
from sounds.doors import HINGE, clang, rattle

GENERATOR_RATE, CHAINSAW_IDLE = 26, 44  # firings a second


def engine(rate, seconds, exhaust):
    firing = np.exp(-5 * (s.cycles(rate, seconds) % 1)) * (1 + 0.35 * s.wander(seconds, 30))
    body = s.resonate(firing - firing.mean(), exhaust, 3)
    return s.drive(body + 0.7 * firing * s.noise(seconds, 300, 5000), 2.2)


def generator(seconds, *rates):
    return engine(s.curve(seconds, *rates), seconds, (75, 160, 340))


def two_stroke(rate, seconds):
    chain = s.noise(seconds, 2500, 8000) * np.minimum(rate / 260, 0.7)
    rasp = s.drive(s.resonate(s.saw(rate, seconds), (480, 1150, 2300, 3400), 4), 3)
    return s.band(0.5 * engine(rate, seconds, (210, 520)) + rasp + 0.3 * chain, 60, 9000)


def ticking_over(rate, swing, restlessness):
    """A loop that begins between two firings."""
    return np.roll(two_stroke(rate + swing * s.wander(4, restlessness), 4), s.count(0.3 / rate))


@sound("machines/cord_pull", 3)
def cord_pull():
    """A good pull: the cord and a few turns (the `chain` set)."""
    cord = s.resonate(s.pulses(s.curve(0.4, 60, 260, 120), 0.4), (900, 1900, 3200), 6)
    return s.mix(s.shaped(cord, 0, 0.7, 0.5, 0), (0.1, s.shaped(generator(0.8, 15, 19, 10, 5), 0, 1, 0.6, 0.3, 0)))


@sound("machines/generator_prime", peak=-6)
def generator_prime():
    """Taking hold of the cord (`generador` 0)."""
    return s.mix(s.latch(700), (0.15, 0.5 * rattle(partial(s.click, 1200), 6, 0.05)), 0.4 * s.rustle(0.5))


@sound("machines/generator_fail")
def generator_fail():
    """A missed pull coughs out (`generador` 1)."""
    return s.mix(
        0.7 * cord_pull(),
        (0.5, s.shaped(generator(0.9, 9, 5, 2), 0.7, 0.4, 0)),
        (0.75, s.burst(0.3, 70, 1400)),
        (1.2, 0.3 * s.metal(300, 0.3)),
    )


@sound("machines/generator_start")
def generator_start():
    """It catches (`generador` 2)."""
    running = generator(3, 9, 14, 36, 30, GENERATOR_RATE, GENERATOR_RATE)
    return s.mix(0.7 * cord_pull(), (0.25, s.shaped(running, 0, 1, 1, 1, 0.8, 0.5, 0)))


@sound("machines/fuel_pour", peak=-5)
def fuel_pour():
    """Fuel glugs out of a can for 3 s."""
    glugs = [(0.2 + s.vary(0.19 * i, 0.02), s.bubble(190 + 9 * i)) for i in range(15)]
    stream = s.shaped(s.noise(3.2, 700, 4500), 0, 1, 1, 1, 1, 0)
    return s.mix(0.3 * s.metal(330, 0.3), 0.2 * stream, 0.15 * s.scatter(3, 90, partial(s.bubble, 1100)), *glugs)


def lever(frequency):
    return s.reverb(
        s.mix(0.4 * s.creak(0.3, (90, 300), HINGE), (0.28, clang(frequency, 0.4)), (0.26, s.latch(600, 0.03)))
    )


@sound("machines/power_on")
def power_on():
    """Relays close and the mains come up."""
    mains = s.shaped(s.band(s.saw(s.curve(2.6, 20, 46, 50, 50), 2.6), 40, 600), 0, 0.7, 0.6, 0)
    return s.reverb(s.mix(clang(80, 0.7), mains, (0.4, 0.4 * rattle(spark, 3, 0.25))), 1.5, 0.4)


@sound("machines/server_restart", peak=-7)
def server_restart():
    """Typing, then fans and beeps: 3.5 s."""
    fans = s.noise(2.3, 300, 2500) + 0.3 * s.sine(s.curve(2.3, 100, 600, 820), 2.3)
    return s.mix(
        rattle(partial(s.wood, 900, 0.05), 12, 0.11),
        (1.3, s.shaped(fans, 0, 0.3, 0.4, 0)),
        (1.5, 0.3 * s.beep(990, 0.2)),
        (2.8, 0.3 * rattle(partial(s.beep, 1980, 0.06), 2)),
    )


@sound("hazards/spark", 3)
def spark():
    """An arc cracks."""
    arc = s.noise(0.3, 900, 12000) * (s.saw(100, 0.3) > 0.3) * np.abs(s.wander(0.3, 30))
    return s.mix(s.burst(0.03, 1000, 12000), s.shaped(arc, 1.5, 0.6, 0))


@loop("hazards/electric", peak=-5)
def electric():
    """A live cable in water."""
    return s.fold(s.mix(0.35 * s.drive(s.hum(100, 4), 3), s.scatter(4, 12, spark)), 4)


@loop("hazards/fire", peak=-5)
def fire():
    """Roar and crackle."""
    roar = s.noise(5, 40, 420) * (0.7 + 0.3 * s.wander(5, 5))
    return roar + 0.9 * s.grit(5, 22, 700, 7000) + 0.2 * s.grit(5, 300, 2000, 9000)


@loop("hazards/saw", peak=-6)
def floor_saw():
    """A spinning blade."""
    teeth = s.resonate(s.saw(620 + 8 * s.wander(2, 4), 2) + s.noise(2), (1240, 2480, 3720), 12)
    return teeth + 0.6 * s.hum(100, 2) + 0.25 * s.noise(2, 1500, 8000)


@sound("enemy/chainsaw_rev")
def chainsaw_rev():
    """Full throttle, 1.9 s (the cut)."""
    rate = s.curve(1.9, CHAINSAW_IDLE, 165, s.vary(195), 185, s.vary(200), 110, 60, CHAINSAW_IDLE)
    return s.shaped(two_stroke(rate * (1 + 0.02 * s.wander(1.9, 20)), 1.9), 0, *[1] * 10, 0.7, 0.5, 0.3, 0)


@sound("enemy/chainsaw_hit", 3)
def chainsaw_hit():
    """The chain bites flesh."""
    bite = two_stroke(s.curve(0.9, 190, 105, 125, 170) * (1 + 0.1 * s.wander(0.9, 35)), 0.9)
    return s.mix(
        s.shaped(bite, 1, 1, 0.7, 0),
        s.thump(70, 0.25),
        0.8 * SURFACES["water"](),
        s.shaped(s.grit(0.7, 400, 300, 3000), 1, 0),
    )


add("enemy/chainsaw_idle", "Ticking over.", partial(ticking_over, CHAINSAW_IDLE, 5, 5), loop=True, peak=-4)
add("machines/generator_running", "Running.", partial(generator, 3, GENERATOR_RATE, GENERATOR_RATE), loop=True, peak=-6)
add(
    "machines/fuse_insert",
    "A fuse snaps in.",
    lambda: s.mix(0.4 * s.scrape(0.15, (1800, 3500)), (0.14, s.latch(1200, 0.03)), (0.2, 0.25 * spark())),
    peak=-5,
)
add("machines/lever_on", "A lever thrown on.", lambda: s.mix(lever(150), (0.3, 0.5 * spark())))
add("machines/lever_off", "A lever thrown off, or dead.", partial(lever, 115))
add("machines/button", "A big push button.", lambda: s.mix(s.latch(800, 0.02), (0.2, 0.5 * s.click(1100))), peak=-5)
add(
    "machines/alarm",
    "A buzzer: start door, exit, a goal timed out.",
    lambda: s.reverb(rattle(lambda: s.shaped(s.drive(s.hum(233, 0.5), 4), 0, *[1] * 9, 0), 3, 0.75), 1.4, 0.5),
    peak=-7,
)
add(
    "machines/valve_turn",
    "One squeaking turn.",
    lambda: s.mix(s.creak(0.7, (260, 700, 480), HINGE, 40), 0.3 * s.scrape(0.7, (200, 600))),
    3,
    peak=-6,
)
add(
    "machines/valve_shut",
    "The valve seats and the hiss dies.",
    lambda: s.reverb(s.mix(clang(190, 0.7), 0.5 * s.burst(1.4, 1800, 9000))),
)
add(
    "machines/valve_insert",
    "The handle goes on its spindle.",
    lambda: s.mix(0.5 * s.scrape(0.25, (700, 1900)), (0.22, s.metal(390, 0.5))),
    peak=-5,
)
add(
    "machines/server_hum",
    "Fans and discs.",
    lambda: s.noise(4, 150, 1800) + 0.25 * s.hum(120, 4) + 0.06 * s.sine(820, 4) + 0.3 * s.grit(4, 9, 1500, 4000),
    loop=True,
    peak=-12,
)
add(
    "hazards/gas",
    "A leaking pipe.",
    lambda: s.noise(3, 1800, 9000) * (1 + 0.15 * s.wander(3, 9)) + 0.3 * s.noise(3, 200, 900),
    loop=True,
    peak=-7,
)
add(
    "hazards/shock",
    "A player is shocked.",
    lambda: s.mix(s.shaped(s.drive(s.hum(100, 0.6) + s.noise(0.6), 5), 1, 0.8, 0), spark()),
    peak=-5,
)
add(
    "hazards/burn",
    "A player is burnt or scalded.",
    lambda: s.mix(s.whoosh(0.6, 400), 0.6 * s.burst(1, 2500, 10000, 0.1)),
)
