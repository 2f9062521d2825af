/*
 * Answers path queries on a baked mesh through Detour. nearest() ties a position to a polygon,
 * route() searches the polygons between two such points, and corners() pulls them into a line;
 * path() runs all three. slide() moves a point over the surface and keeps its route in step. Links
 * and barriers are switched by changing polygon flags in place, and the filter admits only
 * passable polygons, so later queries respect the change.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/scene/log.h"

namespace engine {
namespace {

using glm::value_ptr;

// A search that outgrows the nodes or the polygon buffer still returns the part it has, which
// route() reports as Partial.
constexpr int max_search_nodes = 8192;
constexpr int max_route_polygons = 1024;
constexpr int max_corners = 256;

int count_links(const dtMeshTile& tile, const dtPoly& polygon) {
    int count = 0;
    for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) ++count;
    return count;
}

}  // namespace

NavMesh::NavMesh(NavData data) : data_(std::move(data)) {
    // The size is checked first because init reads a header from the front of the data. The flags
    // of 0 leave the bytes in the hands of data_, which is declared before mesh_ and so outlives
    // it.
    if (data_.size() < sizeof(dtMeshHeader) ||
        dtStatusFailed(mesh_.init(data_.data(), static_cast<int>(data_.size()), 0)) ||
        dtStatusFailed(query_.init(&mesh_, max_search_nodes))) {
        throw LoadError("not a navigation mesh");
    }
    filter_.setIncludeFlags(passable);
}

std::optional<NavPoint> NavMesh::nearest(Vec3 position, Vec3 half_size) const {
    NavPoint point;
    query_.findNearestPoly(value_ptr(position), value_ptr(half_size), &filter_, &point.polygon,
                           value_ptr(point.position));
    // Detour picks candidates by their bounding boxes, so the point it finds can lie outside the
    // search box. With the default reach, 3 straight down still counts but 3 sideways does not.
    const bool within = glm::all(glm::lessThanEqual(glm::abs(point.position - position), half_size));
    return point.polygon && within ? std::optional(point) : std::nullopt;
}

NavRoute NavMesh::route(const NavPoint& from, const NavPoint& to) const {
    dtPolyRef polygons[max_route_polygons];
    int count = 0;
    query_.findPath(from.polygon, to.polygon, value_ptr(from.position), value_ptr(to.position), &filter_, polygons,
                    &count, max_route_polygons);
    // No polygons means that the search failed, and a default route is Invalid.
    if (count == 0) return {};

    NavRoute route{PathStatus::Complete, {polygons, polygons + count}, to.position};
    // If the goal cannot be reached, the search ends at the polygon it found closest, and the
    // route then ends at that polygon's nearest point to the goal.
    if (route.polygons.back() != to.polygon) {
        route.status = PathStatus::Partial;
        query_.closestPointOnPoly(route.polygons.back(), value_ptr(to.position), value_ptr(route.end), nullptr);
    }
    return route;
}

NavCorners NavMesh::corners(Vec3 from, const NavRoute& route) const {
    if (route.polygons.empty()) return {};
    float points[3 * max_corners];
    unsigned char flags[max_corners];
    dtPolyRef polygons[max_corners];
    int count = 0;
    query_.findStraightPath(value_ptr(from), value_ptr(route.end), route.polygons.data(),
                            static_cast<int>(route.polygons.size()), points, flags, polygons, &count, max_corners);
    NavCorners corners;
    for (int i = 0; i < count; ++i) {
        // Only the first link is kept, and only if another corner follows, so that its far end can
        // be read at corner + 1.
        if (!corners.first_link && (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && i + 1 < count) {
            corners.first_link = {corners.points.size(), polygons[i]};
        }
        corners.points.push_back(glm::make_vec3(points + 3 * i));
    }
    return corners;
}

NavPath NavMesh::path(const NavPoint& from, Vec3 to) const {
    const std::optional<NavPoint> goal = nearest(to);
    if (!goal) return {};
    const NavRoute found = route(from, *goal);
    return {found.status, corners(from.position, found).points};
}

NavPoint NavMesh::slide(const NavPoint& from, Vec3 to, NavRoute& route) const {
    constexpr int max_crossed = 16;
    dtPolyRef crossed[max_crossed];
    int count = 0;
    Vec3 reached;
    query_.moveAlongSurface(from.polygon, value_ptr(from.position), value_ptr(to), &filter_, value_ptr(reached),
                            crossed, &count, max_crossed);
    if (count == 0) return from;

    NavPoint point{crossed[count - 1]};
    // moveAlongSurface does not put its result at the height of the surface, so the point is
    // projected onto the polygon where it stopped.
    query_.closestPointOnPoly(point.polygon, value_ptr(reached), value_ptr(point.position), nullptr);
    if (const auto length = static_cast<int>(route.polygons.size())) {
        // The merge writes crossed polygons in front, so the route needs spare room first and is
        // then cut to the returned length. Going from A to B on route A B C leaves B C; stepping
        // aside from B to X makes it X B C.
        route.polygons.resize(length + max_crossed);
        route.polygons.resize(
            dtMergeCorridorStartMoved(route.polygons.data(), length, length + max_crossed, crossed, count));
    }
    return point;
}

bool NavMesh::set_link(const NavLinkEnds& ends, bool open, float cost) {
    constexpr float same_place = 0.05F;
    // The bake yields one tile, number 0. The constant view is needed because the other overload
    // of getTile is private.
    const dtMeshTile& tile = *std::as_const(mesh_).getTile(0);
    for (const dtOffMeshConnection& link : std::span(tile.offMeshCons, tile.header->offMeshConCount)) {
        if (glm::distance(glm::make_vec3(link.pos), ends.start) > same_place) continue;
        if (glm::distance(glm::make_vec3(link.pos + 3), ends.end) > same_place) continue;
        const dtPolyRef polygon = mesh_.getPolyRefBase(&tile) | link.poly;
        mesh_.setPolyFlags(polygon, open ? passable : 0);
        mesh_.setPolyArea(polygon, area_costing(cost));
        // Detour gives the link's polygon one connection for each end that found ground, whether
        // it is one-way or not, so 2 means that both ends are attached.
        return count_links(tile, tile.polys[link.poly]) == 2;
    }
    return false;
}

void NavMesh::set_barrier(const Bounds& bounds, bool closed) {
    const dtMeshTile& tile = *std::as_const(mesh_).getTile(0);
    // Polygons from offMeshBase onwards are links, which a barrier leaves alone.
    for (int index = 0; index < tile.header->offMeshBase; ++index) {
        const dtPoly& polygon = tile.polys[index];
        Vec3 middle(0);
        for (const int vertex : std::span(polygon.verts, polygon.vertCount)) {
            middle += glm::make_vec3(tile.verts + 3 * vertex) / static_cast<float>(polygon.vertCount);
        }
        // The average of the corners decides. This relies on the bake having cut separate polygons
        // along the same bounds.
        if (bounds.contains(middle)) mesh_.setPolyFlags(mesh_.getPolyRefBase(&tile) | index, closed ? 0 : passable);
    }
    ++revision_;
}

/// Detour prices areas, not polygons, so every distinct cost takes one of its few areas.
unsigned char NavMesh::area_costing(float cost) {
    // Index 0 holds the ground's cost of 1, so a link costing 1 shares its area. Once all areas
    // are taken, a new cost gets the nearest one: with 1 and 5 as the closest, 4 is priced as 5.
    if (std::count(area_costs_.begin(), area_costs_.end(), cost) == 0 && area_costs_.size() < DT_MAX_AREAS) {
        filter_.setAreaCost(static_cast<int>(area_costs_.size()), cost);
        area_costs_.push_back(cost);
    }
    const auto nearer = [&](float a, float b) { return std::abs(a - cost) < std::abs(b - cost); };
    return static_cast<unsigned char>(std::min_element(area_costs_.begin(), area_costs_.end(), nearer) -
                                      area_costs_.begin());
}

}  // namespace engine
