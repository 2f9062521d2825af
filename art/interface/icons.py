"""Plain white pictograms for menus and the head-up display."""

from .actions import MIDDLE
from .pen import BLANK


def pause(pen):
    pen.box(23, 16, 42, 84, 3)
    pen.box(58, 16, 77, 84, 3)


def chat(pen):
    pen.box(8, 14, 92, 72, 13)
    pen.polygon((24, 68), (20, 92), (50, 68))
    for x in (30, 50, 70):
        pen.disc((x, 43), 6, BLANK)


def clue(pen):
    pen.arc(9, (41, 41), 28)
    pen.line(14, (65, 65), (87, 87))
    pen.arc(4, (41, 41), 16, 190, 260)


def inventory(pen):
    pen.arc(6, (50, 20), 12, 180, 360)
    pen.box(8, 54, 92, 84, 6)
    pen.box(16, 17, 84, 95, 18, BLANK)
    pen.box(20, 20, 80, 93, 15)
    pen.box(30, 55, 70, 83, 5, BLANK)
    pen.box(34, 59, 66, 79, 2)
    pen.line(4, (32, 66), (68, 66), ink=BLANK)
    pen.line(4, (38, 38), (62, 38), ink=BLANK)


def close(pen):
    pen.line(11, (22, 22), (78, 78))
    pen.line(11, (78, 22), (22, 78))


def back(pen):
    pen.line(11, (45, 19), (14, 50), (45, 81))
    pen.line(11, (16, 50), (86, 50))


def _chevron(pen, turn):
    pen.turn = turn
    pen.line(12, (36, 17), (69, 50), (36, 83))


def arrow_right(pen):
    _chevron(pen, 0)


def arrow_down(pen):
    _chevron(pen, 90)


def arrow_left(pen):
    _chevron(pen, 180)


def arrow_up(pen):
    _chevron(pen, 270)


def check(pen):
    pen.line(13, (15, 54), (39, 77), (85, 25))


def lock(pen):
    pen.arc(9, (50, 31), 19, 180, 360)
    pen.line(9, (31, 31), (31, 46))
    pen.line(9, (69, 31), (69, 46))
    pen.box(17, 44, 83, 93, 7)
    pen.disc((50, 63), 7, BLANK)
    pen.line(6, (50, 63), (50, 79), ink=BLANK)


def pointer(pen):
    pen.polygon((94, 50), (12, 14), (32, 50), (12, 86))


def battery(pen):
    pen.box(4, 27, 88, 73, 6)
    pen.box(9, 32, 83, 68, 2, BLANK)
    pen.box(86, 41, 96, 59, 2)


def stopwatch(pen):
    pen.arc(8, (50, 58), 33)
    pen.line(8, (40, 8), (60, 8))
    pen.line(8, (50, 8), (50, 24))
    pen.line(8, (75, 32), (82, 25))
    pen.line(7, (50, 58), (62, 42))


def skull(pen):
    pen.box(13, 6, 87, 72, 31)
    pen.box(29, 60, 71, 93, 7)
    for x in (34, 66):
        pen.disc((x, 46), 11, BLANK)
    pen.polygon((50, 56), (43, 70), (57, 70), ink=BLANK)
    for x in (40, 50, 60):
        pen.line(3, (x, 81), (x, 95), ink=BLANK)


def dot(pen):
    pen.disc(MIDDLE, 48)


PICTOGRAMS = (pause, chat, clue, inventory, close, back, arrow_left, arrow_right, arrow_up, arrow_down, check, lock,
              pointer, battery, stopwatch, skull, dot)
