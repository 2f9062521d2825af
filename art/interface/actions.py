"""The pictograms of the action buttons."""

from .pen import BLANK, polar

MIDDLE = (50, 50)


def _figure(pen, head, spine, *limbs):
    pen.disc(head, 9)
    pen.line(15, *spine)
    for limb in limbs:
        pen.line(9, *limb)


def crouch(pen):
    arm = ((52, 42), (64, 54), (80, 50))
    front_leg = ((38, 65), (62, 67), (58, 88), (67, 88))
    back_leg = ((36, 66), (38, 87), (17, 87))
    _figure(pen, (60, 22), ((51, 41), (37, 63)), arm, front_leg, back_leg)


def run(pen):
    arms = ((22, 42), (33, 28), (55, 29), (68, 45), (85, 39))
    legs = ((10, 72), (32, 74), (44, 54), (64, 68), (57, 92))
    _figure(pen, (66, 12), ((56, 31), (44, 53)), arms, legs)


def jump(pen):
    arms = ((20, 22), (34, 33), (52, 31), (69, 31), (81, 15))
    legs = ((20, 66), (38, 71), (47, 53), (69, 53), (66, 73))
    _figure(pen, (54, 11), ((51, 32), (47, 52)), arms, legs)
    pen.line(5, (26, 93), (74, 93))


def climb(pen):
    pen.box(62, 40, 94, 96, 2)
    arm = ((42, 36), (58, 24), (72, 33))
    legs = ((24, 92), (28, 76), (32, 60), (50, 60), (54, 77))
    _figure(pen, (42, 15), ((39, 35), (32, 57)), arm, legs)


def push(pen):
    pen.box(70, 14, 96, 90, 2)
    arm = ((42, 40), (54, 47), (63, 40))
    legs = ((6, 86), (18, 74), (28, 58), (43, 70), (38, 86))
    _figure(pen, (50, 22), ((41, 39), (28, 57)), arm, legs)


def camera(pen):
    pen.box(6, 32, 68, 78, 8)
    pen.polygon((72, 48), (94, 35), (94, 75), (72, 62))
    pen.line(6, (22, 32), (26, 21), (56, 21))
    pen.disc((20, 45), 5, BLANK)


def pickup(pen):
    pen.box(30, 46, 80, 94, 19)
    pen.box(30, 46, 80, 70)
    for x, tip in ((35, 19), (48.3, 11), (61.6, 16), (75, 29)):
        pen.line(10, (x, tip), (x, 55))
    pen.line(12, (40, 83), (25, 69), (15, 53))


def medkit(pen):
    pen.line(6, (36, 30), (36, 17), (64, 17), (64, 30))
    pen.box(9, 28, 91, 85, 8)
    pen.box(43, 38, 57, 75, ink=BLANK)
    pen.box(31.5, 49.5, 68.5, 63.5, ink=BLANK)


def look_back(pen):
    pen.line(11, (36, 30), (57, 30))
    pen.arc(11, (57, 56), 26, -90, 90)
    pen.line(11, (57, 82), (34, 82))
    pen.arrowhead((36, 30), 180, 27)


def _cartridge(pen, x, top, bottom, half):
    length = bottom - top
    shoulder = top + length * 0.36
    tip = [(x + half * side / 10, top + (shoulder - top) * abs(side / 10) ** 2.4) for side in range(-10, 11)]
    pen.polygon(*tip)
    pen.box(x - half, shoulder + length * 0.04, x + half, bottom - length * 0.11)
    pen.box(x - half * 1.15, bottom - length * 0.07, x + half * 1.15, bottom, 1)


def fire(pen):
    pen.turn = 45
    _cartridge(pen, 50, 2, 94, 14)


def _pistol(pen, top):
    pen.box(14, top, 90, top + 16, 3)
    pen.box(81, top - 3, 86, top + 2)
    pen.polygon((22, top + 14), (43, top + 14), (34, top + 48), (13, top + 48))
    pen.line(4, (38, top + 29), (52, top + 29), (56, top + 16))


def drop(pen):
    _pistol(pen, 16)
    pen.line(9, (68, 55), (68, 74))
    pen.arrowhead((68, 73), 90, 22)


def reload(pen):
    pen.arc_arrow(8, MIDDLE, 41, -20, 285)
    _cartridge(pen, 40, 30, 71, 7)
    _cartridge(pen, 60, 30, 71, 7)


def aim(pen):
    pen.arc(6, MIDDLE, 33)
    pen.disc(MIDDLE, 5)
    for angle in range(0, 360, 90):
        pen.line(6, polar(MIDDLE, 20, angle), polar(MIDDLE, 47, angle))


def batteries(pen):
    pen.box(40, 5, 60, 18, 3)
    pen.box(26, 15, 74, 94, 6)
    pen.polygon((56, 27), (36, 59), (48, 59), (44, 83), (65, 49), (52, 49), ink=BLANK)


def night_vision(pen):
    upper = [polar((50, 78), 56, angle) for angle in range(210, 331, 4)]
    pen.polygon(*upper, *((100 - x, 100 - y) for x, y in upper))
    pen.disc(MIDDLE, 22, BLANK)
    pen.disc(MIDDLE, 16)
    pen.disc((57, 45), 12, BLANK)


def throw(pen):
    pen.arc(5, (62, 92), 56, 180, 215)
    pen.arc(5, (72, 98), 48, 186, 212)
    pen.turn = 40
    pen.box(38, 32, 66, 80, 9)
    pen.box(38, 60, 66, 80, 3)
    pen.box(47, 4, 57, 36)
    pen.box(45, 0, 59, 6, 2)
    pen.box(43, 50, 61, 66, ink=BLANK)


PICTOGRAMS = (crouch, run, camera, jump, climb, push, pickup, medkit, look_back, fire, drop, reload, aim, batteries,
              night_vision, throw)
