/*
 * Finds which rooms show in a picture and which ones a lamp lights, by walking from room to room
 * through portals. The constructor links rooms and portals by index. look carries rectangles of
 * the picture that are cut down at the portals, while spill carries a window in world space, from
 * which it builds the planes of each beam. Both read how far a portal is blocked. block adds to
 * that, so open_all has to run before moved leaves are put in again.
 */
#include "engine/render/visibility/room_graph.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine::render {
namespace {

constexpr float world_radius = 1e5F;
constexpr float probe_depth = 0.25F;   ///< how far from a portal its rooms are looked for
constexpr float doorway_depth = 0.6F;  ///< this near, an eye or a door leaf stands in the portal
constexpr float shut_cover = 0.8F;     ///< a leaf is smaller than its portal by the frame
constexpr float shut_play = 0.1F;      ///< how far a shut leaf may stand askew
constexpr float edge_sharpness = 3;    ///< a beam's edge fades over the inverse of this
constexpr float grazing = 0.01F;
constexpr int most_portals_passed = 3;
/// Of a room, kept apart before the nearest two are joined. Each one is followed on through the room's portals.
constexpr std::size_t most_openings = 8;

int thinnest_axis(glm::vec3 size) {
    return size.x <= std::min(size.y, size.z) ? 0 : size.y <= size.z ? 1 : 2;
}

// A negative component is the gap between the boxes on that axis.
glm::vec3 overlap(const Bounds& a, const Bounds& b) {
    return glm::min(a.max, b.max) - glm::max(a.min, b.min);
}

float area_across(glm::vec3 size, int axis) {
    return std::max(size[(axis + 1) % 3], 0.0F) * std::max(size[(axis + 2) % 3], 0.0F);
}

// Goes around the rectangle, so each corner and the next one share an edge, which planes_around
// relies on.
std::array<glm::vec3, 4> corners(const Bounds& rectangle, int axis) {
    std::array<glm::vec3, 4> result{rectangle.min, rectangle.min, rectangle.max, rectangle.min};
    result[1][(axis + 1) % 3] = rectangle.max[(axis + 1) % 3];
    result[3][(axis + 2) % 3] = rectangle.max[(axis + 2) % 3];
    return result;
}

glm::mat4 planes_around(glm::vec3 lamp, const Bounds& rectangle, int axis) {
    const auto points = corners(rectangle, axis);
    glm::mat4 planes;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 normal = glm::normalize(glm::cross(points[i] - lamp, points[(i + 1) % 4] - lamp)) * edge_sharpness;
        if (glm::dot(normal, rectangle.center() - lamp) < 0) normal = -normal;
        // The plane holds the lamp and one edge. Its value is 1 on the plane and rises by 3 per
        // unit inwards, so a point 0.1 inside gives 1.3 and one a third of a unit outside gives 0.
        planes[i] = glm::vec4(normal, 1 - glm::dot(normal, lamp));
    }
    return planes;
}

/// The part of `next`, flat in `next_axis`, that `lamp` sees through `window`.
Bounds seen_through(glm::vec3 lamp, const Bounds& window, int window_axis, const Bounds& next, int next_axis) {
    const float depth = next.min[next_axis] - lamp[next_axis];
    Bounds lit{glm::vec3(world_radius), glm::vec3(-world_radius)};
    for (const glm::vec3& corner : corners(window, window_axis)) {
        // A ray that runs away from the plane is taken to meet it far off.
        const glm::vec3 ray = corner - lamp;
        // With a depth of 4, a ray that covers 2 of it has the ratio 0.5 and is doubled. A
        // negative ratio becomes 0.01, so that ray is made 100 times as long.
        const glm::vec3 point = lamp + ray / std::max(ray[next_axis] / depth, grazing);
        lit = {glm::min(lit.min, point), glm::max(lit.max, point)};
    }
    lit.min[next_axis] = lit.max[next_axis] = next.min[next_axis];
    // Where the two do not meet, min ends up above max, which area_across counts as no area.
    return {glm::max(lit.min, next.min), glm::min(lit.max, next.max)};
}

float area(const ClipRect& rect) {
    const glm::vec2 size = rect.max - rect.min;
    return size.x * size.y;
}

