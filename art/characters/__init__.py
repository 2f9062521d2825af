"""The players, the enemy, their clips and the first-person arms.

Everything here is in the game's space (x right, y up, z forward); `gltf` mirrors it on the way out.
"""

NEEDS_BLENDER = True
