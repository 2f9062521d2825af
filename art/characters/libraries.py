"""The clip libraries. assets/animators/ times its events to these clips."""

from common.recipes import recipe

from . import enemy_moves, gltf, player_hands, player_moves
from .chainsaw import FRONT_HANDLE
from .rig import Rig, reach
from .skeleton import ENEMY, PLAYER

UNDER_BARREL = reach(0, 0.08, 0.82, -10, 45, 75)  # on the shotgun's pump
PLAYER_RIG = Rig(PLAYER, support=UNDER_BARREL)
ENEMY_RIG = Rig(ENEMY, support=reach(*FRONT_HANDLE, 15, 25, -90))


@recipe
def player_clips():
    gltf.write_clips("player_clips", PLAYER_RIG, player_moves.clips() | player_hands.clips())


@recipe
def enemy_clips():
    gltf.write_clips("enemy_clips", ENEMY_RIG, enemy_moves.clips())
