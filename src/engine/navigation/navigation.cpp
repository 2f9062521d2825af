/*
 * Ties the navigation mesh to the scene that uses it. A surface loads or bakes the mesh when it is
 * created and lets go of it when destroyed, and links and barriers write their state into it as
 * they are switched on and off. Agents walk in a phase callback. Point and path queries go to the
 * same mesh and come back empty when there is none.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_source.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"

namespace engine {

// Before everything else, so that it sees the scene as the build did, untouched by any script.
DESCRIBE(NavSurface, ORDER(-2000));
DESCRIBE(NavLink, FIELDS(start, end, two_way, cost));
DESCRIBE(NavBarrier, FIELDS(size));

void NavSurface::created() {
    Assets& assets = world().assets();
    const NavSource source(assets, world().root());
    const std::string path = fmt::format("navigation/{}.nav", scenes().current());
    std::optional<NavData> data;
    if (assets.exists(path)) {
        data = source.read_file(assets.read(path));
        if (!data) log::warning("{} is out of date or damaged; baking it anew", path);
    }
    navigation().mesh_ = std::make_shared<NavMesh>(data ? std::move(*data) : source.bake());
}

void NavSurface::destroyed() {
    navigation().mesh_.reset();
}

void NavLink::update() {
    if (cost != applied_cost_) apply();
}

void NavLink::apply() {
    // Computed once and kept, so the mesh is always asked about the same ends, even if the object
    // has moved since.
    if (!baked_ends_) baked_ends_ = ends();
    // This is the cost as set, not the one raised to 1. For a cost of 0.25, storing 1 would make
    // `update` see a difference and apply the link again on every call.
    applied_cost_ = cost;
    const std::shared_ptr<NavMesh>& mesh = navigation().mesh();
    if (mesh && !mesh->set_link(*baked_ends_, is_running(), std::max(cost, 1.0F)) && is_running()) {
        throw ScriptError("an end of this link does not reach the navigation mesh");
    }
}

void NavBarrier::apply() const {
    if (const std::shared_ptr<NavMesh>& mesh = navigation().mesh()) mesh->set_barrier(bounds(), is_running());
}

Navigation::Navigation() {
    world().on(Phase::Agents, [this] {
        for (NavAgent* agent : agents_) agent->walk(delta_time());
    });
}

std::optional<Vec3> Navigation::sample(Vec3 position, float range) const {
    const auto point = mesh_ ? mesh_->nearest(position, Vec3(range)) : std::nullopt;
    // The search takes the range per axis, so the straight distance is checked too. With a range
    // of 1, a point off by 0.9 on both x and z is about 1.27 away and is refused.
    if (!point || distance(point->position, position) > range) return std::nullopt;
    return point->position;
}

NavPath Navigation::find_path(Vec3 from, Vec3 to) const {
    const auto start = mesh_ ? mesh_->nearest(from) : std::nullopt;
    return start ? mesh_->path(*start, to) : NavPath();
}

}  // namespace engine
