"""Declares an item: its model, and the inventory icon that is rendered from it."""

from PIL import Image, ImageFilter

from common import recipes
from common.files import write_texture
from common.model import Model
from props.portrait import portrait

ICON_SIZE = (128, 128)
HALO = (235, 228, 210, 0)


def _with_halo(icon):
    """A faint pale edge, so that a dark item shows on a dark slot."""
    halo = Image.new("RGBA", icon.size, HALO)
    outline = icon.getchannel("A").filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(1))
    halo.putalpha(outline.point(lambda alpha: alpha * 0.55))
    return Image.alpha_composite(halo, icon)


def item(yaw=30, pitch=20, roll=0):
    """Decorator; the angles pose the model for its icon."""

    def register(build):
        name = f"items/{build.__name__}"

        def make():
            model = Model()
            build(model)
            model.save(name)
            write_texture(name, _with_halo(portrait(model, ICON_SIZE, yaw, pitch, roll)))

        recipes.register("items", build.__name__, make)
        return build

    return register
