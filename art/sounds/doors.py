"""Doors, drawers, lockers and their locks."""

from functools import partial

from sounds import synth as s
from sounds.catalogue import add, loop, sound

PANEL = (330, 720, 1250, 2300)
HINGE = (640, 1330, 2150, 3300)


def rattle(strike, times=3, gap=0.12):
    return s.mix(*[(s.vary(gap * i, 0.12), s.vary(0.8, 0.25) * strike()) for i in range(times)])


def clang(frequency, seconds):
    return s.mix(s.metal(frequency, seconds), 0.6 * s.metal(frequency * 2.3, seconds / 2), s.thump(70, 0.25))


@sound("doors/wood_open", 2, peak=-5)
def wood_open():
    """The handle, then the hinges."""
    return s.reverb(s.mix(s.latch(1100), (0.12, 0.6 * s.creak(0.95, (30, 120, 260, 170), PANEL))))


@sound("doors/wood_close", 2)
def wood_close():
    """Shuts 0.45 s in."""
    return s.reverb(
        s.mix(0.25 * s.creak(0.45, (200, 70), PANEL), (0.45, s.wood(85, 0.35)), (0.43, 0.5 * s.latch(1100)))
    )


@sound("doors/metal_open", 2, peak=-5)
def metal_open():
    """A bolt and a squeal: steel doors, cell doors."""
    return s.reverb(
        s.mix(s.latch(650, 0.09), 0.4 * s.metal(170), (0.15, 0.6 * s.creak(1.1, (150, 520, 640, 380), HINGE, 45))), 1
    )


@sound("doors/metal_close", 2)
def metal_close():
    """Shuts 0.45 s in."""
    return s.reverb(s.mix(0.3 * s.creak(0.45, (520, 250), HINGE, 45), (0.45, clang(105, 1))), 1.1, 0.3)


@sound("doors/pound", 3)
def pound():
    """The enemy beats on a door."""
    return s.reverb(s.mix(s.wood(75, 0.4), s.thump(55, 0.3), 0.25 * rattle(partial(s.click, 900), 3, 0.05)), 1, 0.3)


@sound("doors/kicked")
def kicked():
    """A door is kicked in."""
    splinters = s.shaped(s.grit(0.45, 350, 500, 6000), 1, 0.3, 0)
    return s.mix(s.drive(pound(), 3), 0.8 * splinters, (0.3, 0.6 * s.wood(95, 0.4)))


@sound("doors/gate")
def gate():
    """A heavy gate swings for 2.5 s."""
    return s.reverb(
        s.mix(clang(130, 0.8), (0.2, s.creak(2.3, (40, 210, 330, 150, 60), HINGE, 50)), (2.4, 0.7 * clang(95, 1))), 1.4
    )


@sound("doors/shutter")
def shutter():
    """A roller shutter runs for 3 s."""
    slats = rattle(partial(s.metal, 240, 0.25), 36, 0.08)
    return s.reverb(s.mix(0.4 * slats, 0.6 * s.scrape(3, (140, 420, 1100)), (3, clang(90, 0.9))), 1)


def drawer(knock):
    return s.mix(0.3 * s.click(900), 0.6 * s.scrape(0.4, (260, 640, 1500)), (0.38, knock * s.wood(170, 0.16)))


@sound("doors/locker_open")
def locker_open():
    """A thin steel door opens."""
    return s.mix(s.latch(900), 0.4 * s.metal(260, 0.4), (0.1, 0.4 * s.creak(0.45, (380, 760), HINGE, 40)))


@sound("doors/locker_close")
def locker_close():
    """It is shut."""
    return s.reverb(s.mix(clang(175, 0.5), 0.5 * s.latch(900, 0.04)))


@sound("locks/key_turn", peak=-5)
def key_turn():
    """A key goes in and turns."""
    pins = rattle(partial(s.click, 3000), 5, 0.04)
    return s.mix(0.3 * pins, 0.3 * s.scrape(0.25, (2500, 4800)), (0.5, s.latch(850, 0.13)))


def granted():
    return s.mix(s.beep(1320, 0.1), (0.12, s.beep(1760, 0.22)))


@sound("locks/keycard", peak=-6)
def keycard():
    """A swipe, two beeps and the bolt."""
    return s.mix(0.5 * s.scrape(0.25, (1800, 3800)), (0.35, 0.4 * granted()), (0.75, s.latch(700)))


@sound("locks/safe_open")
def safe_open():
    """The bolts draw back."""
    return s.reverb(s.mix(s.latch(600, 0.1), (0.2, 0.4 * s.scrape(0.35, (300, 900))), (0.5, clang(120, 0.5))))


@loop("locks/safe_turn", peak=-10)
def safe_turn():
    """The dial ticks round; also good played once."""
    return s.fold(s.mix(*[(0.02 + 0.1 * i, s.click(2800)) for i in range(4)]), 0.4)


add(
    "doors/wood_locked",
    "The handle is tried.",
    lambda: s.reverb(rattle(lambda: s.mix(s.latch(1000, 0.03), 0.7 * s.wood(120)))),
    2,
    peak=-5,
)
add(
    "doors/metal_locked",
    "The steel door is tried.",
    lambda: s.reverb(rattle(lambda: s.mix(s.latch(700, 0.03), 0.6 * s.metal(160)))),
    2,
    peak=-5,
)
add("doors/drawer_open", "A drawer slides out.", partial(drawer, 0.4), 2, peak=-7)
add("doors/drawer_close", "A drawer slides in.", partial(drawer, 1), 2, peak=-6)
add(
    "doors/locker_enter",
    "Open, step in, shut: 1.5 s.",
    lambda: s.mix(locker_open(), (0.4, 0.5 * s.rustle(0.7)), (1.2, 0.6 * locker_close())),
    peak=-6,
)
add(
    "doors/locker_exit",
    "Open, step out, shut: 1.3 s.",
    lambda: s.mix(locker_open(), (0.3, 0.5 * s.rustle(0.6)), (1, 0.5 * locker_close())),
    peak=-6,
)
add(
    "doors/locker_torn",
    "The enemy tears a locker open.",
    lambda: s.reverb(s.mix(s.drive(clang(140, 0.7), 2), locker_open(), (0.25, 0.6 * clang(200, 0.8))), 1),
)
add(
    "locks/unlock",
    "A lock springs: lockpick won, a door released.",
    lambda: s.mix(s.latch(800, 0.1), (0.1, 0.4 * s.metal(520, 0.3))),
)
add("locks/pick_turn", "The cylinder turns.", partial(s.scrape, 0.5, (900, 2100, 4200)), peak=-9)
add("locks/pick_jam", "The pick scrapes outside the spot.", lambda: rattle(partial(s.click, 3200), 6, 0.05), peak=-8)
add(
    "locks/pick_break",
    "The pick snaps.",
    lambda: s.mix(s.click(2600), 0.6 * s.metal(3300, 0.3), (0.3, 0.25 * s.metal(4100, 0.2))),
    peak=-5,
)
add("locks/safe_click", "A tumbler falls.", partial(s.latch, 750, 0.025))
add("locks/safe_reset", "The tumblers fall back.", lambda: rattle(partial(s.latch, 560, 0.02), 4, 0.07), peak=-6)
add("locks/keypad_key", "A key is pressed.", lambda: s.mix(0.5 * s.click(), s.beep(1480, 0.08)), peak=-12)
add("locks/granted", "The right code.", granted, peak=-11)
add("locks/denied", "The wrong code or card.", lambda: s.mix(s.beep(196, 0.18), (0.23, s.beep(185, 0.35))), peak=-10)
