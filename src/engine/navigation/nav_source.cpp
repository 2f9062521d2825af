/*
 * Gathers the input of a navigation bake from a scene and stores the baked mesh behind a one-line
 * signature. The constructor takes a snapshot of settings and geometry, on which both baking and
 * signing rest. read_file() recomputes the signature from that snapshot and the file's own data,
 * so a change in either shows as a mismatch.
 */
#include "engine/navigation/nav_source.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// Hashes the bytes, not the values, so 0 and -0 differ.
template <class T>
std::size_t hash_of(std::span<const T> values) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

}  // namespace

DESCRIBE(NavBakeSettings,
         FIELDS(layers, agent_radius, agent_height, step_height, slope_limit, cell_size, cell_height, min_island_area));

NavSource::NavSource(Assets& assets, Object& root)
    : settings_(assets.read_record<NavBakeSettings>("settings/navigation.yaml")) {
    add_colliders(root);
    // The order of the visit enters the signature as well, so reordered links ask for a new bake.
    root.visit([&](const Object& object) {
        if (const NavLink* link = object.find_component<NavLink>()) geometry_.links.push_back(link->ends());
        if (const auto* barrier = object.find_component<NavBarrier>()) geometry_.barriers.push_back(barrier->bounds());
    });
}

void NavSource::add_colliders(const Object& object) {
    // Returning here skips the whole subtree, so colliders below a moving or inactive object are
    // left out too.
    if (!object.is_active() || object.get<RigidBody>() || object.get<CharacterMotor>() || object.get<NavAgent>())
        return;
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->is_enabled() || collider->is_trigger() || !settings_.layers.has(object.layer))
            continue;
        const Vec3 center = collider->world_center();
        const Quat rotation = collider->world_rotation();
        for (const Vec3& corner : collider->shape().triangles())
            geometry_.triangles.push_back(center + rotation * corner);
    }
    for (const auto& child : object.children()) add_colliders(*child);
}

std::string NavSource::signature(const NavData& data) const {
    std::vector<Vec3> links;
    // The flag becomes a vector of all 0 or all 1, so that it can be hashed along with the ends.
    for (const auto& [start, end, two_way] : geometry_.links) links.insert(links.end(), {start, end, Vec3(two_way)});
    for (const auto& [min, max] : geometry_.barriers) links.insert(links.end(), {min, max});
    return fmt::format("navigation {:x} {:x} {:x} {:x}\n", hash_of<NavBakeSettings>({&settings_, 1}),
                       hash_of<Vec3>(geometry_.triangles), hash_of<Vec3>(links), hash_of<std::uint8_t>(data));
}

std::string NavSource::bake_file() const {
    const NavData data = bake();
    return signature(data).append(data.begin(), data.end());
}

std::optional<NavData> NavSource::read_file(std::string_view content) const {
    // Without a line break, npos + 1 wraps to 0: the signature part is then empty and cannot
    // match.
    const std::size_t data_start = content.find('\n') + 1;
    NavData data(content.begin() + data_start, content.end());
    if (content.substr(0, data_start) != signature(data)) return std::nullopt;
    return data;
}

}  // namespace engine
