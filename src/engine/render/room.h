#pragma once

#include "engine/math/bounds.h"
#include "engine/render/listed.h"

namespace engine {

/// A box of space that sight and light leave only through portals. The renderers on or below its object belong to
/// it; all else belongs to the room that it stands in.
class Room final : public Listed<Room> {
public:
    Bounds bounds;  ///< in the world, out to the middle of the walls, so that neighbours touch
    Color ambient;  ///< multiplies the scene's ambient light
};

/// An opening between the rooms on its two sides, or between a room and the outdoors.
class Portal final : public Listed<Portal> {
public:
    Bounds bounds;        ///< in the world, flat in one axis
    bool glazed = false;  ///< filled by a pane that lets a lamp's light through but hides what lies beyond
};

/// Makes the mesh on its object a door leaf, which shuts the portal that it stands in.
class Occluder final : public Listed<Occluder> {};

}  // namespace engine
