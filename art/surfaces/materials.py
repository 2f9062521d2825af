"""What things are made of. The pale materials are meant to be tinted by vertex colour."""

import numpy as np

from common.files import write_material, write_texture
from common.noise import mix, noise, normal_map, smoothstep
from common.recipes import recipe

from .kit import DAMP, GRIME, SMALL, coordinates, dirty, grain, mottled, paletted, patches, scratches, surface


def plain(colour, seed, amount=0.04, feature=40):
    return mottled(colour, seed, amount, SMALL, feature)


def stained(colour, seed, amount):
    return mix(colour, DAMP, amount * patches(seed, 0.5, 40, 0.9, SMALL))


def rust_colour(seed):
    flakes = smoothstep(-1, 1.5, noise(SMALL, seed, 12))
    return mix(plain((0.3, 0.19, 0.14), seed + 1, 0.14, 5), plain((0.55, 0.32, 0.16), seed + 3, 0.12, 5), flakes)


@surface(gloss=0.65)
def steel():
    brushed, marks = noise(SMALL, 300, 1.5, 1, (20, 1)), scratches(301)
    colour = plain((0.74, 0.75, 0.76), 303) * (1 + 0.03 * brushed + 0.12 * marks)[..., None]
    return dirty(stained(colour, 305, 0.2), 306, 0.3), brushed * 0.04 - marks * 0.3


@surface(gloss=0.12)
def rust():
    return rust_colour(310), 0.5 * noise(SMALL, 315, 4)


@surface(gloss=0.4)
def painted_metal():
    chips = np.maximum(patches(320, 1.7, 20, 0.6, SMALL) * 0.8, scratches(321) * 0.4)
    colour = mix(stained(plain((0.86, 0.86, 0.84), 323, 0.03), 325, 0.25), rust_colour(326), chips)
    return dirty(colour, 331, 0.25), 0.15 * noise(SMALL, 332, 10, 0.5) - chips * 0.6


@surface(gloss=0.3)
def wood():
    colour, height = grain((0.56, 0.41, 0.27), 340, SMALL)
    return dirty(colour, 342, 0.35), height - 0.4 * scratches(343)


@surface(gloss=0.5)
def plastic():
    return dirty(stained(plain((0.88, 0.88, 0.86), 350, 0.015), 352, 0.15), 353, 0.2), -0.2 * scratches(354)


@surface(gloss=0.8)
def porcelain():
    runs = smoothstep(0.8, 2.6, noise(SMALL, 356, 5, 0.8, (1, 10)))
    colour = mix(stained(plain((0.86, 0.87, 0.83), 357, 0.015), 359, 0.35), DAMP, runs * 0.5)
    return colour, 0.1 * noise(SMALL, 355, 20, 0.4)


@surface(gloss=0.15)
def rubber():
    return dirty(plain((0.7, 0.7, 0.7), 360), 362), 0.12 * noise(SMALL, 363, 2)


@surface(gloss=0.02)
def fabric():
    x, y = coordinates(SMALL)
    weave = np.sin(x * np.pi * 128) * np.sin(y * np.pi * 128)
    creases = -abs(noise(SMALL, 370, 26, 0.4, (1, 2.5)))
    colour = stained(plain((0.84, 0.83, 0.79), 371) * (1 + 0.03 * weave[..., None]), 373, 0.35)
    return dirty(colour, 374, 0.2), creases * 1.6


@surface(gloss=0.05)
def paper():
    return stained(plain((0.88, 0.86, 0.79), 380, 0.02), 382, 0.2), -0.6 * abs(noise(SMALL, 383, 30, 0.4))


@surface(gloss=0.7)
def brass():
    tarnish = patches(390, 0.2, 30, 1.6, SMALL)
    return mix(plain((0.76, 0.6, 0.28), 391), (0.33, 0.31, 0.18), tarnish * 0.7), -0.25 * scratches(393)


@surface(gloss=0.05)
def bark():
    ridges = abs(noise(SMALL, 395, 8, 0.7, (1, 7)))
    return plain((0.3, 0.27, 0.23), 396, 0.1) * (0.65 + 0.35 * ridges[..., None]), ridges * 2.5


@recipe
def glass():
    film = smoothstep(-1, 2.5, noise(SMALL, 400, 30))
    write_texture("surfaces/glass", np.dstack([mix((0.7, 0.8, 0.8), (0.5, 0.47, 0.38), film), 0.22 + 0.35 * film]))
    write_material("glass", albedo="surfaces/glass", gloss=0.9, blend="alpha")


@recipe
def window_pane():
    """Filthy glass with the moon behind it."""
    runs = smoothstep(-1.5, 2.5, noise(SMALL, 402, 8, 0.9, (1, 6)) * 0.5 + noise(SMALL, 403, 50, 0.7))
    write_texture("surfaces/window_pane", paletted(mix((0.27, 0.36, 0.47), GRIME, runs * 0.8)))
    write_material("window_pane", albedo="surfaces/window_pane", color=[1, 1, 1, 0.92], blend="alpha", unlit=True)


@recipe
def water():
    write_texture("surfaces/water_n", paletted(normal_map(noise(SMALL, 405, 16, 0.4), 0.9)))
    write_material("water", normal="surfaces/water_n", color=[0.1, 0.15, 0.14, 0.72], gloss=1, blend="alpha")


@recipe
def glow():
    write_material("glow", unlit=True)
    write_material("bulb", color=[0.5, 0.5, 0.45, 1], emission=[1.6, 1.45, 1.1])
    write_material("bulb_cold", color=[0.5, 0.5, 0.5, 1], emission=[1.25, 1.5, 1.45])
    write_material("bulb_red", color=[0.4, 0.05, 0.03, 1], emission=[1.8, 0.25, 0.12])
