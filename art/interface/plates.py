"""What pictograms and texts stand on. Grey plates take their colour from the scene."""

from .actions import MIDDLE
from .pen import Pen, picture, polar

BUTTON_SIZE = 192
PLATE_SIZE = 64


def _on_dark(marks, backing, opacity):
    """White marks on a translucent black backing, which keeps them readable against a lit wall."""
    alpha = marks + (1 - marks) * backing * opacity
    return picture((marks + 1 - backing).clip(0, 1) / (alpha + 1 - backing).clip(1e-3, 1), alpha)


def _round_button(marks):
    ring, disc = Pen(BUTTON_SIZE), Pen(BUTTON_SIZE)
    ring.arc(2.2, MIDDLE, 47.5)
    disc.disc(MIDDLE, 47.5)
    return _on_dark((marks + ring.coverage()).clip(0, 1), disc.coverage(), 0.55)


def action_button(pictogram):
    pen = Pen(BUTTON_SIZE, zoom=0.62)
    pictogram(pen)
    return _round_button(pen.coverage())


def icon(pictogram):
    pen = Pen(128)
    pictogram(pen)
    return picture(1, pen.coverage())


def joystick_base():
    pen = Pen(BUTTON_SIZE)
    for angle in range(0, 360, 90):
        pen.arrowhead(polar(MIDDLE, 36, angle), angle, 6)
    return _round_button(pen.coverage())


def joystick_knob():
    disc, groove = Pen(128), Pen(128)
    disc.disc(MIDDLE, 48)
    groove.arc(3, MIDDLE, 36)
    return picture(1 - 0.4 * groove.coverage(), disc.coverage())


def _rounded_square(inset):
    pen = Pen(PLATE_SIZE)
    edge = inset * 100 / PLATE_SIZE
    pen.box(edge, edge, 100 - edge, 100 - edge, 8 - edge)
    return pen.coverage()


def plate():
    return picture(1 - 0.58 * _rounded_square(2), _rounded_square(0))


def frame():
    return picture(1, _rounded_square(0) - _rounded_square(2))


def slot():
    return _on_dark(_rounded_square(0) - 0.9 * _rounded_square(2), _rounded_square(0), 0.8)


PLATES = (joystick_base, joystick_knob, plate, frame, slot)
