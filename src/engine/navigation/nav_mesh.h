#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>

#include "engine/navigation/nav_baker.h"
#include "engine/navigation/nav_path.h"

namespace engine {

struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// The polygons that lead from one point to another.
struct NavRoute {
    PathStatus status = PathStatus::Invalid;
    std::vector<dtPolyRef> polygons;
    Vec3 end{0};
};

/// A route pulled taut.
struct NavCorners {
    struct Link {
        std::size_t corner;  ///< where it starts; it ends at the next one
        dtPolyRef polygon;
    };

    std::vector<Vec3> points;
    std::optional<Link> first_link;
};

/// A baked mesh, ready for queries. Each client has its own, because links open, close and change their cost.
class NavMesh {
public:
    static constexpr unsigned short passable = 1;
    static constexpr unsigned char ground_area = 0;
    /// How far from the mesh a body or a goal may be and still count as on it: less than half a storey.
    static constexpr Vec3 reach{2.5F, 3, 2.5F};

    /// Throws `LoadError` if `data` is no mesh.
    explicit NavMesh(NavData data);

    std::optional<NavPoint> nearest(Vec3 position, Vec3 half_size = reach) const;
    NavRoute route(const NavPoint& from, const NavPoint& to) const;
    NavCorners corners(Vec3 from, const NavRoute& route) const;
    NavPath path(const NavPoint& from, Vec3 to) const;
    /// Goes towards `to` over the surface, sliding along its edges, and keeps `route` starting where it ends up.
    NavPoint slide(const NavPoint& from, Vec3 to, NavRoute& route) const;

    /// False if no such link was baked, or if one of its ends does not reach the mesh.
    bool set_link(const NavLinkEnds& ends, bool open, float cost);
    /// Closes or opens the ground that was baked for a barrier.
    void set_barrier(const Bounds& bounds, bool closed);
    /// Grows whenever a barrier changes, which may spoil a route.
    int revision() const { return revision_; }

private:
    unsigned char area_costing(float cost);

    NavData data_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::vector<float> area_costs_{1};
    int revision_ = 0;
};

}  // namespace engine
