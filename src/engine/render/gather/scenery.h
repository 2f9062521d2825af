#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/render/gather/batches.h"
#include "engine/render/gather/mesh_cache.h"
#include "engine/render/gather/skin_pose.h"
#include "engine/render/gather/worker_threads.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/visibility/room_graph.h"

namespace engine {
class LightFixture;
class Room;
}  // namespace engine

namespace engine::render {

class Lighting;
struct Settings;

/// Follows the scene's rooms and mesh renderers. No one has to say what is static: a scene's renderers start out in
/// batches, and one leaves for good when it first moves or changes.
class Scenery {
public:
    Scenery(const Settings& settings, TextureCache& textures);

    /// Catches up with the scene. The foreground is lit as the room of the `eye` is, wherever it pokes.
    void update(Vec3 eye);

    const RoomGraph& rooms() const { return graph_; }
    /// By room: what multiplies the ambient light.
    std::vector<Vec3> ambient_shares() const;
    /// Whether the materials' normal maps are wanted.
    void set_relief(bool relief) { meshes_.set_relief(relief); }
    /// Valid until the next `update`.
    Draws draws(const Lighting& lighting);

private:
    struct Tracked {
        Ref<MeshRenderer> renderer;
        Ref<LightFixture> fixture;
        Ref<Room> home;
        Appearance appearance;
        int layer = 0;
        Batches::Placement placement;
        PreparedMesh* mesh = nullptr;
        std::unique_ptr<SkinPose> skin;
        std::vector<Batches::Piece> pieces;  ///< empty unless it is batched
        bool restless = false;
        std::uint64_t changed = 0;  ///< the frame
        std::uint64_t bent = 0;     ///< the skin's revision
    };

    /// Returns how many renderers are new.
    int follow_roster();
    void follow(Tracked& tracked);
    void read(Tracked& tracked);
    void build_rooms();
    void build_batches();
    bool can_batch(const Tracked& tracked) const;
    void shut_doors();
    void bend_skins(std::span<Tracked* const> drawn);
    void add_draws(Tracked& tracked, std::vector<Draw>& draws);

    const Settings& settings_;
    MeshCache meshes_;
    RoomGraph graph_;
    std::vector<Ref<Room>> rooms_;  ///< as the graph numbers them
    std::vector<Tracked> tracked_;
    Batches batches_;
    WorkerThreads benders_;
    int eye_room_ = RoomGraph::outdoors;
    std::uint64_t rooms_version_ = 0;
    std::uint64_t renderers_version_ = 0;
    std::uint64_t frame_;
};

}  // namespace engine::render
