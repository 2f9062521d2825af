"""Furniture, fittings and litter. What stands free is centred on its origin; what hangs has it on the wall."""

NEEDS_BLENDER = True
