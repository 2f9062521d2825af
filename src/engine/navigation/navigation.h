#pragma once

#include <optional>

#include "engine/navigation/nav_baker.h"
#include "engine/navigation/nav_path.h"
#include "engine/scene/world.h"

namespace engine {

class NavAgent;
class NavMesh;

/// Gives its scene a navigation mesh: the one that the build baked for it, or else one baked on loading.
class NavSurface : public Component {
private:
    void created() override;
    void destroyed() override;
};

/// A way across a gap in the mesh, such as a drop or a climb. It is open while it is switched on.
class NavLink : public Component {
public:
    // In the object's own space. The ends are baked with the mesh and cannot move afterwards.
    Vec3 start{0};
    Vec3 end{0};
    bool two_way = false;
    float cost = 1;  ///< times its length; at least 1

    NavLinkEnds ends() const { return {object().point_to_world(start), object().point_to_world(end), two_way}; }

private:
    void enabled() override { apply(); }
    void disabled() override { apply(); }
    void update() override;

    void apply();

    std::optional<NavLinkEnds> baked_ends_;
    float applied_cost_ = 0;
};

/// A box of ground that no path crosses while this is switched on, such as a locked doorway. It cannot move.
class NavBarrier : public Component {
public:
    Vec3 size{1};  ///< about the object's origin

    Bounds bounds() const { return Bounds{-size / 2.0F, size / 2.0F}.transformed(object().matrix()); }

private:
    void enabled() override { apply(); }
    void disabled() override { apply(); }

    void apply() const;
};

class Navigation final : public System {
public:
    Navigation();

    /// The nearest point of the mesh, if there is one within `range`.
    std::optional<Vec3> sample(Vec3 position, float range) const;
    NavPath find_path(Vec3 from, Vec3 to) const;

    /// Null in a scene without a `NavSurface`.
    const std::shared_ptr<NavMesh>& mesh() const { return mesh_; }

private:
    friend class NavAgent;
    friend class NavSurface;

    std::shared_ptr<NavMesh> mesh_;
    std::vector<NavAgent*> agents_;
};

inline Navigation& navigation() {
    return world().system<Navigation>();
}

}  // namespace engine
