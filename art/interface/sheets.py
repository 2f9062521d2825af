"""Writes the pictures to assets/textures/ui."""

from common.files import write_texture
from common.recipes import recipe

from . import actions, icons, overlays, plates


@recipe
def action_buttons():
    for pictogram in actions.PICTOGRAMS:
        write_texture(f"ui/action/{pictogram.__name__}", plates.action_button(pictogram))


@recipe
def plain_icons():
    for pictogram in icons.PICTOGRAMS:
        write_texture(f"ui/icon/{pictogram.__name__}", plates.icon(pictogram))


@recipe
def backgrounds():
    for draw in plates.PLATES + overlays.OVERLAYS:
        write_texture(f"ui/{draw.__name__}", draw())
