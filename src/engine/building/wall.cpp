/*
 * Builds one side of a room in two forms: faces and boxes to draw, and boxes to collide with. Both
 * start from `cut_out`, which splits the wall's rectangle round the openings, and both use
 * `at_depth` to place the flat pieces across the wall. Depths count from the wall's middle plane
 * into the room, so the visible surface lies at `face_depth`. Trim and glass follow for each
 * opening according to its finish. A wall refers to its room plan without copying it, so the plan
 * must outlive it.
 */
#include "engine/building/wall.h"

namespace engine::building {
namespace {

constexpr float face_depth = wall_thickness / 2;
constexpr float frame_width = 0.24F;
constexpr float frame_depth = face_depth + 0.11F;
constexpr float sill_depth = face_depth + 0.25F;
constexpr float pane_width = 0.9F;
constexpr float bar_width = 0.08F;
constexpr float sliver = 0.001F;

const Paint woodwork{"painted_metal", {0.13F, 0.085F, 0.055F}, 2.5F};
const Paint glazing_bars{"painted_metal", Vec3(0.12F), 2.5F};
const Paint glass{"window_pane"};

Bounds between_heights(Bounds box, float bottom, float top) {
    box.min.y = bottom;
    box.max.y = top;
    return box;
}

/// The rectangles that are left of `whole` when the holes are cut out.
std::vector<Bounds> cut_out(const Bounds& whole, std::vector<Opening> holes, int along) {
    // The edges of the holes cut `whole` into upright strips. A wall 10 wide and 3 high, with a
    // window from 4 to 6 across and 1 to 2 up, gives four pieces: 0 to 4 and 6 to 10 at full
    // height, and 4 to 6 below and above the window. Holes must lie within `whole` along the wall,
    // as their edges are not clipped to it.
    std::vector<float> edges{whole.min[along], whole.max[along]};
    for (const Opening& hole : holes) edges.insert(edges.end(), {hole.bounds.min[along], hole.bounds.max[along]});
    std::ranges::sort(edges);
    // The walk up a strip needs the lowest hole first, since `rest` holds what remains above the
    // holes passed so far.
    std::ranges::sort(holes, {}, [](const Opening& hole) { return hole.bounds.min.y; });

    std::vector<Bounds> pieces;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        // Holes that share an edge list it twice, which would give a strip without width.
        if (edges[i] - edges[i - 1] < sliver) continue;
        Bounds rest = whole;
        rest.min[along] = edges[i - 1];
        rest.max[along] = edges[i];
        const float middle = rest.center()[along];
        for (const auto& [hole, finish] : holes) {
            if (middle < hole.min[along] || middle > hole.max[along]) continue;
            pieces.push_back(between_heights(rest, rest.min.y, hole.min.y));
            rest.min.y = hole.max.y;
        }
        pieces.push_back(rest);
    }
    // A hole that reaches the floor or the top leaves a piece without height there, as a door does
    // at its foot.
    std::erase_if(pieces, [](const Bounds& piece) { return piece.size().y < sliver; });
    return pieces;
}

}  // namespace

Wall::Wall(const RoomPlan& room, Side side, std::span<const Opening> openings) : room_(room), side_(side) {
    for (const Opening& opening : openings) {
        if (room.holds(side, opening)) openings_.push_back(opening);
    }
}

void Wall::draw(RoomMesh& mesh) const {
    // Half a wall's thickness comes off both ends, where the adjoining walls' visible surfaces
    // stand.
    for (const Bounds& piece : cut_out(grown(room_.wall(side_), -face_depth, 0), openings_, side_.along())) {
        draw_surface(mesh, at_depth(piece, face_depth, face_depth), side_.axis, side_.inward());
        if (!room_.style.dado.empty()) draw_mouldings(mesh, piece);
    }
    for (const auto& [hole, finish] : openings_) {
        if (finish == Opening::Finish::bare) {
            draw_reveals(mesh, hole);
        } else {
            draw_frame(mesh, hole);
        }
        if (finish == Opening::Finish::glazed) draw_glazing(mesh, hole);
    }
}

std::vector<Bounds> Wall::solids() const {
    std::vector<Opening> ways = openings_;
    std::erase_if(ways, [](const Opening& opening) { return !opening.passable(); });
    std::vector<Bounds> boxes = cut_out(room_.wall(side_), ways, side_.along());
    // Unlike the drawn half, these boxes go through the full thickness of the wall, and they run
    // to its ends.
    for (Bounds& box : boxes) box = at_depth(box, -face_depth, face_depth);
    return boxes;
}

