"""What is walked on."""

import numpy as np

from common.noise import cell_edges, mix, noise, smoothstep

from .kit import DAMP, GRIME, SIZE, Courses, coordinates, cracks, dirty, grain, mottled, patches, scratches, surface

SCREED = (0.33, 0.31, 0.27)


def trodden(colour, seed):
    colour = mix(colour, DAMP, 0.3 * patches(seed, 0.5, 80, 1.2))
    colour = mix(colour, GRIME, 0.3 * scratches(seed + 1, SIZE))
    crumbs = smoothstep(2.5, 2.9, noise(SIZE, seed + 3, 2, 0.6) + 0.4 * noise(SIZE, seed + 4, 60))
    return mix(dirty(colour, seed + 5, 0.5), (0.62, 0.6, 0.53), crumbs * 0.7)


def tiled(tiles, glaze, seed, missing_share):
    split = cracks(seed, 24)
    face = smoothstep(0.3, 1.5, tiles.edge) * (tiles.each(seed + 1) > missing_share)
    glaze = mix(tiles.vary(glaze, seed + 2, 0.16), GRIME, split * 0.7)
    colour = mix(mottled(SCREED, seed + 3, 0.12, feature=8), glaze, face)
    return trodden(colour, seed + 6), face * 1.2 - split * 0.6 + 0.3 * noise(SIZE, seed + 5, 18, 0.45)


@surface(gloss=0.55)
def chequer():
    tiles = Courses(8, 8)
    glaze = mix(mottled((0.68, 0.66, 0.57), 100), mottled((0.25, 0.28, 0.27), 102), (tiles.row + tiles.column) % 2)
    return tiled(tiles, glaze, 104, 0.0)


@surface(gloss=0.65)
def floor_tile():
    return tiled(Courses(16, 16), mottled((0.56, 0.61, 0.6), 120), 122, 0.02)


@surface(gloss=0.5)
def linoleum():
    tiles = Courses(6, 6)
    veins = 1 + 0.05 * noise(SIZE, 140, 3, 1, (5, 1))[..., None]
    glaze = mix(mottled((0.52, 0.56, 0.47), 141), mottled((0.43, 0.48, 0.42), 143), (tiles.row + tiles.column) % 2)
    colour, height = tiled(tiles, glaze * veins, 145, 0.0)
    torn = patches(159, 1.9, 40)
    return mix(colour, mottled(SCREED, 160, 0.12), torn), height * 0.6 - torn


@surface(gloss=0.2)
def concrete():
    split = cracks(170, 9, -0.1)
    pits = smoothstep(2.2, 2.8, noise(SIZE, 176, 2, 0.6))
    colour = mix(mottled((0.5, 0.49, 0.46), 177, 0.09), GRIME, 0.6 * np.maximum(split, pits))
    return trodden(colour, 180), 0.3 * noise(SIZE, 187, 6) - split - pits


@surface(gloss=0.3)
def floorboards():
    boards = Courses(2, 16, 0.37)
    wood, height = grain((0.45, 0.33, 0.22), 190)
    face = smoothstep(0.2, 1.4, boards.edge)
    worn = mix(boards.vary(wood, 192, 0.4), (0.5, 0.45, 0.37), 0.4 * patches(193, 0.3, 50, 1.5))
    return trodden(mix(GRIME, worn, face), 194), height + face * (1.2 + boards.each(201))


@surface(gloss=0.55)
def tread_plate():
    x, y = coordinates()
    lean = np.where((np.floor(x * 24) + np.floor(y * 24)) % 2, 1, -1)
    across, up = x * 24 % 1 - 0.5, (y * 24 % 1 - 0.5) * lean
    studs = smoothstep(1, 0.6, np.hypot((across + up) / 0.75, (across - up) / 0.2))
    seams = smoothstep(0.4, 1.8, Courses(2, 2).edge)
    metal = mottled((0.4, 0.41, 0.42), 210) * (1 + 0.25 * studs[..., None])
    colour = mix(metal, mottled((0.4, 0.24, 0.14), 212, 0.2, feature=6), 0.85 * patches(214, 0.4, 60, 0.9))
    return dirty(colour, 215), studs * 1.3 + seams * 2


@surface(gloss=0.15)
def earth():
    stones = smoothstep(0.6, 2.6, cell_edges(SIZE, 220, 2600)) * patches(221, 0.7, 3, 0.3)
    moss = patches(222, 0.2, 60, 1.0)
    soil = mix(mottled((0.36, 0.3, 0.23), 223, 0.12), mottled((0.26, 0.27, 0.19), 225, 0.25, feature=3), moss)
    colour = mix(soil, mottled((0.5, 0.48, 0.44), 227, 0.15, feature=5), stones)
    return colour, stones * 2 + 1.1 * noise(SIZE, 229, 14, 0.8)
