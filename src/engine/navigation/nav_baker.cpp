/*
 * Bakes triangles, links and barriers into packed Detour data with Recast. The Baker voxelises the
 * triangles, keeps the open space that an agent fits into, traces that into polygons with sampled
 * heights, and packs them together with the links. Each stage leaves its result in space_,
 * polygons_ or detail_ for the next, so their order is fixed. A failure that the libraries report
 * becomes a LoadError through require.
 */
#include "engine/navigation/nav_baker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Recast has its own allocator, so every object is paired with its matching free function instead
// of delete.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded, std::string_view stage) {
    if (!succeeded) throw LoadError(fmt::format("cannot bake the navigation mesh: {} failed", stage));
}

// Serves a single bake, since its stages fill the members. It keeps references, so the geometry
// and settings must outlive it.
class Baker {
public:
    Baker(const NavGeometry& geometry, const NavBakeSettings& settings) : geometry_(geometry), settings_(settings) {}

    NavData bake() {
        find_open_space();
        build_polygons();
        // An empty result need not be a failure to the stages themselves, so it is caught here
        // before packing.
        require(polygons_->npolys > 0, "finding a floor to walk on");
        return pack();
    }

private:
    // Rounds to the nearest cell, so that a float quotient a hair below a whole number does not
    // lose one: a step of 0.6 in cells of 0.05 is 12, a height of 4 is 80.
    int height_cells(float height) const { return static_cast<int>(std::lround(height / settings_.cell_height)); }

    Owned<rcHeightfield> rasterise() {
        Vec3 min, max;
        // Reads the corners as one flat float array, so the count is of corners, not triangles.
        // There is at least one, as bake_nav_mesh has checked.
        rcCalcBounds(glm::value_ptr(geometry_.triangles[0]), static_cast<int>(geometry_.triangles.size()),
                     glm::value_ptr(min), glm::value_ptr(max));
        // Heights are rounded up to the grid. Laying it a hair above round heights keeps the mesh on the floors.
        min.y = std::floor(min.y) - 0.95F * settings_.cell_height;
        max.y += settings_.agent_height;
        int width = 0, depth = 0;
        rcCalcGridSize(glm::value_ptr(min), glm::value_ptr(max), settings_.cell_size, &width, &depth);

        Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        require(rcCreateHeightfield(&context_, *field, width, depth, glm::value_ptr(min), glm::value_ptr(max),
                                    settings_.cell_size, settings_.cell_height),
                "making the grid");
        const float min_normal_y = std::cos(glm::radians(settings_.slope_limit));
        for (std::size_t i = 0; i + 2 < geometry_.triangles.size(); i += 3) {
            const Vec3 a = geometry_.triangles[i], b = geometry_.triangles[i + 1], c = geometry_.triangles[i + 2];
            const Vec3 normal = glm::cross(b - a, c - a);
            // For a unit normal, y is the cosine of the slope: a limit of 50 degrees asks for more
            // than about 0.643. Scaling the limit by the length avoids a division, so a triangle
            // without area compares 0 with 0 and is not level. The absolute value makes the
            // winding irrelevant.
            const bool level = std::abs(normal.y) > min_normal_y * glm::length(normal);
            // Steep triangles are drawn too: nobody walks on them, but they still block the way
            // and take up headroom.
            require(rcRasterizeTriangle(&context_, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                                        level ? RC_WALKABLE_AREA : RC_NULL_AREA, *field, climb_),
                    "rasterising");
        }
        return field;
    }

