"""Writes textures, materials and other files into assets/."""

from pathlib import Path

import numpy as np
import yaml
from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def asset_path(folder, name, ending):
    """The file of an asset, with its folder made."""
    path = ASSETS / folder / f"{name}{ending}"
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write_texture(name, pixels):
    """`pixels` is a PIL image, or rows (top first) of grey, RGB or RGBA values from 0 to 1."""
    if not isinstance(pixels, Image.Image):
        pixels = Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))
    pixels.save(asset_path("textures", name, ".png"), optimize=True)


def write_material(name, **fields):
    """Fields: albedo, normal, color, gloss, emission, blend, unlit, two_sided."""
    lines = (f"{key}: {_flow(value)}\n" for key, value in fields.items())
    asset_path("materials", name, ".yaml").write_text("".join(lines))


def _flow(value):
    return yaml.safe_dump([value], default_flow_style=True).strip()[1:-1]
