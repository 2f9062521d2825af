"""Signs, prints and stains, each kind gathered on one sheet."""

import random

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from common import wall_art
from common.files import write_material, write_texture
from common.noise import blur, mix, noise, smoothstep, warp
from common.recipes import recipe

from .kit import DAMP, SMALL, coordinates, dirty, paletted, patches

SHEET_SIZE = 1024
INK = (38, 34, 30)
PAPER = (205, 198, 172)
BLOOD = (0.21, 0.045, 0.03)
CLOT = (0.11, 0.02, 0.02)


def write(pen, at, text, size, colour=INK):
    pen.text(at, text, colour, ImageFont.truetype("DejaVuSans-Bold.ttf", size), anchor="mm")


def gather(sheet, paint, mode):
    """Lays `paint(name)` out for each picture of the sheet, and returns its pixels."""
    image = Image.new(mode, (SHEET_SIZE, SHEET_SIZE))
    for name in wall_art.SHEETS[sheet][0]:
        left, bottom, right, top = (round(edge * SHEET_SIZE) for edge in wall_art.region(sheet, name))
        image.paste(paint(name).resize((right - left, top - bottom), Image.BICUBIC), (left, SHEET_SIZE - top))
    return np.asarray(image) / 255


def write_aged(sheet, pixels, gloss):
    pixels = dirty(mix(pixels, DAMP, 0.3 * patches(500, 0.6, 40, 1.0, SHEET_SIZE)), 501, 0.3)
    write_texture(f"surfaces/{sheet}", paletted(pixels))
    write_material(sheet, albedo=f"surfaces/{sheet}", gloss=gloss)


def sign(text):
    image = Image.new("RGB", (1024, 192), (24, 96, 52) if text == "EXIT" else (30, 52, 62))
    pen = ImageDraw.Draw(image)
    pen.rounded_rectangle((12, 14, 1012, 178), 16, outline=PAPER, width=6)
    write(pen, (512, 98), text, 112, (228, 224, 204))
    return image


@recipe
def signs():
    write_aged("signs", gather("signs", sign, "RGB"), 0.4)


def eye_chart(pen):
    rows = (("E", 45, 70), ("F P", 105, 42), ("T O Z", 148, 30), ("L P E D", 182, 22), ("H E L P M E", 222, 15))
    for text, y, size in rows:
        write(pen, (128, y), text, size)


def ribs(pen, colour):
    pen.line((128, 70, 128, 235), colour, 9)
    for index, reach in enumerate((38, 52, 60, 64, 63, 57)):
        for left in (128 - reach, 128):
            pen.arc((left, 92 + index * 18, left + reach, 132 + index * 18), 180, 360, colour, 6)
    pen.ellipse((102, 12, 154, 66), colour)
    pen.rectangle((114, 58, 142, 78), colour)


def anatomy(pen):
    pen.ellipse((52, 76, 204, 290), (150, 80, 66))
    ribs(pen, (232, 224, 200))
    for x in (110, 133):
        pen.ellipse((x, 34, x + 14, 48), INK)


def xray(pen):
    pen.rectangle((0, 0, 256, 256), (14, 22, 30))
    ribs(pen, (160, 190, 200))


def portrait(pen):
    pen.rectangle((0, 0, 256, 256), (52, 48, 36))
    pen.ellipse((24, 150, 232, 380), (20, 20, 22))
    pen.polygon(((100, 150), (156, 150), (128, 225)), PAPER)
    pen.ellipse((82, 36, 174, 120), (84, 80, 76))
    pen.ellipse((88, 52, 168, 162), (176, 142, 112))
    pen.line((114, 136, 142, 136), INK, 3)
    scratch = random.Random(1)
    pen.line([(85 + 85 * (i % 2) + scratch.randint(-9, 9), scratch.randint(82, 114)) for i in range(14)], INK, 3)


def landscape(pen):
    pen.rectangle((0, 0, 256, 256), (140, 146, 130))
    pen.ellipse((170, 36, 204, 82), (214, 204, 160))
    for level, colour in ((120, (96, 108, 104)), (160, (66, 82, 64)), (205, (44, 54, 36))):
        ridge = [(x, level + 20 * np.sin(x / 37 + level) + 7 * np.sin(x / 11)) for x in range(0, 257, 4)]
        pen.polygon([(0, 256), *ridge, (256, 256)], colour)


def clock(pen):
    for hour in range(1, 13):
        write(pen, (128 + 98 * np.sin(hour * np.pi / 6), 128 - 98 * np.cos(hour * np.pi / 6)), str(hour), 26)
    pen.line((186, 138, 128, 128, 176, 196), INK, 7)


def letter(pen):
    words = random.Random(2)
    for y in range(44, 230, 13):
        x = 28
        while x < 200:
            length = words.randint(10, 32)
            pen.line((x, y, x + length, y), (96, 90, 82), 3)
            x += length + 7


def form(pen):
    letter(pen)
    write(pen, (128, 22), "PATIENT RECORD", 20)
    pen.rectangle((160, 42, 230, 104), (70, 68, 62), INK, 2)
    write(pen, (128, 190), "DECEASED", 32, (140, 36, 30))