/// Adds what else of a room shows, and returns what is to be followed on through it, if anything.
std::optional<ClipRect> add_opening(std::vector<ClipRect>& openings, const ClipRect& added) {
    // A rectangle inside a known one adds nothing. This is also what ends the walk in look when it
    // comes back to a room.
    if (std::ranges::any_of(openings, [&](const ClipRect& known) { return (known | added) == known; })) {
        return std::nullopt;
    }
    std::erase_if(openings, [&](const ClipRect& known) { return (known | added) == added; });
    if (openings.size() < most_openings) return openings.emplace_back(added);
    // When the list is full, the one that grows least takes the new one in. The whole union is
    // returned, since it may show more than either did.
    ClipRect& nearest = *std::ranges::min_element(
        openings, {}, [&](const ClipRect& known) { return area(known | added) - area(known); });
    nearest = nearest | added;
    return nearest;
}

}  // namespace

bool RoomGraph::Sight::may_show(int room, const Bounds& bounds, const glm::mat4& view_projection) const {
    return around[room].may_show(bounds, view_projection) &&
           std::ranges::any_of(through[room],
                               [&](const ClipRect& opening) { return opening.may_show(bounds, view_projection); });
}

/// How light came into a room.
struct RoomGraph::Passage {
    int room;
    float strength = 1;
    int portals_passed = 0;
    Bounds window;
    int axis = 0;
};

float RoomGraph::Portal::depth(int room, glm::vec3 point) const {
    const float offset = point[axis] - bounds.min[axis];
    return room == above ? offset : -offset;
}

float RoomGraph::Portal::openness() const {
    // A blocked value of 0.4 leaves 0.5 open, and 0.8 or more leaves nothing.
    return std::max(1 - blocked / shut_cover, 0.0F);
}

RoomGraph::RoomGraph(std::span<const Bounds> rooms, std::span<const Opening> portals) {
    rooms_.push_back({{glm::vec3(-world_radius), glm::vec3(world_radius)}});
    for (const Bounds& bounds : rooms) rooms_.push_back({bounds});

    for (auto [bounds, glazed] : portals) {
        const int axis = thinnest_axis(bounds.size());
        glm::vec3 step(0);
        // An opening 0.2 thick is probed 0.35 to either side of its centre, which is past its own
        // faces.
        step[axis] = bounds.size()[axis] / 2 + probe_depth;
        const int below = room_at(bounds.center() - step);
        const int above = room_at(bounds.center() + step);
        // With one room on both sides there is nothing to join, and the portal gets no index.
        if (below == above) continue;
        bounds.min[axis] = bounds.max[axis] = bounds.center()[axis];
        for (const int room : {below, above}) rooms_[room].portals.push_back(static_cast<int>(portals_.size()));
        portals_.push_back({bounds, axis, below, above, glazed});
    }
}

int RoomGraph::room_at(glm::vec3 point) const {
    // Later rooms win where boxes overlap. Room 0 is left out, being the answer when no other
    // holds the point.
    for (int room = size() - 1; room > outdoors; --room) {
        if (bounds(room).contains(point)) return room;
    }
    return outdoors;
}

std::vector<int> RoomGraph::rooms_of(const Bounds& box) const {
    // What lies flat on a floor belongs above it.
    std::vector<int> found{room_at(box.center() + glm::vec3(0, grazing, 0))};
    // The list grows while it is walked, so a box is followed through several portals in a row. An
    // index stays valid here where an iterator would not.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (const int index : rooms_[found[i]].portals) {
            const Portal& portal = portals_[index];
            const glm::vec3 shared = overlap(box, portal.bounds);
            const int next = portal.beyond(found[i]);
            const bool reaches = shared[portal.axis] > -doorway_depth && shared[(portal.axis + 1) % 3] >= 0 &&
                                 shared[(portal.axis + 2) % 3] >= 0;
            if (reaches && std::ranges::find(found, next) == found.end()) found.push_back(next);
        }
    }
    return found;
}

void RoomGraph::open_all() {
    for (Portal& portal : portals_) portal.blocked = 0;
}

