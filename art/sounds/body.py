"""Steps, movement and handling things."""

from functools import partial

from sounds import synth as s
from sounds.catalogue import add, loop, sound

SURFACES = {
    "concrete": lambda: s.mix(s.burst(0.09, 180, 2600), 0.3 * s.grit(0.14, 700, 1500, 7000) * s.decay(0.14)),
    "wood": lambda: s.mix(s.wood(135, 0.2), 0.08 * s.creak(0.2, (60, 130), (500, 900))),
    "metal": lambda: s.mix(0.7 * s.metal(190, 0.4), 0.6 * s.burst(0.07, 200, 3000)),
    "dirt": lambda: s.mix(s.grit(0.3, 1800, 500, 6000) * s.decay(0.3, 0.025), 0.4 * s.burst(0.15, 90, 700)),
    "water": lambda: s.splash(0.45),
}


def step(surface):
    heel_and_toe = s.mix(surface(), 0.5 * s.thump(s.vary(75), 0.1), (s.vary(0.07, 0.25), 0.45 * surface()))
    return s.reverb(heel_and_toe, 0.4, 0.15)


def heavy_step(surface):
    buckle = 0.07 * s.scatter(0.15, 4, lambda: s.metal(2100, 0.12))
    return s.reverb(s.drive(s.mix(step(surface), 1.4 * s.thump(s.vary(55), 0.35), buckle), 1.8), 0.9, 0.3)


for _name, _surface in SURFACES.items():
    add(f"steps/{_name}", f"A player's step on {_name}.", partial(step, _surface), 4, peak=-6)
    add(f"enemy/step_{_name}", f"The enemy's step on {_name}.", partial(heavy_step, _surface), 4)


@sound("player/land", 2)
def land():
    """Landing on both feet."""
    return s.mix(step(SURFACES["concrete"]), (0.03, s.thump(62, 0.25)), 0.3 * s.rustle(0.35))


@sound("player/fall")
def fall():
    """A hard landing, or a body going down."""
    return s.reverb(s.mix(land(), 1.3 * s.thump(48, 0.45), (0.2, 0.6 * land())))


@sound("player/climb", 2)
def climb():
    """Hands on an edge and a heave: climb, vault."""
    return s.mix(
        s.wood(170), (0.1, 0.7 * s.wood(190)), (0.15, 0.5 * s.rustle(0.8)), (0.5, 0.4 * s.scrape(0.4, (300, 900, 2000)))
    )


@loop("player/push")
def push():
    """A cabinet dragged over the floor."""
    judder = s.resonate(s.pulses(31 + 9 * s.wander(3, 3), 3), (95, 210, 430), 9)
    return s.friction(3, (120, 310, 740)) + 0.5 * judder


@sound("player/heal", peak=-6)
def heal():
    """A pack torn open, a spray, a bandage."""
    return s.mix(
        s.shaped(s.grit(0.3, 900, 900, 7000), 0.2, 1, 0),
        (0.4, s.shaped(s.noise(0.5, 3500, 11000), 0, 0.6, 0.5, 0.4, 0)),
        (0.8, 0.6 * s.rustle(0.6)),
    )


@sound("player/rope_strain", 2, peak=-6)
def rope_strain():
    """Pulling at the ropes."""
    return s.mix(s.creak(0.55, (35, 90, 50), (420, 950, 1900), 9), 0.4 * s.rustle(0.6))


@sound("player/rope_break")
def rope_break():
    """The ropes give."""
    return s.mix(
        0.5 * rope_strain(), (0.35, s.burst(0.1, 400, 7000)), (0.35, s.thump(120, 0.15)), (0.5, 0.4 * s.rustle(0.5))
    )


@sound("items/pickup", 3, peak=-6)
def pickup():
    """Taking an item."""
    return s.mix(0.5 * s.wood(480, 0.07), 0.8 * s.rustle(0.3), (0.14, 0.3 * s.click(1500)))


@sound("items/paper", 2, peak=-7)
def paper():
    """A note unfolded or put away."""
    return s.mix(0.6 * s.rustle(0.5, 1500, 9000), s.shaped(s.grit(0.45, 130, 900, 9000), 0.3, 1, 0.4, 0))


