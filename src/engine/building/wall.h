#pragma once

#include <span>

#include "engine/building/room_mesh.h"

namespace engine::building {

/// One side of a room, with the openings in it. A room shows only its own half of a wall.
class Wall {
public:
    /// Takes those of `openings` that lie in this wall.
    Wall(const RoomPlan& room, Side side, std::span<const Opening> openings);

    const std::vector<Opening>& openings() const { return openings_; }

    void draw(RoomMesh& mesh) const;
    /// The boxes that stop a body. Windows are part of them.
    std::vector<Bounds> solids() const;

private:
    /// A rectangle in the wall's middle plane, drawn out between two depths into the room.
    Bounds at_depth(Bounds rectangle, float near, float far) const;
    /// The rectangle made wider at both ends and taller at the top and bottom, or smaller for negative amounts.
    Bounds grown(Bounds rectangle, float sideways, float vertically) const;

    void draw_surface(RoomMesh& mesh, const Bounds& face, int axis, float direction) const;
    void draw_mouldings(RoomMesh& mesh, const Bounds& piece) const;
    void draw_reveals(RoomMesh& mesh, const Bounds& hole) const;
    void draw_frame(RoomMesh& mesh, const Bounds& hole) const;
    void draw_glazing(RoomMesh& mesh, const Bounds& hole) const;

    const RoomPlan& room_;
    Side side_;
    std::vector<Opening> openings_;
};

}  // namespace engine::building