// Adds to what is blocked already, so two leaves in one portal sum up. Only portals of the room
// that holds the leaf's centre are looked at.
void RoomGraph::block(const Bounds& leaf, float thickness) {
    for (const int index : rooms_[room_at(leaf.center())].portals) {
        Portal& portal = portals_[index];
        const glm::vec3 shared = overlap(leaf, portal.bounds);
        if (shared[portal.axis] < -doorway_depth) continue;
        const float whole = area_across(portal.bounds.size(), portal.axis);
        const float cover = area_across(shared, portal.axis) / whole;
        // A leaf that has swung a little still covers the portal from the front, but not from the side.
        const bool ajar = leaf.size()[portal.axis] > thickness + shut_play;
        // A full cover that is ajar counts 0.64, which leaves an openness of 0.2, so one such leaf
        // alone does not shut the portal.
        portal.blocked += ajar ? cover * shut_cover * shut_cover : cover;
    }
}

RoomGraph::Sight RoomGraph::look(glm::vec3 eye, const glm::mat4& view_projection) const {
    Sight sight{std::vector<ClipRect>(rooms_.size()), std::vector<std::vector<ClipRect>>(rooms_.size()),
                std::vector<bool>(rooms_.size())};
    std::vector<std::optional<ClipRect>> portal_rects(portals_.size());
    std::vector<std::pair<int, ClipRect>> pending{{room_at(eye), ClipRect::whole()}};
    sight.through[pending.front().first] = {ClipRect::whole()};
    while (!pending.empty()) {
        const auto [room, seen] = pending.back();
        pending.pop_back();
        for (const int index : rooms_[room].portals) {
            const Portal& portal = portals_[index];
            const bool in_doorway = portal.bounds.distance_to(eye) < doorway_depth;
            // The eye has to be on this room's side of a portal that is not shut. Close to the
            // portal neither test applies, as the eye may be just past its plane, and the view is
            // passed on uncut.
            if (!in_doorway && (portal.openness() == 0 || portal.depth(room, eye) < 0)) continue;
            std::optional<ClipRect>& rect = portal_rects[index];
            // Depends on the view alone, so one projection serves every visit to the portal.
            if (!in_doorway && !rect) rect = ClipRect::around(portal.bounds, view_projection);
            const ClipRect through = in_doorway ? seen : seen & *rect;
            if (through.empty()) continue;
            const int next = portal.beyond(room);
            if (portal.glazed) {
                sight.behind_glass[next] = true;
                continue;
            }
            if (const auto onward = add_opening(sight.through[next], through)) pending.emplace_back(next, *onward);
        }
    }
    for (std::size_t room = 0; room < rooms_.size(); ++room) {
        for (const ClipRect& opening : sight.through[room]) sight.around[room] = sight.around[room] | opening;
    }
    return sight;
}

std::vector<RoomGraph::Beam> RoomGraph::shine(glm::vec3 lamp, float range) const {
    const glm::vec4 everywhere(0, 0, 0, 1);
    // This column gives 1 for any point, so the lamp's own room is lit throughout.
    std::vector<Beam> beams{{room_at(lamp), {everywhere, everywhere, everywhere, everywhere}, 1, {lamp, lamp}}};
    spill(lamp, range, {beams.front().room}, beams);
    return beams;
}

void RoomGraph::spill(glm::vec3 lamp, float range, const Passage& passage, std::vector<Beam>& beams) const {
    // No record of visited rooms is kept, so this limit bounds the recursion, and a room reached
    // in two ways gets two beams.
    if (passage.portals_passed == most_portals_passed) return;
    for (const int index : rooms_[passage.room].portals) {
        const Portal& portal = portals_[index];
        // Losses multiply: two portals that are half open pass on 0.25.
        const float strength = passage.strength * portal.openness();
        // A lamp in the plane of the portal would give seen_through a depth of 0 and planes_around
        // no usable normals.
        if (strength == 0 || portal.depth(passage.room, lamp) < grazing) continue;
        // The first portal is lit whole. A later one gets just what the lamp sees of it through
        // the window before.
        const Bounds window = passage.portals_passed == 0
                                  ? portal.bounds
                                  : seen_through(lamp, passage.window, passage.axis, portal.bounds, portal.axis);
        if (area_across(window.size(), portal.axis) < grazing || window.distance_to(lamp) > range) continue;
        const int next = portal.beyond(passage.room);
        beams.push_back({next, planes_around(lamp, window, portal.axis), strength, window});
        spill(lamp, range, {next, strength, passage.portals_passed + 1, window, portal.axis}, beams);
    }
}

}  // namespace engine::render
