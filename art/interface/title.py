"""The game's name, and the picture of the sanatorium for the map and the loading screens."""

import numpy as np
from common.files import write_texture
from common.noise import mix, noise, smoothstep
from common.recipes import recipe
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .pen import picture

BONE = (0.9, 0.87, 0.8)
BLOOD = (0.7, 0.14, 0.12)
NIGHT = (0.043, 0.043, 0.051)
WIDTH, HEIGHT = 1024, 512
OVERSAMPLING = 2


def _noise(shape, seed, feature, roughness=0.7, stretch=(1, 1)):
    return noise(max(shape), seed, feature, roughness, stretch)[: shape[0], : shape[1]]


def _coverage(image, blur=0):
    return np.asarray(image.filter(ImageFilter.GaussianBlur(blur))) / 255


@recipe
def title():
    """Spaced capitals in flaking paint; the second half of the name is red, and has run."""
    shape = (300, 1200)
    font = ImageFont.truetype("DejaVuSerifCondensed.ttf", 182)
    letters = Image.new("L", shape[::-1])
    pen, x, starts = ImageDraw.Draw(letters), 40, []
    for letter in "DUSKWARD":
        starts.append(x)
        pen.text((x, 215), letter, 255, font, anchor="ls", stroke_width=1)
        x += font.getlength(letter) + (-6 if letter == "W" else 12)
    for index, across, length in ((4, 50, 46), (4, 118, 24), (5, 100, 62), (6, 30, 30), (7, 30, 52)):
        left = starts[index] + across
        pen.polygon([(left - 3, 208), (left + 3, 208), (left + 1, 215 + length), (left - 1, 215 + length)], 255)
        pen.ellipse((left - 3, 211 + length, left + 3, 220 + length), 255)

    flakes = smoothstep(1.7, 2.1, _noise(shape, 11, 9, 0.8) + 0.5 * _noise(shape, 12, 90))
    paint = smoothstep(0.35, 0.65, _coverage(letters, 1.2) + 0.06 * _noise(shape, 13, 5)) * (1 - 0.85 * flakes)
    color = mix(BONE, BLOOD, np.broadcast_to(np.arange(shape[1]) > starts[4] - 5, shape) * 1.0)
    grime = np.clip(0.92 + 0.07 * _noise(shape, 14, 14, 0.6, (1, 6)), 0, 1)
    alpha = np.maximum(paint, 0.7 * _coverage(letters, 9))
    write_texture("ui/title", picture(color * (grime * paint / np.maximum(alpha, 1e-3))[..., None], alpha))


@recipe
def side_shade():
    write_texture("ui/side_shade", picture(NIGHT, np.tile(0.86 * smoothstep(1, 0.25, np.linspace(0, 1, 256)), (4, 1))))


class _Sheet:
    """A mask, drawn in the picture's own pixels."""

    def __init__(self):
        self.image = Image.new("L", (WIDTH * OVERSAMPLING, HEIGHT * OVERSAMPLING))
        self.pen = ImageDraw.Draw(self.image)

    def shape(self, *points, value=255):
        self.pen.polygon([(x * OVERSAMPLING, y * OVERSAMPLING) for x, y in points], value)

    def box(self, left, top, right, bottom, value=255):
        self.shape((left, top), (right, top), (right, bottom), (left, bottom), value=value)

    def line(self, start, end, width):
        self.pen.line([tuple(np.multiply(point, OVERSAMPLING)) for point in (start, end)], 255, round(width * OVERSAMPLING))

    def coverage(self, blur=0):
        return _coverage(self.image.resize((WIDTH, HEIGHT), Image.LANCZOS), blur)


def _building(random):
    """Masks of the walls, the dark windows and the lit ones."""
    walls, dark, lit = _Sheet(), _Sheet(), _Sheet()
    for left, right, eaves, roof in ((230, 794, 290, 34), (190, 300, 262, 46), (724, 834, 262, 46), (430, 594, 236, 40)):
        walls.box(left, eaves, right, HEIGHT)
        walls.shape((left - 8, eaves), (left + roof * 0.8, eaves - roof), (right - roof * 0.8, eaves - roof), (right + 8, eaves))
    walls.box(486, 140, 538, 236)
    walls.shape((478, 142), (512, 72), (546, 142))
    walls.line((512, 48), (512, 80), 2)
    for chimney in (330, 392, 640, 690):
        walls.box(chimney, 232, chimney + 13, 270)
    windows = [(x, y) for x in range(206, 820, 30) for y in (304, 346, 388)] + [(x, 256) for x in range(446, 570, 30)]
    for x, y in windows + [(506, 164)]:
        sheet = lit if random.random() < 0.07 or y == 164 else dark
        sheet.box(x, y, x + 12, y + 24)
        sheet.box(x + 5.5, y, x + 6.5, y + 24, 0)
        sheet.box(x, y + 9, x + 12, y + 10, 0)
    return walls, dark, lit


def _branch(sheet, random, start, angle, length, width):
    end = (start[0] + length * np.sin(angle), start[1] - length * np.cos(angle))
    sheet.line(start, end, width)
    if width > 0.7:
        for side in (-1, 1):
            bend = side * random.uniform(0.12, 0.62)
            _branch(sheet, random, end, angle + bend, length * random.uniform(0.62, 0.84), width * 0.66)


def _foreground(random):
    front = _Sheet()
    front.box(0, 478, WIDTH, HEIGHT)
    front.box(0, 446, WIDTH, 448)
    for x in range(0, WIDTH, 11):
        front.shape((x, 480), (x, 436), (x + 1, 428), (x + 2, 436), (x + 2, 480))
    _branch(front, random, (130, 480), 0.05, 100, 15)
    _branch(front, random, (905, 480), -0.1, 84, 12)
    return front


@recipe
def sanatorium():
    random, shape = np.random.default_rng(4), (HEIGHT, WIDTH)
    y, x = np.mgrid[:HEIGHT, :WIDTH]
    from_moon = np.hypot(x - 640, y - 128)
    clouds = smoothstep(-0.6, 1.8, _noise(shape, 21, 40, 0.55, (5, 1)))
    sky = mix((0.07, 0.1, 0.13), (0.4, 0.5, 0.56), np.exp(-from_moon / 230) * (1 - 0.55 * clouds))
    scene = mix(sky, (0.86, 0.88, 0.84), smoothstep(39, 37, from_moon) * (1 - 0.4 * clouds))

    walls, dark, lit = _building(random)
    scene = mix(scene, (0.04, 0.05, 0.06), walls.coverage())
    scene = mix(scene, (0.11, 0.15, 0.18), dark.coverage())
    scene = mix(scene, (0.95, 0.68, 0.34), np.clip(0.85 * lit.coverage() + 0.6 * lit.coverage(9), 0, 1))
    mist = smoothstep(350, 480, y + 16 * _noise(shape, 22, 50, 0.5, (4, 1)))
    scene = mix(scene, (0.2, 0.26, 0.29), 0.75 * mist)
    scene = mix(scene, (0.02, 0.024, 0.03), _foreground(random).coverage())
    write_texture("ui/sanatorium", scene)

    inside = smoothstep(0, 170, np.minimum(x, WIDTH - 1 - x)) * smoothstep(0, 70, np.minimum(y, HEIGHT - 1 - y))
    write_texture("ui/sanatorium_faded", mix(NIGHT, scene, inside))
