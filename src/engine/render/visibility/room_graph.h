#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/visibility/clip_rect.h"

namespace engine::render {

/// The boxes that space is divided into and the openings between them: what can be seen from where, and where a
/// lamp's light gets to.
class RoomGraph {
public:
    /// All that is in no room.
    static constexpr int outdoors = 0;

    /// Light that enters a room. It falls where `vec4(point, 1) * opening` is at least 1 in all four components,
    /// and fades out towards 0.
    struct Beam {
        int room;
        glm::mat4 opening;
        float strength;
        Bounds window;  ///< the part of the last portal that it came through; the lamp itself in its own room
    };

    /// Where the rooms show in the picture.
    struct Sight {
        /// By room, around all that shows of it; empty where nothing does.
        std::vector<ClipRect> around;
        /// By room, the openings that it shows through, each cut down by those on the way to it. Looking through two
        /// windows of a room shows less of it than the rectangle around both.
        std::vector<std::vector<ClipRect>> through;
        /// By room, whether it lies behind a pane in sight, which hides it but lets its light out.
        std::vector<bool> behind_glass;

        /// False only if nothing of `bounds`, which stands in `room`, shows.
        bool may_show(int room, const Bounds& bounds, const glm::mat4& view_projection) const;
        /// What the room's lamps light may show: the room does, or it is behind glass.
        bool seen_or_behind_glass(int room) const { return !around[room].empty() || behind_glass[room]; }
    };

    /// A flat box that joins the rooms on its two sides. Light passes a glazed one, but sight does not.
    struct Opening {
        Bounds bounds;
        bool glazed = false;
    };

    RoomGraph() : RoomGraph({}, {}) {}
    /// The first of `rooms` becomes room 1.
    RoomGraph(std::span<const Bounds> rooms, std::span<const Opening> portals);

    int size() const { return static_cast<int>(rooms_.size()); }
    const Bounds& bounds(int room) const { return rooms_[room].bounds; }
    int room_at(glm::vec3 point) const;
    /// The room of the box's centre, then those that it reaches into through a portal.
    std::vector<int> rooms_of(const Bounds& box) const;

    void open_all();
    /// Narrows the portals that a door leaf stands in. `thickness` is the leaf's own.
    void block(const Bounds& leaf, float thickness);

    Sight look(glm::vec3 eye, const glm::mat4& view_projection) const;
    /// The lamp's own room first.
    std::vector<Beam> shine(glm::vec3 lamp, float range) const;

private:
    struct Room {
        Bounds bounds;
        std::vector<int> portals;
    };

    struct Portal {
        Bounds bounds;
        int axis;
        int below;  ///< the room on the side of lower coordinates
        int above;
        bool glazed;
        float blocked = 0;

        int beyond(int room) const { return room == below ? above : below; }
        /// How far before the portal `point` is, for someone in `room`.
        float depth(int room, glm::vec3 point) const;
        float openness() const;
    };

    struct Passage;
    void spill(glm::vec3 lamp, float range, const Passage& passage, std::vector<Beam>& beams) const;

    std::vector<Room> rooms_;
    std::vector<Portal> portals_;
};

}  // namespace engine::render
