"""Guns, the pipe, and what they hit."""

from functools import partial

from sounds import synth as s
from sounds.body import shatter, stone
from sounds.catalogue import add, sound


def shot(weight, seconds):
    blast = s.mix(s.burst(0.04, 900, 13000), s.burst(seconds, 120, 3800), 0.9 * s.thump(s.vary(weight), seconds))
    return s.band(s.reverb(s.drive(blast, 5), seconds * 4, 0.35), 30, 10000)


def rack(frequency, gap):
    slide = partial(s.scrape, 0.1, (frequency, frequency * 2.4))
    return s.mix(
        0.5 * slide(),
        (0.07, 0.8 * s.latch(frequency * 1.2, 0.015)),
        (gap, 0.5 * slide()),
        (gap + 0.07, s.latch(frequency, 0.02)),
    )


def bounces(strike):
    """Starts late, by the time a case takes to fall."""
    return s.mix(*[(0.35 + s.vary(at), strike() * 0.6**i) for i, at in enumerate((0, 0.14, 0.24, 0.3))])


@sound("weapons/pistol_reload", peak=-5)
def pistol_reload():
    """Magazine out, in at 0.9 s, slide at 1.3 s."""
    return s.mix(
        0.7 * s.click(1600),
        (0.05, 0.4 * s.scrape(0.2, (1300, 2900))),
        (0.3, 0.2 * s.rustle(0.5)),
        (0.9, s.latch(900, 0.04)),
        (1.3, rack(1400, 0.16)),
    )


IMPACTS = {
    "concrete": stone,
    "brick": lambda: s.mix(stone(), 0.5 * s.burst(0.3, 300, 2500)),
    "wood": lambda: s.mix(s.wood(230, 0.18), 0.5 * s.shaped(s.grit(0.2, 300, 800, 6000), 1, 0)),
    "metal": partial(s.metal, 620, 0.55),
    "glass": shatter,
    "water": partial(s.splash, 0.5),
    "plants": lambda: s.mix(s.rustle(0.3, 1200, 8000), 0.5 * s.burst(0.1, 150, 900)),
    "body": lambda: s.mix(s.thump(s.vary(85), 0.18), s.burst(0.12, 200, 1800), 0.25 * s.splash(0.2)),
}
for _name, _impact in IMPACTS.items():
    add(f"impacts/{_name}", f"A bullet or a blow on {_name}.", _impact, 3, peak=-4)

add("weapons/pistol_fire", "A pistol shot.", partial(shot, 115, 0.22), 3)
add("weapons/shotgun_fire", "A shotgun blast.", partial(shot, 62, 0.48), 3)
add("weapons/dry_fire", "The hammer falls on nothing.", partial(s.latch, 1900, 0.02), peak=-8)
add("weapons/shotgun_pump", "Back and forth; ends a reload.", partial(rack, 750, 0.2))
add(
    "weapons/shotgun_reload_start",
    "The gun is turned over.",
    lambda: s.mix(0.6 * s.rustle(0.35), (0.2, s.click(900))),
    peak=-8,
)
add(
    "weapons/shotgun_shell",
    "One shell goes in.",
    lambda: s.mix(0.4 * s.scrape(0.12, (800, 1900)), (0.1, s.latch(850, 0.03))),
    peak=-6,
)
add("weapons/equip", "Drawn.", lambda: s.mix(0.7 * s.rustle(0.35), (0.22, s.latch(1200, 0.05))), 2, peak=-7)
add("weapons/holster", "Put away.", lambda: s.mix(0.4 * s.click(1000), s.rustle(0.4, 300, 3000)), 2, peak=-9)
add("weapons/aim", "Raised to the eye.", lambda: s.mix(s.rustle(0.22), (0.1, 0.3 * s.click(1500))), 2, peak=-13)
add("weapons/swing", "The pipe's swish.", partial(s.whoosh, 0.38, 650), 3, peak=-5)
add("weapons/pistol_case", "Brass on the floor.", lambda: bounces(partial(s.metal, 3700, 0.18)), 3, peak=-12)
add("weapons/shotgun_case", "A plastic hull on the floor.", lambda: bounces(partial(s.wood, 850, 0.07)), 3, peak=-12)
