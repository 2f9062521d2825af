/*
 * Keeps track of the running mesh renderers and turns them into draws, merged for those that stand
 * still and loose for the rest. An update first renews the rooms, then takes in renderers that
 * came, went or changed, and rebuilds the batches after a change of rooms or a large arrival. A
 * renderer that changes gives up its merged triangles at once and is drawn loose from then on.
 * Asking for the draws comes after the update, since it uses the rooms, pieces and eye room found
 * there, and it bends the skins before listing them.
 */
#include "engine/render/gather/scenery.h"

#include "engine/render/gather/settings.h"
#include "engine/render/light.h"
#include "engine/render/passes/colors.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/room.h"

namespace engine::render {
namespace {

/// So many renderers at once are a new scene, or a new wing of one, and worth the pause for batching.
constexpr int newcomers_worth_batching = 200;
/// What has not moved or changed for so many frames is still, as is all that has never moved.
constexpr std::uint64_t frames_to_settle = 30;
/// Skins are bent on the client's own thread and on as many more as there are other processors, up to this many. It
/// comes before the frame's first draw call, while a software rasteriser's own threads have nothing to do.
constexpr int most_helpers_bending = 3;
/// Small enough for the threads to share the work out evenly; the client's own thread starts first.
constexpr std::size_t vertices_per_bending = 1024;

// One processor is left to the client's own thread: 1 gives no helpers, 2 give one, and 16 still
// give three.
int helpers_bending() {
    return std::clamp(processors_allowed() - 1, 0, most_helpers_bending);
}

float glow_of(const Ref<LightFixture>& fixture) {
    if (!fixture) return 1;
    const Ref<Light>& light = fixture->light;
    // Dividing by at least 1 lets a weak lamp look weak: brightness 0.5 at intensity 0.5 glows at
    // 0.5, as does 1 at intensity 2. A fixture whose light is missing or has no intensity stays
    // dark.
    return light && light->intensity > 0 ? light->brightness() / std::max(light->intensity, 1.0F) : 0;
}

}  // namespace

// The frame count starts at the settling time, so something last changed at frame 0 counts as
// still from the start.
Scenery::Scenery(const Settings& settings, TextureCache& textures)
    : settings_(settings), meshes_(textures), benders_(helpers_bending()), frame_(frames_to_settle) {}

void Scenery::update(Vec3 eye) {
    ++frame_;
    const std::uint64_t rooms_version = Room::roster_version() + Portal::roster_version();
    const bool rooms_changed = std::exchange(rooms_version_, rooms_version) != rooms_version;
    // Comes before the renderers are read, because reading looks up their room numbers.
    if (rooms_changed) build_rooms();
    const int newcomers = follow_roster();
    for (Tracked& tracked : tracked_) follow(tracked);
    // New rooms may change the numbers, so the batches, which are keyed by them, are made again.
    // By now the renderers that moved in this frame are marked and stay out.
    if (rooms_changed || newcomers >= newcomers_worth_batching) build_batches();
    shut_doors();
    eye_room_ = graph_.room_at(eye);
}

int Scenery::follow_roster() {
    // The exchange stores the new version while comparing the old one, so the lists are walked
    // only when the roster has changed.
    if (std::exchange(renderers_version_, MeshRenderer::roster_version()) == MeshRenderer::roster_version()) return 0;

    std::unordered_set<const MeshRenderer*> known;
    std::erase_if(tracked_, [&](const Tracked& tracked) {
        const bool gone = !tracked.renderer || !tracked.renderer->is_running();
        // The merged triangles have to go before the record that knows where they are.
        if (gone) batches_.remove(tracked.pieces);
        if (!gone) known.insert(tracked.renderer.get());
        return gone;
    });
    for (MeshRenderer* renderer : MeshRenderer::running()) {
        if (known.contains(renderer)) continue;
        const Object& object = renderer->object();
        // Fixture and home room are looked up here, on arrival. Reading at once means that the
        // following step finds no difference and does not take a newcomer for a mover.
        read(tracked_.emplace_back(renderer, object.get_in_parents<LightFixture>(), object.get_in_parents<Room>()));
    }
    // The survivors are the known ones: 740 tracked with 500 known makes 240 newcomers.
    return static_cast<int>(tracked_.size() - known.size());
}

void Scenery::follow(Tracked& tracked) {
    const MeshRenderer& renderer = *tracked.renderer;
    const bool unchanged = tracked.appearance == renderer && tracked.layer == renderer.object().layer &&
                           tracked.placement.matrix == renderer.object().matrix();
    // Bones can move while the object itself stays put, so a skin is read again each time to renew
    // its bounds and rooms.
    if (unchanged && !tracked.skin) return;  // a skin shows its changes when it is bent
    if (!unchanged) tracked.changed = frame_;
    // Rebuilding the batches does not clear this, so what has once changed is not merged again and
    // again.
    tracked.restless = true;
    // Emptying the pieces keeps them from being removed twice, and is also what makes the renderer
    // count as loose when draws are listed.
    batches_.remove(std::exchange(tracked.pieces, {}));
    read(tracked);
}

void Scenery::read(Tracked& tracked) {
    const MeshRenderer& renderer = *tracked.renderer;
    // Compared before the appearance is overwritten below. The skin is made anew only for another
    // mesh, as it is built from that mesh.
    if (tracked.appearance.mesh != renderer.mesh) {
        tracked.mesh = renderer.mesh ? &meshes_.get(renderer.mesh) : nullptr;
        const bool skinned = renderer.mesh && renderer.mesh->skinned();
        tracked.skin = skinned ? std::make_unique<SkinPose>(*tracked.mesh, renderer.object()) : nullptr;
    }
    tracked.appearance = renderer;
    tracked.layer = renderer.object().layer;

    auto& [matrix, bounds, rooms] = tracked.placement;
    matrix = renderer.object().matrix();
    if (!tracked.mesh) return;
    bounds = tracked.skin ? tracked.skin->bounds()
                          : Bounds{renderer.mesh->bounds.min, renderer.mesh->bounds.max}.transformed(matrix);
    // The list of rooms begins with a null entry, so a missing home must not be searched for: it
    // would match number 0. Without a running home the bounds decide, and there may be several
    // rooms.
    const auto home = tracked.home ? std::ranges::find(rooms_, tracked.home) : rooms_.end();
    rooms = home == rooms_.end() ? graph_.rooms_of(bounds) : std::vector{static_cast<int>(home - rooms_.begin())};
}

void Scenery::build_rooms() {
    // Entry 0 belongs to no room, so the first running room has number 1. The graph is given the
    // bounds without that entry.
    rooms_ = {nullptr};
    std::vector<Bounds> rooms;
    for (Room* room : Room::running()) {
        rooms_.push_back(room);
        rooms.push_back(room->bounds);
    }
    std::vector<RoomGraph::Opening> portals;
    for (const Portal* portal : Portal::running()) portals.push_back({portal->bounds, portal->glazed});
    graph_ = RoomGraph(rooms, portals);
}

void Scenery::build_batches() {
    batches_ = {};
    meshes_.drop_unused();
    for (Tracked& tracked : tracked_) {
        // Read again even if nothing moved, since the room numbers may be new.
        read(tracked);
        // Cleared without a removal, because these pieces pointed into the batches just thrown
        // away.
        tracked.pieces.clear();
        if (!can_batch(tracked)) continue;
        // An object in several rooms is divided into stretches along the first of them.
        const Bounds& room = graph_.bounds(tracked.placement.rooms.front());
        tracked.pieces = batches_.add(*tracked.mesh, tracked.appearance, tracked.placement, room);
    }
    batches_.upload();
}

bool Scenery::can_batch(const Tracked& tracked) const {
    // A merged draw carries no glow, emission, dissolve or highlight of its own, and its vertices
    // are fixed, so whatever needs one of these is drawn alone.
    const bool drawn_specially =
        tracked.skin || tracked.fixture || tracked.appearance.dissolve > 0 || tracked.appearance.emission != Vec3(0) ||
        settings_.foreground_layers.has(tracked.layer) || settings_.highlight_layers.has(tracked.layer);
    // A negative determinant would turn the triangles' winding round when baked in, and with 0
    // there is no inverse for the normals.
    const bool mirrored_or_flat = glm::determinant(tracked.placement.matrix) <= 0;
    return tracked.mesh && !tracked.restless && !drawn_specially && !mirrored_or_flat;
}

void Scenery::shut_doors() {
    // Opened and blocked afresh on each update, so a door counts where its leaf is now.
    graph_.open_all();
    for (const Occluder* occluder : Occluder::running()) {
        const auto leaf = occluder->object().get_in_children<MeshRenderer>();
        if (!leaf || !leaf->is_running() || !leaf->mesh) continue;
        const Bounds own{leaf->mesh->bounds.min, leaf->mesh->bounds.max};
        // The thickness is taken before rotation: a leaf of 1 by 2 by 0.05 turned by 45 degrees is
        // still 0.05 thick, though its world bounds are 0.74 deep.
        const Vec3 size = glm::abs(own.size() * leaf->object().scale());
        graph_.block(own.transformed(leaf->object().matrix()), std::min({size.x, size.y, size.z}));
    }
}

std::vector<Vec3> Scenery::ambient_shares() const {
    // White is the default, and entry 0, which has no room, keeps it.
    std::vector<Vec3> shares(graph_.size(), Vec3(1));
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        if (rooms_[i]) shares[i] = rgb(rooms_[i]->ambient);
    }
    return shares;
}

