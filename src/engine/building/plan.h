#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/bounds.h"

namespace engine {
class Assets;
}

namespace engine::building {

inline constexpr float storey_height = 6.5F;
inline constexpr float slab_thickness = 0.5F;
inline constexpr float wall_thickness = 0.4F;

// Indices into a vector.
inline constexpr int x_axis = 0;
inline constexpr int y_axis = 1;
inline constexpr int z_axis = 2;

/// The materials of a room.
struct Style {
    std::string floor;
    std::string tag;  ///< of what is walked on
    std::string wall;
    std::string ceiling = "ceiling";
    std::string dado;  ///< the lower part of the wall; a style without one has no mouldings either
    Vec3 dado_tint{1};
    float dado_height = 2.3F;
};

/// One of a room's four sides.
struct Side {
    int axis = x_axis;  ///< the one that its wall is flat in
    bool high = false;

    int along() const { return axis == x_axis ? z_axis : x_axis; }
    float inward() const { return high ? -1 : 1; }
    float plane(const Bounds& box) const { return (high ? box.max : box.min)[axis]; }
    bool operator==(const Side&) const = default;
};

inline constexpr Side west{x_axis, false};
inline constexpr Side east{x_axis, true};
inline constexpr Side south{z_axis, false};
inline constexpr Side north{z_axis, true};
inline constexpr Side all_sides[] = {west, east, south, north};

struct Opening {
    enum class Finish { bare, framed, glazed };

    Bounds bounds;  ///< flat, in the middle of the wall
    Finish finish = Finish::bare;

    bool passable() const { return finish != Finish::glazed; }
};

/// A solid box in a room: a gallery, a terrace, a landing.
struct Block {
    Bounds bounds;
    Style style;
};

/// Straight stairs along x or z, between the middles of their lower and upper edges.
struct Flight {
    Vec3 from{0};
    Vec3 to{0};
    float width = 0;
};

struct RoomPlan {
    std::string name;
    Style style;
    Bounds bounds;    ///< to the middle of the walls, and from the floor to the ceiling
    float level = 0;  ///< of its storey
    bool has_floor = true;
    bool has_ceiling = true;
    bool leads_up = false;             ///< open to the room above
    std::optional<float> garden_wall;  ///< the top of the walls of a room under the sky
    std::optional<Side> facade;        ///< the one side that rises above them
    std::vector<Block> blocks;
    std::vector<Flight> flights;

    /// A side's rectangle, in the middle of its wall.
    Bounds wall(Side side) const;
    bool holds(Side side, const Opening& opening) const;
};

/// plans/NAME.yaml, checked, with every measure in the world's space.
struct Plan {
    struct Floor {
        std::string name;
        Vec3 ambient{1};
        std::vector<RoomPlan> rooms;
    };

    std::vector<Floor> floors;
    std::vector<Opening> openings;

    static Plan load(Assets& assets, const std::string& name);
};

}  // namespace engine::building
