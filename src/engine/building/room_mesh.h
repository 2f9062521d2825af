#pragma once

#include <array>

#include "engine/building/plan.h"
#include "engine/model/mesh.h"

namespace engine::building {

struct Paint {
    std::string material;
    Vec3 tint{1};
    float texture_size = storey_height;
};

/// Gathers the faces of one room. They are textured by their place in the world and darkened towards its corners.
class RoomMesh {
public:
    /// `openings` are those in the room's own walls.
    RoomMesh(const RoomPlan& room, std::vector<Opening> openings);

    /// A rectangle that is flat in `axis` and faces its high (1) or low (-1) end.
    void add_face(const Bounds& face, int axis, float direction, const Paint& paint);
    /// The ceiling, flat at its height and facing down. Its brightness is only kept at its vertices, and a lamp on a
    /// wall lights it closely from below, so it is divided into cells small enough to follow the blotches.
    void add_ceiling(const Bounds& face, const Paint& paint);
    void add_box(const Bounds& box, const Paint& sides, const Paint& top);
    void add_box(const Bounds& box, const Paint& paint) { add_box(box, paint, paint); }

    Mesh finish() &&;

private:
    /// The face's two edges along `axis`, and the room's cuts between them; with `longest`, each piece cut again
    /// into equal parts no longer than that.
    std::vector<float> divide(const Bounds& face, int axis, float longest = 0) const;
    void add_grid(const Bounds& face, int axis, float direction, const Paint& paint, float longest);
    float brightness(Vec3 point, int normal_axis) const;
    bool is_open(Side side, Vec3 point) const;
    MeshPart& part_for(const std::string& material);

    const RoomPlan& room_;
    std::vector<Opening> openings_;
    /// All faces are divided at the same places, so that no vertex lies in the middle of a neighbour's edge.
    std::array<std::vector<float>, 3> cuts_;
    Mesh mesh_;
};

}  // namespace engine::building
