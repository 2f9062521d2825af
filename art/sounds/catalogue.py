"""The register of sound families, and their way to Ogg files and to the reference page."""

import subprocess
import zlib
from dataclasses import dataclass
from functools import partial
from typing import Callable

import numpy as np

from common import recipes
from common.files import ASSETS, asset_path
from sounds import synth

SILENCE = 0.002  # of the peak; a one-shot is cut where it has fallen below this
FAMILIES = []


@dataclass(frozen=True)
class Family:
    name: str
    use: str
    make: Callable
    variants: int = 1
    loop: bool = False
    peak: float = -3  # dB; the encoder overshoots by up to 2

    def files(self):
        if self.variants == 1:
            return [self.name]
        return [f"{self.name}_{number + 1}" for number in range(self.variants)]


def add(name, use, make, variants=1, **options):
    family = Family(name, use, make, variants, **options)
    FAMILIES.append(family)
    recipes.register("sounds", name, partial(write, family))


def sound(name, variants=1, **options):
    """Registers a recipe; its docstring is its line on the reference page."""

    def register(make):
        add(name, make.__doc__, make, variants, **options)
        return make

    return register


loop = partial(sound, loop=True)


def _trimmed(x):
    x = synth.band(np.pad(x, (0, synth.count(0.1))), 22, 15000)
    x = x[: np.flatnonzero(np.abs(synth.unit(x)) > SILENCE)[-1] + 1]
    return x * np.minimum(np.arange(len(x))[::-1] / synth.count(0.008), 1)


def write(family):
    for name in family.files():
        synth.random.seed(zlib.crc32(name.encode()))
        x = family.make()
        x = x - x.mean(axis=0) if family.loop or x.ndim > 1 else _trimmed(x)
        samples = (synth.unit(x) * 10 ** (family.peak / 20)).astype("<f4")
        path = asset_path("sounds", name, ".ogg")
        source = ["-t", "f32", "-L", "-r", str(synth.RATE), "-c", str(x.ndim), "-"]
        subprocess.run(["sox", "-R", *source, "-C", "4", "--comment", "", path], input=samples.tobytes(), check=True)


@recipes.recipe
def reference_page():
    lines = [
        "# Sounds",
        "",
        "Written by `python3 art/make.py sounds` from the recipes in `art/sounds`.",
        "",
        "A name is a path under `assets/sounds` without `.ogg`; `steps/wood_1..4` is the set",
        "`steps/wood_1` to `steps/wood_4`. Music is stereo, the rest mono. Quiet things are stored",
        "quieter, so a volume of 0.5 to 1 suits all.",
        "",
        "| name | use |",
        "|---|---|",
    ]
    for family in sorted(FAMILIES, key=lambda family: family.name.split("/")[0]):
        numbers = f"_1..{family.variants}" if family.variants > 1 else ""
        lines.append(f"| `{family.name}{numbers}` | {'Loop. ' * family.loop}{family.use} |")
    (ASSETS.parent / "docs/sounds.md").write_text("\n".join(lines) + "\n")
