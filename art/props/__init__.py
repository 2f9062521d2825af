"""Machines, locks, doors and obstacles, with the pictures for effects and minigames."""

NEEDS_BLENDER = True