Draws Scenery::draws(const Lighting& lighting) {
    Draws draws{batches_.draws()};
    std::vector<Tracked*> drawn;
    for (Tracked& tracked : tracked_) {
        // Merged objects are already in the batches' draws, and what has wholly dissolved shows
        // nothing.
        if (!tracked.mesh || !tracked.pieces.empty() || tracked.appearance.dissolve >= 1) continue;
        // Foreground objects count as being where the eye is, whatever room their bounds lie in.
        if (settings_.foreground_layers.has(tracked.layer)) tracked.placement.rooms = {eye_room_};
        if (std::ranges::any_of(tracked.placement.rooms, [&](int room) { return lighting.matters(room); })) {
            drawn.push_back(&tracked);
        }
    }
    // Done for the chosen objects only, and before their draws are listed, which read the bent
    // geometry's revision.
    bend_skins(drawn);
    for (Tracked* tracked : drawn) add_draws(*tracked, draws.loose);
    return draws;
}

void Scenery::bend_skins(std::span<Tracked* const> drawn) {
    struct Part {
        SkinPose* skin;
        std::size_t first, end;
    };
    std::vector<Part> parts;
    for (Tracked* tracked : drawn) {
        SkinPose* skin = tracked->skin.get();
        // A skin that reports nothing to follow keeps the vertices it has.
        if (!skin || !skin->follow_bones()) continue;
        for (std::size_t first = 0; first < skin->vertex_count(); first += vertices_per_bending) {
            // Ranges do not overlap: 2500 vertices give 0 to 1024, 1024 to 2048 and 2048 to 2500,
            // so no two tasks are given the same vertex.
            parts.push_back({skin, first, std::min(first + vertices_per_bending, skin->vertex_count())});
        }
    }
    benders_.run(parts.size(), [&](std::size_t i) { parts[i].skin->bend(parts[i].first, parts[i].end); });
}

