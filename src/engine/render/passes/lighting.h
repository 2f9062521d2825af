#pragma once

#include <span>
#include <vector>

#include "engine/render/passes/frame.h"
#include "engine/render/visibility/room_graph.h"

namespace engine::render {

/// Which lamps light what, for one frame.
class Lighting {
public:
    struct Reach {
        const Lamp* lamp;
        glm::mat4 opening;
        float strength;
    };

    /// Keeps the lamps that reach a room on show or behind glass, the nearest to the eye first. `ambient` is by room.
    Lighting(std::vector<Lamp> lamps, std::vector<glm::vec3> ambient, const RoomGraph& rooms,
             const RoomGraph::Sight& sight, const View& view);
    Lighting(const Lighting&) = delete;

    std::span<Lamp> lamps() { return lamps_; }
    std::span<const Lamp> lamps() const { return lamps_; }
    glm::vec3 ambient(int room) const { return ambient_[room]; }
    /// The room is on show, or what stands in it may throw a shadow into one that is.
    bool matters(int room) const { return matters_[room]; }
    /// The rooms that one of `lamps()` sheds light into, its own first.
    std::span<const int> rooms_lit_by(const Lamp& lamp) const { return rooms_lit_[&lamp - lamps_.data()]; }

    /// The `count` lamps that do most for something, the strongest first.
    std::vector<Reach> strongest(const Bounds& bounds, std::span<const int> rooms, std::size_t count) const;
    /// All the light around a point, from whatever side.
    glm::vec3 light_at(glm::vec3 point, int room) const;

private:
    std::vector<Lamp> lamps_;
    std::vector<glm::vec3> ambient_;
    std::vector<std::vector<Reach>> by_room_;
    std::vector<bool> matters_;
    std::vector<std::vector<int>> rooms_lit_;
};

}  // namespace engine::render