Bounds Wall::at_depth(Bounds rectangle, float near, float far) const {
    const float plane = side_.plane(room_.bounds);
    // On the high side, into the room means towards lower coordinates. With the plane at 10,
    // depths 0 to 0.2 give 9.8 to 10; a low side at 0 gives 0 to 0.2. Equal depths give a flat
    // rectangle.
    rectangle.min[side_.axis] = side_.high ? plane - far : plane + near;
    rectangle.max[side_.axis] = side_.high ? plane - near : plane + far;
    return rectangle;
}

Bounds Wall::grown(Bounds rectangle, float sideways, float vertically) const {
    Vec3 margin(0, vertically, 0);
    margin[side_.along()] = sideways;
    return {rectangle.min - margin, rectangle.max + margin};
}

void Wall::draw_surface(RoomMesh& mesh, const Bounds& face, int axis, float direction) const {
    const Style& style = room_.style;
    const float dado_top = style.dado.empty() ? face.min.y : room_.level + style.dado_height;
    // The clamp lets one rule serve pieces of any height: a piece above a window lies wholly over
    // the dado and gets wall paint alone, and one that ends below the dado's top gets no wall
    // paint.
    const float split = std::clamp(dado_top, face.min.y, face.max.y);
    if (split > face.min.y) {
        mesh.add_face(between_heights(face, face.min.y, split), axis, direction, {style.dado, style.dado_tint});
    }
    if (split < face.max.y) mesh.add_face(between_heights(face, split, face.max.y), axis, direction, {style.wall});
}

void Wall::draw_mouldings(RoomMesh& mesh, const Bounds& piece) const {
    const auto add = [&](float bottom, float top, float depth, const Paint& paint) {
        // A moulding is drawn where the piece spans its whole height. The piece over a door thus
        // gets no skirting, but does get a cornice if it reaches the ceiling.
        if (bottom < piece.min.y || top > piece.max.y) return;
        // Drawing the ends in by `sliver` keeps them out of the plane of the opening's edge, where
        // the side of a frame lies.
        mesh.add_box(at_depth(between_heights(grown(piece, -sliver, 0), bottom, top), face_depth, face_depth + depth),
                     paint);
    };
    const float dado_top = room_.level + room_.style.dado_height;
    add(room_.level, room_.level + 0.4F, 0.07F, woodwork);                              // skirting
    add(dado_top - 0.07F, dado_top + 0.07F, 0.06F, woodwork);                           // rail
    add(room_.bounds.max.y - 0.22F, room_.bounds.max.y, 0.18F, {room_.style.ceiling});  // cornice
}

void Wall::draw_reveals(RoomMesh& mesh, const Bounds& hole) const {
    const Bounds tunnel = at_depth(hole, 0, face_depth);
    const int along = side_.along();
    for (const Side jamb : {Side{along, false}, Side{along, true}}) {
        Bounds face = tunnel;
        face.min[along] = face.max[along] = jamb.plane(tunnel);
        // Treating the jambs as wall surface carries the dado round the corner into the opening at
        // the same height.
        draw_surface(mesh, face, along, jamb.inward());
    }
    mesh.add_face(between_heights(tunnel, hole.max.y, hole.max.y), y_axis, -1, {room_.style.wall});
}

void Wall::draw_frame(RoomMesh& mesh, const Bounds& hole) const {
    // The outline is no lower than the hole, so cutting the hole out leaves two uprights and a
    // head, with nothing across the foot.
    const Bounds outline = between_heights(grown(hole, frame_width, 0), hole.min.y, hole.max.y + frame_width);
    for (const Bounds& piece : cut_out(outline, {{hole}}, side_.along())) {
        mesh.add_box(at_depth(piece, 0, frame_depth), woodwork);
    }
}

void Wall::draw_glazing(RoomMesh& mesh, const Bounds& hole) const {
    const Bounds sill = between_heights(grown(hole, frame_width * 1.5F, 0), hole.min.y - frame_width / 2, hole.min.y);
    mesh.add_box(at_depth(sill, 0, sill_depth), woodwork);
    // The glass lies at a quarter of the bars' depth, so that the bars stand out in front of it.
    mesh.add_face(at_depth(hole, bar_width / 4, bar_width / 4), side_.axis, side_.inward(), glass);

    for (const int axis : {side_.along(), y_axis}) {
        // A hole 2.7 long gets 3 panes, with bars centred at 0.9 and 1.8. The minimum of 2 puts at
        // least one bar in each direction.
        const int panes = std::max(2, round_to_int(hole.size()[axis] / pane_width));
        for (int bar = 1; bar < panes; ++bar) {
            Bounds strip = hole;
            strip.min[axis] += (hole.size()[axis] * bar / panes) - bar_width / 2;
            strip.max[axis] = strip.min[axis] + bar_width;
            mesh.add_box(at_depth(strip, 0, bar_width), glazing_bars);
        }
    }
}

}  // namespace engine::building