    void find_open_space() {
        const Owned<rcHeightfield> field = rasterise();
        // This filter goes first because it can make spans walkable again that the next two must
        // be able to rule out, for a drop beside them or too little headroom. All three must
        // precede the compact field, which takes over the areas they leave.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *field);
        rcFilterLedgeSpans(&context_, headroom_, climb_, *field);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *field);
        require(rcBuildCompactHeightfield(&context_, headroom_, climb_, *field, *space_), "finding the open space");
        // A radius of 0.7 in cells of 0.175 is 4 cells. Eroding by it lets the agent be treated as
        // a point from here on.
        const int radius = static_cast<int>(std::lround(settings_.agent_radius / settings_.cell_size));
        require(rcErodeWalkableArea(&context_, radius, *space_), "keeping clear of the walls");
        constexpr unsigned char barrier_area = 1;
        // Regions do not cross from one area to another, so a separate area gives barriers
        // polygons of their own. Marking skips cells that are not walkable, so a box reaching into
        // a wall opens nothing there.
        for (const auto& [min, max] : geometry_.barriers) {
            rcMarkBoxArea(&context_, glm::value_ptr(min), glm::value_ptr(max), barrier_area, *space_);
        }
    }

    void build_polygons() {
        constexpr int merge_regions_below = 400;  // cells
        constexpr float max_edge_error = 1.1F;    // cells
        constexpr int max_edge_length = 40;       // cells
        constexpr float height_sample_spacing = 0.8F;
        constexpr float max_height_error = 0.15F;

        // From an area to a number of cells: 8 / (0.175 * 0.175) gives 261.
        const auto min_island = static_cast<int>(settings_.min_island_area / std::pow(settings_.cell_size, 2));
        // The regions grow out of the distance field, so it must be built first. The 0 is the
        // border width: there is a single tile, with no neighbours to overlap.
        require(rcBuildDistanceField(&context_, *space_) &&
                    rcBuildRegions(&context_, *space_, 0, min_island, merge_regions_below),
                "dividing into regions");
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        require(rcBuildContours(&context_, *space_, max_edge_error, max_edge_length, *contours), "tracing outlines");
        // Vertex indices have 16 bits, so a scene with too many vertices fails here.
        require(rcBuildPolyMesh(&context_, *contours, corners_per_polygon, *polygons_), "building polygons");
        require(
            rcBuildPolyMeshDetail(&context_, *polygons_, *space_, height_sample_spacing, max_height_error, *detail_),
            "sampling heights");
        // Recast lifts the sampled heights by one cell.
        for (int i = 0; i < detail_->nverts; ++i) detail_->verts[3 * i + 1] -= settings_.cell_height;
        // The barrier area has done its work once the polygons are cut. All of them now become
        // ordinary ground, open and equally priced, until set_barrier closes some.
        std::fill_n(polygons_->flags, polygons_->npolys, NavMesh::passable);
        std::fill_n(polygons_->areas, polygons_->npolys, NavMesh::ground_area);
    }

    // The result points into polygons_ and detail_ without owning anything, so it is valid only
    // while they are.
    dtNavMeshCreateParams describe_ground() const {
        dtNavMeshCreateParams mesh{};
        mesh.verts = polygons_->verts;
        mesh.vertCount = polygons_->nverts;
        mesh.polys = polygons_->polys;
        mesh.polyAreas = polygons_->areas;
        mesh.polyFlags = polygons_->flags;
        mesh.polyCount = polygons_->npolys;
        mesh.nvp = polygons_->nvp;
        mesh.detailMeshes = detail_->meshes;
        mesh.detailVerts = detail_->verts;
        mesh.detailVertsCount = detail_->nverts;
        mesh.detailTris = detail_->tris;
        mesh.detailTriCount = detail_->ntris;
        mesh.walkableHeight = settings_.agent_height;
        mesh.walkableRadius = settings_.agent_radius;
        mesh.walkableClimb = settings_.step_height;
        rcVcopy(mesh.bmin, polygons_->bmin);
        rcVcopy(mesh.bmax, polygons_->bmax);
        mesh.cs = settings_.cell_size;
        mesh.ch = settings_.cell_height;
        mesh.buildBvTree = true;
        return mesh;
    }

    NavData pack() const {
        const std::size_t count = geometry_.links.size();
        std::vector<float> ends;
        std::vector<unsigned char> two_way;
        for (const auto& [start, end, both_ways] : geometry_.links) {
            ends.insert(ends.end(), {start.x, start.y, start.z, end.x, end.y, end.z});
            // The bool becomes 1 or 0, and 1 is Detour's flag for a connection that works in both
            // directions.
            two_way.push_back(both_ways);
        }
        // How far an end may be from the ground it attaches to, 1.4 for a radius of 0.7. Erosion
        // keeps the mesh about one radius away from walls and ledges, so an end placed right at an
        // edge lies off the mesh.
        const std::vector<float> reach(count, 2 * settings_.agent_radius);
        const std::vector<unsigned short> closed(count, 0);  // until the link's component is enabled
        const std::vector<unsigned char> areas(count, NavMesh::ground_area);

        dtNavMeshCreateParams mesh = describe_ground();
        // These are bare pointers into the vectors above, which must stay unchanged until the data
        // is created.
        mesh.offMeshConVerts = ends.data();
        mesh.offMeshConRad = reach.data();
        mesh.offMeshConFlags = closed.data();
        mesh.offMeshConAreas = areas.data();
        mesh.offMeshConDir = two_way.data();
        mesh.offMeshConCount = static_cast<int>(count);

        unsigned char* bytes = nullptr;
        int size = 0;
        require(dtCreateNavMeshData(&mesh, &bytes, &size), "packing");
        // Detour allocated the bytes, so they are copied out and returned through dtFree.
        NavData data(bytes, bytes + size);
        dtFree(bytes);
        return data;
    }

    // Equals Detour's DT_VERTS_PER_POLYGON; packing refuses polygons with more.
    static constexpr int corners_per_polygon = 6;

    const NavGeometry& geometry_;
    const NavBakeSettings& settings_;
    // Computed from settings_, which therefore has to be declared earlier.
    const int climb_ = height_cells(settings_.step_height);
    const int headroom_ = height_cells(settings_.agent_height);
    // False turns off Recast's logging and timers.
    rcContext context_{false};
    Owned<rcCompactHeightfield> space_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

NavData bake_nav_mesh(const NavGeometry& geometry, const NavBakeSettings& settings) {
    require(!geometry.triangles.empty(), "finding solid colliders");
    return Baker(geometry, settings).bake();
}

}  // namespace engine