def shatter():
    shards = s.scatter(0.55, 40, lambda: s.glass(3600, 0.16))
    return s.mix(s.burst(0.22, 1500, 13000), 0.6 * s.glass(1300), 0.5 * s.shaped(shards, 1, 0.5, 0.1))


def stone():
    return s.mix(
        s.burst(0.12, 250, 4500),
        0.6 * s.wood(520, 0.07),
        (0.03, 0.35 * s.shaped(s.grit(0.4, 160, 1200, 7000), 1, 0.3, 0)),
    )


@sound("items/brick_hit")
def brick_hit():
    """A thrown brick lands."""
    return s.reverb(s.mix(stone(), s.thump(105, 0.16), (0.17, 0.45 * stone()), (0.27, 0.2 * stone())))


@sound("camera/on", peak=-7)
def camera_on():
    """Raising the camera."""
    return s.mix(
        0.5 * s.rustle(0.3),
        (0.15, s.latch(1700)),
        (0.3, 0.2 * s.shaped(s.hum(310, 0.35), 0, 1, 1, 0)),
        (0.6, 0.25 * s.beep(2100, 0.07)),
    )


@sound("camera/night_vision_on", peak=-9)
def night_vision_on():
    """A click and the rising whine of the tube."""
    return s.mix(s.click(), 0.35 * s.shaped(s.sine(s.curve(1, 900, 4200, 6200, 7000), 1), 0, 1, 0.6, 0.2, 0))


@sound("camera/battery_swap", peak=-6)
def battery_swap():
    """The flap, one cell out, one in, the flap."""
    return s.mix(
        s.latch(1500),
        (0.3, 0.4 * s.scrape(0.22, (1400, 3000))),
        (0.8, 0.4 * s.scrape(0.18, (1200, 2600))),
        (0.98, s.click(1100)),
        (1.3, s.latch(1300)),
    )


add(
    "player/slide",
    "Sliding along the floor.",
    lambda: s.mix(s.shaped(s.friction(1, (350, 1100, 2600)), 0, 1, 0.8, 0.5, 0.2, 0), 0.5 * s.rustle(0.6)),
)
add("player/crouch", "Clothes: crouch, stand, ledge.", partial(s.rustle, 0.4, 300, 3000), 3, peak=-12)
add("player/push_grab", "Taking hold of a cabinet.", lambda: s.mix(s.wood(120), (0.07, s.wood(140))), peak=-6)
add("player/push_release", "Letting it go.", lambda: s.mix(0.5 * s.rustle(0.3), (0.1, s.wood(85, 0.35))), peak=-6)
add(
    "player/chair",
    "The chair rocks.",
    lambda: s.mix(0.6 * s.creak(0.4, (50, 160), (380, 760, 1500)), (0.3, s.wood(150)), (0.42, 0.6 * s.wood(170))),
    3,
    peak=-6,
)
add(
    "items/drop",
    "An item hits the floor.",
    lambda: s.mix(s.wood(240, 0.12), (0.12, 0.4 * s.wood(300, 0.1))),
    3,
    peak=-6,
)
add(
    "items/drop_metal",
    "A weapon or a tool hits the floor.",
    lambda: s.mix(s.metal(480, 0.35), s.thump(110, 0.1), (0.14, 0.5 * s.metal(620, 0.4))),
    2,
)
add("items/throw", "A throw's swish.", partial(s.whoosh, 0.35, 900), 3, peak=-7)
add("items/bottle_break", "A thrown bottle breaks.", lambda: s.reverb(shatter(), 0.8))
add(
    "camera/off",
    "Putting the camera away.",
    lambda: s.mix(0.25 * s.beep(1400, 0.08), (0.1, s.latch(1300)), (0.15, 0.5 * s.rustle(0.35))),
    peak=-7,
)
add(
    "camera/night_vision_off",
    "The whine falls.",
    lambda: s.mix(s.click(1700), 0.3 * s.shaped(s.sine(s.curve(0.35, 5000, 1500, 500), 0.35), 1, 0)),
    peak=-9,
)
add("camera/battery_low", "Two warning beeps.", lambda: s.mix(s.beep(2400, 0.07), (0.14, s.beep(2400, 0.07))), peak=-15)