def drawing(pen):
    for x, top, colour in ((45, 160, (50, 80, 160)), (90, 166, (170, 60, 120)), (180, 40, INK)):
        unit = (236 - top) / 8
        pen.ellipse((x - unit, top, x + unit, top + 2 * unit), outline=colour, width=4)
        pen.line((x - unit, 236, x, top + 5 * unit, x, top + 2 * unit, x, top + 5 * unit, x + unit, 236), colour, 4)
        pen.line((x - 2 * unit, top + 4 * unit, x, top + 3 * unit, x + 2 * unit, top + 4 * unit), colour, 4)
    pen.line([(135 - 7 * i, 134 + 12 * (i % 2)) for i in range(11)], (180, 30, 24), 5)


def print_of(name):
    image = Image.new("RGB", (SMALL, SMALL), PAPER)
    painters = (eye_chart, anatomy, portrait, landscape, clock, form, letter, drawing, xray)
    next(paint for paint in painters if paint.__name__ == name)(ImageDraw.Draw(image))
    return image


@recipe
def prints():
    write_aged("prints", gather("prints", print_of, "RGB"), 0.15)


def drawn(draw, wobble=1.0):
    image = Image.new("L", (SMALL, SMALL))
    draw(ImageDraw.Draw(image))
    return warp(blur(np.asarray(image) / 255, 0.6), 510, wobble, 10)


def dripping(cover):
    """Lets wet paint run down from a shape."""
    lengths = np.clip(noise(SMALL, 512, 2, 0.5)[0] - 0.5, 0, None) * 26
    runs = [np.roll(cover, fall, 0) * (lengths > fall) for fall in range(0, 44, 2)]
    return np.maximum(cover, np.max(runs, axis=0) * 0.8) * smoothstep(-3.2, -0.4, noise(SMALL, 513, 4))


def words(*lines):
    def draw(pen):
        for row, line in enumerate(lines):
            font = ImageFont.truetype("DejaVuSans.ttf", 52)
            pen.text((128, 62 + row * 58), line, 255, font, anchor="mm", stroke_width=1)

    return dripping(drawn(draw, 1.7))


def hands(pen):
    for x, y in ((70, 110), (170, 84), (140, 180)):
        pen.ellipse((x - 17, y - 16, x + 17, y + 22), 255)
        for dx, dy in ((-36, -8), (-20, -44), (-4, -52), (12, -48), (27, -34)):
            pen.line((x + dx * 0.45, y + dy * 0.4, x + dx, y + dy), 255, 8)


def tally(pen):
    for y in range(24, 220, 44):
        for x in range(20, 220 - y // 3, 46):
            for stroke in range(4):
                pen.line((x + stroke * 8, y, x + stroke * 8 + 2, y + 30), 230, 2)
            pen.line((x - 4, y + 24, x + 31, y + 6), 230, 2)


def cobweb(pen):
    angles = np.linspace(0, np.pi / 2, 7)
    for angle in angles:
        pen.line((0, 0, 250 * np.cos(angle), 250 * np.sin(angle)), 150)
    for reach in range(30, 230, 19):
        pen.line([(reach * np.cos(angle), reach * np.sin(angle)) for angle in angles], 120)


def stain_of(name):
    x, y = coordinates(SMALL)
    inside = 1 - 2 * np.hypot(x - 0.5, y - 0.5)
    ragged, specks = noise(SMALL, 520, 22, 0.55), noise(SMALL, 521, 3, 0.5)
    fade = smoothstep(0, 0.25, inside)
    depth = inside + ragged * 0.11 - 0.42
    pool = smoothstep(0, 0.04, depth) * (0.75 + 0.25 * smoothstep(0, 0.2, depth + specks * 0.04))
    trail = smoothstep(0.3, 0.12, abs(x - 0.5 + ragged / 40))
    streaks = trail * smoothstep(-1.2, 0.8, noise(SMALL, 522, 3, 1, (1, 22)))
    colour, cover = {
        "pool": (mix(BLOOD, CLOT, depth * 2.5), fade * np.maximum(pool, smoothstep(2, 2.3, specks))),
        "smear": (BLOOD, fade * streaks),
        "hands": (BLOOD, dripping(drawn(hands))),
        "mould": ((0.07, 0.08, 0.05), fade * smoothstep(0.1, 1.1, inside + ragged * 0.15 + specks * 0.1)),
        "tally": ((0.12, 0.1, 0.08), drawn(tally)),
        "scrawl": (BLOOD, words("LET", "US", "OUT")),
        "warning": (BLOOD, words("HE", "HEARS", "YOU")),
        "cobweb": ((0.8, 0.8, 0.76), drawn(cobweb)),
        "leaves": ((0.3, 0.2, 0.09), fade * smoothstep(1.3, 1.5, specks + inside)),
    }[name]
    return Image.fromarray(np.uint8(np.dstack([np.ones((SMALL, SMALL, 3)) * colour, cover * 0.97]).clip(0, 1) * 255))


@recipe
def stains():
    write_texture("surfaces/stains", gather("stains", stain_of, "RGBA"))
    write_material("stains", albedo="surfaces/stains", gloss=0.4, blend="alpha")
