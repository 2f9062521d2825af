"""What a player can carry, each with its icon. The origin is the grip."""

NEEDS_BLENDER = True
