"""One sheet of everything printed: signs, dials, packets and screens. No label needs translating."""

import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from common.files import write_material, write_texture
from common.noise import noise
from common.recipes import recipe

COLUMNS, CELL, SHEET = 4, 512, 1024  # cells are drawn at CELL pixels, and the sheet is scaled to SHEET
INK, WHITE, YELLOW, RED, PHOSPHOR = "#1a1816", "#ddd8c8", "#d8ac26", "#b0241c", "#6cf09a"
PAINTERS = []


class Cell:
    """Drawing on a 100 x 100 square, y down."""

    def __init__(self):
        self.image = Image.new("RGBA", (CELL, CELL), "#30303000")
        self._draw = ImageDraw.Draw(self.image)

    def shape(self, kind, colour, *numbers):
        getattr(self._draw, kind)([number * CELL / 100 for number in numbers], fill=colour)

    def box(self, colour, left=0, top=0, right=100, bottom=100):
        self.shape("rectangle", colour, left, top, right, bottom)

    def line(self, colour, width, *numbers):
        self._draw.line([number * CELL / 100 for number in numbers], colour, round(width * CELL / 100))

    def text(self, colour, size, x, y, text):
        font = ImageFont.truetype("DejaVuSansCondensed-Bold.ttf", round(size * CELL / 100))
        self._draw.text((x * CELL / 100, y * CELL / 100), text, colour, font, anchor="mm")


def painter(paint):
    PAINTERS.append(paint)
    return paint


def region(name):
    row, column = divmod([paint.__name__ for paint in PAINTERS].index(name), COLUMNS)
    inset = 0.015  # keeps the neighbours from bleeding in
    edges = (column + inset, COLUMNS - row - 1 + inset, column + 1 - inset, COLUMNS - row - inset)
    return [edge / COLUMNS for edge in edges]


def _round(radius, degrees):
    return 50 + radius * math.sin(math.radians(degrees)), 50 - radius * math.cos(math.radians(degrees))


def _warning(c):
    c.shape("polygon", INK, 50, 4, 98, 92, 2, 92)
    c.shape("polygon", YELLOW, 50, 16, 88, 86, 12, 86)


@painter
def voltage(c):
    _warning(c)
    c.shape("polygon", INK, 54, 34, 39, 63, 50, 61, 44, 83, 63, 53, 51, 55, 60, 34)


@painter
def flammable(c):
    _warning(c)
    c.shape("polygon", INK, 50, 36, 57, 54, 61, 48, 66, 68, 58, 80, 42, 80, 34, 68, 40, 52, 44, 58)
    c.shape("polygon", YELLOW, 50, 62, 56, 74, 50, 80, 44, 74)


@painter
def stripes(c):
    c.box(YELLOW)
    for x in range(-20, 120, 20):
        c.shape("polygon", INK, x, 100, x + 10, 100, x + 22, 0, x + 12, 0)


@painter
def gauge(c):
    c.shape("ellipse", WHITE, 2, 2, 98, 98)
    for angle in range(-130, 131, 13):
        c.line(RED if angle > 75 else INK, 2.5, *_round(44, angle), *_round(38 if angle % 65 else 31, angle))
    c.line(RED, 3, *_round(-9, 55), *_round(36, 55))
    c.shape("ellipse", INK, 44, 44, 56, 56)


@painter
def dial(c):
    for mark in range(50):
        c.line(WHITE, 0.8, *_round(48, mark * 7.2), *_round(44 if mark % 5 else 41, mark * 7.2))
    for mark in range(0, 100, 10):
        c.text(WHITE, 8, *_round(34.5, mark * 3.6), str(mark))


@painter
def digits(c):
    for index, key in enumerate("123456789*0#"):
        c.text(INK, 19, (index % 3 + 0.5) * 100 / 3, (index // 3 + 0.5) * 25, key)


@painter
def switch(c):
    c.box(WHITE)
    c.text("#1d6b32", 40, 50, 22, "I")
    c.text(RED, 40, 50, 78, "O")


@painter
def terminal(c):
    c.box("#06200f")
    c.box(PHOSPHOR, 6, 7, 94, 13)
    for y in range(22, 88, 8):
        x = 8
        for _ in range(random.randint(2, 6)):
            width = random.randint(4, 11)
            c.box(PHOSPHOR, x, y, x + width, y + 2.5)
            x += width + 3


@painter
def handwriting(c):
    c.box("#e2d8b8")
    for y in range(14, 90, 7):
        steps = np.arange(10, random.randint(62, 90), 0.9)
        for word in np.array_split(steps, 5):
            c.line(
                "#2c2a44", 0.7, *[v for x in word[:-3] for v in (x + random.random(), y + random.uniform(-1.6, 1.6))]
            )


@painter
def pass_card(c):
    c.box("#e8ecee")
    c.box("#1c62b0", bottom=28)
    c.box("#90a0ac", 8, 38, 36, 90)
    c.shape("ellipse", INK, 16, 44, 28, 66)
    c.box(INK, 12, 70, 32, 90)
    c.box(YELLOW, 74, 40, 92, 62)
    for y, right in ((44, 68), (58, 62), (80, 92)):
        c.box(INK, 43, y, right, y + 5)


@painter
def first_aid(c):
    c.box("#1f8a48")
    c.box("white", 39, 15, 61, 85)
    c.box("white", 15, 39, 85, 61)


def _packet(c, colour, calibre):
    c.box(colour)
    c.box(WHITE, 0, 26, 100, 74)
    c.text(INK, 30, 50, 50, calibre)


@painter
def pistol_packet(c):
    _packet(c, "#2d4c78", "9 mm")


@painter
def shotgun_packet(c):
    _packet(c, RED, "12/70")


@painter
def charge(c):
    c.text(YELLOW, 80, 50, 50, "+")


@painter
def way_out(c):
    c.box("#1f8a48")
    c.shape("polygon", WHITE, 50, 12, 86, 52, 62, 52, 62, 88, 38, 88, 38, 52, 14, 52)


@recipe
def labels():
    random.seed(1)
    sheet = Image.new("RGBA", (CELL * COLUMNS,) * 2)
    for index, paint in enumerate(PAINTERS):
        cell = Cell()
        paint(cell)
        sheet.paste(cell.image, (index % COLUMNS * CELL, index // COLUMNS * CELL))
    pixels = np.asarray(sheet.resize((SHEET, SHEET), Image.LANCZOS)) / 255
    pixels[..., :3] *= np.round((0.92 + 0.05 * noise(SHEET, 3, 40)).clip(0, 1) * 32)[..., None] / 32
    write_texture("props/labels", pixels)
    write_material("props/labels", albedo="props/labels", gloss=0.2, blend="cutout")
    write_material("props/screen", albedo="props/labels", unlit=True)
    write_material("props/polished", gloss=0.9)