void Scenery::add_draws(Tracked& tracked, std::vector<Draw>& draws) {
    const Appearance& appearance = tracked.appearance;
    const bool foreground = settings_.foreground_layers.has(tracked.layer);
    const Geometry& geometry = tracked.skin ? tracked.skin->geometry() : tracked.mesh->geometry();
    // Bones alone leave the matrix as it was, so a new revision is what shows that a skin moved,
    // and it starts the wait for stillness again.
    if (std::exchange(tracked.bent, geometry.revision()) != geometry.revision() && tracked.skin) {
        tracked.changed = frame_;
    }
    for (const PreparedMesh::Part& part : tracked.mesh->parts) {
        // Bent vertices take the identity as their model matrix because the pose is already in
        // them. Something last changed at frame 100 is still from frame 130. Foreground objects,
        // fixtures and dissolving things cast no shadow, whatever their renderer says.
        draws.push_back({
            .geometry = &geometry,
            .indices = part.indices,
            .material = (appearance.material ? appearance.material : part.material).get(),
            .bounds = tracked.placement.bounds,
            .rooms = tracked.placement.rooms,
            .model = tracked.skin ? Mat4(1) : tracked.placement.matrix,
            .color = rgba(appearance.color),
            .emission = appearance.emission,
            .glow = glow_of(tracked.fixture),
            .dissolve = appearance.dissolve,
            .highlighted = settings_.highlight_layers.has(tracked.layer),
            .foreground = foreground,
            .casts_shadow = appearance.casts_shadow && !foreground && !tracked.fixture && appearance.dissolve == 0,
            .still = frame_ >= tracked.changed + frames_to_settle,
            .vertices = tracked.skin ? tracked.skin->vertices() : tracked.mesh->vertices,
            .mesh_indices = tracked.mesh->indices,
        });
    }
}

}  // namespace engine::render
