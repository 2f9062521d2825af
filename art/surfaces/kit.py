"""What the surface recipes share."""

import numpy as np
from PIL import Image

from common import recipes
from common.files import write_material, write_texture
from common.noise import blur, cell_edges, mix, noise, normal_map, smoothstep, warp

SIZE = 512  # a wall's texture covers one storey, with the floor at its bottom edge
SMALL = 256
GRIME = (0.16, 0.13, 0.09)
DAMP = (0.42, 0.33, 0.19)


def paletted(pixels):
    """256 colours are enough for a grimy surface, and halve its file."""
    image = Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))
    return image.quantize(256, Image.Quantize.MAXCOVERAGE, kmeans=2, dither=Image.Dither.NONE)


def surface(gloss):
    """Decorator: the function returns (colour, height in pixels) and becomes the material of its name."""

    def register(paint):
        name = paint.__name__

        def make():
            colour, height = paint()
            hollows = np.clip(1 + (height - blur(height, 3)) * 0.2, 0.55, 1.1)
            write_texture(f"surfaces/{name}", paletted(colour * hollows[..., None]))
            write_texture(f"surfaces/{name}_n", paletted(normal_map(height)))
            write_material(name, albedo=f"surfaces/{name}", normal=f"surfaces/{name}_n", gloss=gloss)

        recipes.register("surfaces", name, make)
        return paint

    return register


def coordinates(size=SIZE):
    """x to the right and y upwards, both from 0 to 1."""
    rows, columns = (np.indices((size, size)) + 0.5) / size
    return columns, 1 - rows


def mottled(colour, seed, amount=0.06, size=SIZE, feature=60):
    shade = 1 + amount * noise(size, seed, feature) + amount * 0.4 * noise(size, seed + 1, 1.5)
    return np.asarray(colour) * shade[..., None]


def patches(seed, threshold, feature=50, edge=0.08, size=SIZE):
    """Ragged islands; the higher the threshold, the fewer."""
    return smoothstep(threshold, threshold + edge, noise(size, seed, feature, 0.7))


def cracks(seed, count=14, threshold=0.3):
    lines = 1 - smoothstep(0.2, 1.1, warp(cell_edges(SIZE, seed, count), seed, 2.5))
    return lines * patches(seed + 5, threshold, 90, 0.6)


def scratches(seed, size=SMALL):
    across = (smoothstep(2.3, 3.0, noise(size, seed + i, 0.9, 0.4, s)) for i, s in enumerate(((18, 1), (1, 18))))
    return np.maximum(*across)


def dirty(colour, seed, amount=0.4):
    size = len(colour)
    return mix(colour, GRIME, amount * smoothstep(-0.4, 2.4, noise(size, seed, size / 6, 0.9)))


def weathered(colour, seed):
    """Damp runs down from the ceiling, and dirt creeps up from the floor."""
    _, y = coordinates()
    runs = noise(SIZE, seed, 7, 0.8, (1, 16))
    colour = mix(colour, DAMP, 0.5 * smoothstep(0.6, 2.6, runs * 0.7 + y * 2.2 - 0.8))
    tide = noise(SIZE, seed + 1, 110, 0.6)
    colour = mix(colour, DAMP, 0.16 * smoothstep(0.7, 0.9, tide) + 0.16 * np.exp(-(((tide - 0.8) / 0.07) ** 2)))
    from_edge = np.minimum(y, (1 - y) * 1.6) + 0.035 * noise(SIZE, seed + 2, 25)
    return dirty(mix(colour, GRIME, 0.5 * smoothstep(0.2, -0.03, from_edge)), seed + 3, 0.25)


class Courses:
    """A pattern of rectangles: bricks, tiles or boards. Each row is shifted by `stagger` of a piece."""

    def __init__(self, columns, rows, stagger=0.0):
        x, y = coordinates()
        self.row = np.floor(y * rows).astype(int)
        along = x * columns + self.row * stagger
        self.column = np.floor(along).astype(int) % columns
        self._counts = (rows, columns)
        # Pixels to the nearest joint.
        self.edge = SIZE * np.minimum((0.5 - abs(along % 1 - 0.5)) / columns, (0.5 - abs(y * rows % 1 - 0.5)) / rows)

    def each(self, seed):
        """A number from 0 to 1 that is constant over each piece."""
        return np.random.default_rng(seed).random(self._counts)[self.row, self.column]

    def vary(self, colour, seed, amount):
        return colour * (1 + amount * (self.each(seed) - 0.5))[..., None]


def grain(colour, seed, size=SIZE, stretch=(14, 1)):
    """Wood: returns its colour and height."""
    fibres = noise(size, seed, 3, 1.0, stretch)
    rings = np.sin(noise(size, seed + 1, 22, 0.45, np.sqrt(stretch) * 1.5) * 9)
    return np.asarray(colour) * (1 + 0.11 * fibres + 0.07 * rings)[..., None], fibres * 0.15
