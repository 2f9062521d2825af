/*
 * Builds one room's mesh from flat rectangles, each split into a grid whose vertices carry the
 * shading. The constructor fixes the cuts for all three axes, `divide` picks those that fall
 * within a face, and `add_grid` lays out vertices and triangles. `brightness` darkens each vertex
 * by its distance to walls, floor and ceiling, except before openings one can pass. Faces are
 * grouped by material, and `finish` hands the result over once all have been added.
 */
#include "engine/building/room_mesh.h"

namespace engine::building {
namespace {

constexpr float corner_reach = 1.3F;
constexpr float corner_darkness = 0.55F;
constexpr float longest_edge = 7;
/// The blotches change over a few metres, and between vertices the brightness runs straight: cells as wide as
/// `longest_edge` leave straight-edged dark wedges where a lamp shows them up, which move wherever the cuts fall.
constexpr float longest_ceiling_edge = 1.75F;
// Cuts closer together than this count as one. It is also how near a point must be to an opening
// to lie in it.
constexpr float narrowest_strip = 0.05F;
constexpr float blotchiness = 0.14F;

float corner_shade(float distance) {
    // Brightness is 0.45 right at the surface, 0.725 at 0.65 away and 1 at `corner_reach`.
    return lerp(1 - corner_darkness, 1.0F, distance / corner_reach);
}

/// Slow changes of brightness, which hide that a texture repeats.
float blotches(Vec3 point) {
    const float waves =
        std::sin(dot(point, Vec3(0.43F, 0.5F, 0.17F))) * std::sin(dot(point, Vec3(-0.21F, 0.3F, 0.47F)));
    // The product of the sines lies between -1 and 1, so the result stays between 0.72 and 1.
    return 1 - blotchiness * (1 + waves);
}

// The sign of `direction` turns the texture round on opposite faces, so that neither shows it
// mirrored.
Vec2 texture_point(Vec3 point, int axis, float direction) {
    if (axis == y_axis) return Vec2(point.x, -point.z * direction);
    return Vec2(axis == x_axis ? point.z * direction : -point.x * direction, -point.y);
}

}  // namespace

RoomMesh::RoomMesh(const RoomPlan& room, std::vector<Opening> openings) : room_(room), openings_(std::move(openings)) {
    for (const int axis : {x_axis, y_axis, z_axis}) {
        // Bounds run to the middle of the walls but to the surface of floor and ceiling, so only x
        // and z need half a wall taken off.
        const float inset = axis == y_axis ? 0 : wall_thickness / 2;
        const float low = room.bounds.min[axis] + inset + corner_reach;
        const float high = room.bounds.max[axis] - inset - corner_reach;
        // The first and last cuts lie where the corner shading ends. A room from 0 to 20 is cut at
        // 1.5 and 18.5, and the 17 between them into three. In a narrow room `high` falls below
        // `low`; one piece is then kept, and the sort below restores the order.
        const int pieces = std::max(1, static_cast<int>(std::ceil((high - low) / longest_edge)));

        std::vector<float>& cuts = cuts_[axis];
        for (int cut = 0; cut <= pieces; ++cut) cuts.push_back(lerp(low, high, static_cast<float>(cut) / pieces));
        for (const Opening& opening : openings_) {
            cuts.insert(cuts.end(), {opening.bounds.min[axis], opening.bounds.max[axis]});
        }
        std::ranges::sort(cuts);
    }
}

void RoomMesh::add_face(const Bounds& face, int axis, float direction, const Paint& paint) {
    add_grid(face, axis, direction, paint, 0);
}

void RoomMesh::add_ceiling(const Bounds& face, const Paint& paint) {
    add_grid(face, y_axis, -1, paint, longest_ceiling_edge);
}

void RoomMesh::add_grid(const Bounds& face, int axis, float direction, const Paint& paint, float longest) {
    // In this order the cross product of the two points to the high end of `axis`.
    const int first = (axis + 1) % 3;
    const int second = (axis + 2) % 3;
    const std::vector<float> columns = divide(face, first, longest);
    const std::vector<float> rows = divide(face, second, longest);
    MeshPart& part = part_for(paint.material);

    const auto stride = static_cast<std::uint32_t>(columns.size());
    for (const float row : rows) {
        for (const float column : columns) {
            Vertex vertex{.position = face.min, .normal = Vec3(0)};
            vertex.position[first] = column;
            vertex.position[second] = row;
            vertex.normal[axis] = direction;
            vertex.uv = texture_point(vertex.position, axis, direction) / paint.texture_size;
            vertex.color = Vec4(paint.tint * brightness(vertex.position, axis), 1);

            const auto last = static_cast<std::uint32_t>(part.vertices.size());
            part.vertices.push_back(vertex);
            // The first row and column have no neighbours behind them to form a cell with.
            if (row == rows.front() || column == columns.front()) continue;
            // With three columns, the fifth vertex (4) closes the cell of 0, 1, 3 and 4. Counting
            // back from `last` also works when the part already holds other faces. `direction`
            // swaps the middle two corners, so that the triangles wind towards the side they face.
            const std::uint32_t opposite = last - stride - 1;
            const std::uint32_t before = direction > 0 ? last - stride : last - 1;
            const std::uint32_t after = direction > 0 ? last - 1 : last - stride;
            part.indices.insert(part.indices.end(), {opposite, before, last, opposite, last, after});
        }
    }
}

void RoomMesh::add_box(const Bounds& box, const Paint& sides, const Paint& top) {
    for (const int axis : {x_axis, y_axis, z_axis}) {
        Bounds low = box;
        Bounds high = box;
        low.max[axis] = box.min[axis];
        high.min[axis] = box.max[axis];
        add_face(low, axis, -1, sides);
        // Only the upper face gets `top`; the underside is painted like the sides.
        add_face(high, axis, 1, axis == y_axis ? top : sides);
    }
}

Mesh RoomMesh::finish() && {
    mesh_.fit_bounds();
    return std::move(mesh_);
}

std::vector<float> RoomMesh::divide(const Bounds& face, int axis, float longest) const {
    std::vector<float> edges{face.min[axis]};
    for (const float cut : cuts_[axis]) {
        // A face from 0 to 10 with cuts at 1.5, 1.52 and 8.5 gets the edges 0, 1.5, 8.5 and 10.
        if (cut > edges.back() + narrowest_strip && cut < face.max[axis] - narrowest_strip) edges.push_back(cut);
    }
    edges.push_back(face.max[axis]);
    if (longest <= 0) return edges;

    std::vector<float> finer{edges.front()};
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const float from = edges[i - 1];
        const int pieces = std::max(1, static_cast<int>(std::ceil((edges[i] - from) / longest)));
        for (int piece = 1; piece < pieces; ++piece)
            finer.push_back(lerp(from, edges[i], static_cast<float>(piece) / pieces));
        // The edge itself is stored, not an interpolated value, so it stays equal to the cut that
        // other faces use. With a `longest` of 1.75, the stretch from 1.5 to 8.5 becomes four
        // pieces.
        finer.push_back(edges[i]);
    }
    return finer;
}

