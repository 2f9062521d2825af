"""Walls and ceilings."""

import numpy as np

from common.noise import blur, mix, noise, smoothstep

from .kit import GRIME, SIZE, Courses, coordinates, cracks, dirty, grain, mottled, patches, surface, weathered

BARE_PLASTER = (0.52, 0.48, 0.42)


def peeling(colour, seed, threshold, under=BARE_PLASTER):
    """A coat that has cracked and flaked off, curling at its edges."""
    bare = patches(seed, threshold, 45)
    split = cracks(seed + 1)
    curl = blur(bare, 2) * (1 - bare)
    colour = mix(colour * (1 + 0.25 * curl[..., None]), mottled(under, seed + 2, 0.1), bare)
    height = 1.6 * curl - 1.1 * bare - 0.8 * split + noise(SIZE, seed + 3, 4, 0.7) * (0.1 + 0.2 * bare)
    return mix(colour, GRIME, split * 0.55), height


def brickwork():
    courses = Courses(12, 32, 0.5)
    face = smoothstep(0.8, 2.4, courses.edge + 0.35 * noise(SIZE, 31, 4))
    colour = courses.vary(mottled((0.48, 0.3, 0.23), 32, 0.12, feature=14), 33, 0.5)
    colour = mix(colour, (0.3, 0.26, 0.24), 0.6 * (courses.each(34) > 0.85))
    height = face * (1.8 + courses.each(35)) + 0.25 * noise(SIZE, 36, 3)
    return mix(mottled((0.47, 0.44, 0.39), 37), colour, face), height


@surface(gloss=0.1)
def plaster():
    colour, height = peeling(mottled((0.76, 0.74, 0.66), 1, 0.03), 3, 1.45, (0.6, 0.56, 0.49))
    return weathered(colour, 10), height


@surface(gloss=0.35)
def wall_paint():
    colour, height = peeling(mottled((0.74, 0.74, 0.72), 14, 0.04), 16, 1.25, (0.95, 0.8, 0.76))
    return weathered(colour, 21), height


@surface(gloss=0.05)
def ceiling():
    colour, height = peeling(mottled((0.62, 0.61, 0.57), 24, 0.025), 26, 1.6, (0.58, 0.56, 0.5))
    return dirty(colour, 30, 0.2), height


@surface(gloss=0.1)
def brick():
    colour, height = brickwork()
    salt = patches(38, 0.7, 70, 1.6) * 0.35
    return weathered(mix(colour, (0.66, 0.65, 0.6), salt), 39), height


@surface(gloss=0.25)
def painted_brick():
    colour, height = brickwork()
    coat = 1 - 0.8 * patches(43, 1.55, 40)
    return weathered(mix(colour, mottled((0.7, 0.69, 0.62), 44, 0.04), coat), 46), blur(height, 0.7) * 0.7 + coat * 0.6


@surface(gloss=0.7)
def wall_tile():
    tiles = Courses(10, 20, 0.5)
    missing = tiles.each(50) > 0.965
    face = smoothstep(0.4, 1.8, tiles.edge) * ~missing
    split = cracks(51, 40, 0.6)
    glaze = mix(tiles.vary(mottled((0.76, 0.8, 0.76), 52, 0.02), 54, 0.12), GRIME, split * 0.5)
    colour = mix(mottled((0.36, 0.33, 0.28), 55, 0.15, feature=6), glaze, face)
    return weathered(colour, 57), face * 1.5 + missing * 0.4 * noise(SIZE, 61, 3) + 0.25 * noise(SIZE, 62, 20, 0.4)


@surface(gloss=0.08)
def wallpaper():
    x, y = coordinates()
    across, up = x * 10 % 1 - 0.5, (y * 10 + np.floor(x * 10) / 2) % 1 - 0.5
    petals = 0.2 + 0.09 * np.cos(4 * np.arctan2(up, across))
    motif = smoothstep(0.03, 0, np.hypot(across, up * 0.8) - petals) * smoothstep(0.04, 0.07, np.hypot(across, up))
    stripes = smoothstep(0.03, 0.015, abs(abs(across) - 0.44))
    paper = mix(mottled((0.6, 0.57, 0.43), 63, 0.04), (0.36, 0.4, 0.3), 0.6 * np.maximum(motif, stripes))
    colour, height = peeling(paper, 65, 1.2, (0.66, 0.62, 0.54))
    return weathered(colour, 70), height


@surface(gloss=0.4)
def panelling():
    panels = Courses(5, 5)
    wood, height = grain((0.36, 0.24, 0.15), 74, stretch=(1, 14))
    relief = 3 * smoothstep(15, 11, panels.edge) + 1.5 * smoothstep(20, 28, panels.edge)
    return dirty(panels.vary(wood, 76, 0.12), 77), height + relief


@surface(gloss=0.12)
def padding():
    pads = Courses(6, 6)
    swell = blur(1 - np.exp(-pads.edge / 11), 1.2)
    torn = patches(80, 2.0, 25)
    canvas = mottled((0.7, 0.66, 0.55), 81, 0.05) * (0.6 + 0.4 * swell[..., None])
    colour = mix(pads.vary(canvas, 83, 0.14), mottled((0.42, 0.33, 0.18), 84, 0.25, feature=3), torn)
    return weathered(colour, 86), swell * 9 - torn * 2 + 0.3 * noise(SIZE, 90, 8, 0.6)