float RoomMesh::brightness(Vec3 point, int normal_axis) const {
    float light = blotches(point);
    for (const Side side : all_sides) {
        // A wall is not darkened by itself or by the one opposite, only by those it meets.
        if (side.axis == normal_axis || is_open(side, point)) continue;
        light *= corner_shade((point[side.axis] - side.plane(room_.bounds)) * side.inward() - wall_thickness / 2);
    }
    if (normal_axis != y_axis) {
        if (room_.has_floor) light *= corner_shade(point.y - room_.bounds.min.y);
        if (room_.has_ceiling) light *= corner_shade(room_.bounds.max.y - point.y);
    }
    return light;
}

bool RoomMesh::is_open(Side side, Vec3 point) const {
    // The point is moved straight onto the wall, keeping its height: the floor before a doorway
    // stays bright, while the wall above the door's top still counts as closed.
    point[side.axis] = side.plane(room_.bounds);
    return std::ranges::any_of(openings_, [&](const Opening& opening) {
        return opening.passable() && opening.bounds.distance_to(point) < narrowest_strip;
    });
}

MeshPart& RoomMesh::part_for(const std::string& material) {
    const auto found = std::ranges::find(mesh_.parts, material, &MeshPart::material);
    // Adding a part may move the others, so a reference from an earlier call must not be used
    // after this.
    return found != mesh_.parts.end() ? *found : mesh_.parts.emplace_back(material);
}

}  // namespace engine::building
