/*
 * Keeps two arrays of depth maps with one layer for each lamp: the first holds what stands still,
 * the second a copy of it with what moves drawn on top, and `bind` offers the second. `update`
 * claims layers, redraws changed scenery and sorts the outdated maps into those redrawn at once
 * and those left for `redraw_moving`. Signatures, hashed from the lamp's transform and its
 * casters, tell what is outdated. Between the two calls `moving_` points at the lamps and draws
 * given to `update`, so both must stay in place.
 */
#include "engine/render/passes/shadow_pass.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <string_view>
#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/visibility/clip_rect.h"

namespace engine::render {
namespace {

constexpr int side = 512;
constexpr float widest_angle = 146;
constexpr float rim_angle = 20;         ///< shadows fade towards a map's edge, so it is wider than the cone
constexpr float housing_radius = 0.7F;  ///< what is this near to a lamp is part of it, and casts nothing
constexpr float slope_bias = 1.5F;
// Marks a vertex not yet gathered; no real index comes near it.
constexpr std::uint32_t not_copied = ~0U;
constexpr int copy_unit = 0;

// The storage cannot be resized once made. Sixteen layers of 512 by 512 at 2 bytes a texel take 8
// MiB for each array.
void allocate(const gl::Texture& maps, int layers) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, maps.id());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, side, side, layers);
}

void attach(const gl::Framebuffer& framebuffer, const gl::Texture& maps, int layer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, maps.id(), 0, layer);
}

glm::mat4 shadow_transform(const Lamp& lamp) {
    const bool is_spot = lamp.angle > 0;
    const glm::vec3 direction = is_spot ? lamp.direction : glm::vec3(0, -1, 0);
    // The up vector must not run along the direction, or `lookAtLH` has no sideways axis to build.
    // A lamp that points straight down therefore takes z.
    const glm::vec3 up = std::abs(direction.y) < 0.9F ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    // A cone of 60 degrees gets a map 80 wide; one of 140 would need 160 and is held to 146.
    const float angle = is_spot ? std::min(lamp.angle + rim_angle, widest_angle) : widest_angle;
    return glm::perspectiveLH_NO(glm::radians(angle), 1.0F, housing_radius, lamp.range + housing_radius) *
           glm::lookAtLH(lamp.position, lamp.position + direction, up);
}

// Hashes the raw bytes, so a type with padding could give equal values different signatures. The
// order of mixing counts too, because of the multiplication.
template <class Value>
void mix_into(std::size_t& signature, const Value& value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    signature = signature * 31 + std::hash<std::string_view>()(bytes);
}

void mix_casters_into(std::size_t& signature, std::span<const Draw* const> casters) {
    for (const Draw* caster : casters) {
        mix_into(signature, caster->geometry->revision());
        mix_into(signature, caster->model);
    }
}

/// Its faces show from one side only, in the order that the pictures keep.
bool one_sided(const Draw& draw) {
    // A negative determinant means that the model is mirrored, which turns the winding round;
    // culling would then drop the wrong faces, so such a draw counts as two-sided.
    return !draw.material->two_sided && glm::determinant(glm::mat3(draw.model)) > 0;
}

bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// `lit` holds the rooms that the lamp's light enters.
std::vector<const Draw*> casters_for(const Lamp& lamp, std::span<const Bounds> lit, std::span<const Draw> draws) {
    std::vector<const Draw*> casters;
    for (const Draw& draw : draws) {
        const bool solid = draw.material->blend == Blend::opaque;
        if (draw.casts_shadow && solid && draw.indices.count > 0 &&
            draw.bounds.distance_to(lamp.position) < lamp.range &&
            std::ranges::any_of(lit, [&](const Bounds& room) { return overlap(room, draw.bounds); }) &&
            ClipRect::whole().may_show(draw.bounds, lamp.shadow_transform)) {
            casters.push_back(&draw);
        }
    }
    return casters;
}

/// Adds the triangles, each vertex once; `copied_to` tells, for each index, where its vertex went.
template <class Gathered, class PositionOf>
void gather(Gathered& into, std::span<const std::uint32_t> triangles, std::vector<std::uint32_t>& copied_to,
            const PositionOf& position_of) {
    // `copied_to` must have been reset for this mesh. If ten positions are there already, the
    // indices 4 5 6 4 6 7 add four more and become 10 11 12 10 12 13.
    for (const std::uint32_t index : triangles) {
        if (copied_to[index] == not_copied) {
            copied_to[index] = into.positions.size();
            into.positions.push_back(position_of(index));
        }
        into.indices.push_back(copied_to[index]);
    }
}

}  // namespace

ShadowPass::ShadowPass()
    : program_("shadow.vert", "shadow.frag", {}),
      copier_("screen.vert", "shadow_copy.frag", {"u_maps"}),
      sampler_(gl::make_sampler(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE)),
      exact_(gl::make_sampler(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE)) {
    allocate(scenery_maps_, layer_capacity);
    allocate(maps_, layer_capacity);
    // A lookup now yields the result of a comparison, not the depth itself. `exact_` goes without
    // this, since the copier needs the depths.
    glSamplerParameteri(sampler_.id(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowPass::update(Lighting& lighting, const RoomGraph& rooms, const Draws& draws, std::size_t moving_maps,
                        Statistics& statistics) {
    ++frame_;
    moving_.clear();  // whatever a picture that went wrong left
    const std::span<Lamp> lamps = lighting.lamps();
    std::vector<Lamp*> casting;
    for (Lamp& lamp : lamps) {
        if (!lamp.casts_shadows || casting.size() == layer_capacity) continue;
        // The lamps come nearest first, so the sixteen layers go to the nearest that cast shadows.
        casting.push_back(&lamp);
        // Marked first, so that a newcomer does not take the layer of a lamp that is still wanted.
        const auto held = std::ranges::find(layers_, lamp.id, &Layer::lamp);
        if (held != layers_.end()) held->last_used = frame_;
    }

    begin();
    std::vector<Pending> pending;
    for (Lamp* lamp : casting) {
        // `refresh_scenery` reads both the layer and the transform from the lamp, so they are set
        // before it is called.
        lamp->shadow_layer = claim_layer(*lamp);
        lamp->shadow_transform = shadow_transform(*lamp);
        std::vector<Bounds> lit;
        for (const int room : lighting.rooms_lit_by(*lamp)) lit.push_back(rooms.bounds(room));
        if (auto change = refresh_scenery(*lamp, lit, draws, statistics)) pending.push_back(std::move(*change));
    }
    // What moves is redrawn in a few maps a frame, those that have waited longest first; a map whose scenery
    // changed cannot wait.
    std::ranges::stable_sort(pending, {}, [&](const Pending& change) {
        // False sorts before true, so urgent maps lead, and among equals the one redrawn longest
        // ago. Waiting maps from frames 7 and 3 and an urgent one from 9 come out as 9, 3, 7.
        return std::pair(!change.urgent, layers_[change.lamp->shadow_layer].refreshed);
    });
    const auto first_waiting = std::ranges::find(pending, false, &Pending::urgent);
    const std::size_t urgent = first_waiting - pending.begin();
    redraw(std::span(pending).first(urgent), statistics);
    // The urgent maps use up the allowance: with 2 urgent of 5 pending and `moving_maps` at 3, one
    // is left for `redraw_moving`; at 1, none is. Those dropped here keep their old signature, so
    // the next `update` finds them outdated again if they still differ.
    moving_.assign(std::make_move_iterator(first_waiting),
                   std::make_move_iterator(pending.begin() + std::max(urgent, std::min(moving_maps, pending.size()))));
    end();
}

void ShadowPass::redraw_moving(Statistics& statistics) {
    if (moving_.empty()) return;
    // Other passes have drawn since `update`, so the state is set afresh.
    begin();
    redraw(moving_, statistics);
    moving_.clear();
    end();
}

void ShadowPass::begin() {
    program_.use();
    glViewport(0, 0, side, side);
    glDepthRangef(0, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Culling is off by default; `redraw` switches it on just for one-sided meshes and relies on
    // the face settings made here.
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the lamp, more on steep surfaces, so that a lit surface
    // does not shadow itself.
    glPolygonOffset(slope_bias, 1);
}

void ShadowPass::end() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    // What was gathered is drawn, and its memory is let go.
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, positions_.id());
    glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    // This binding belongs to the vertex array, which must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    copied_to_ = {};
}

void ShadowPass::redraw(std::span<const Pending> changes, Statistics& statistics) {
    if (changes.empty()) return;
    // Much of what moves is in several of these maps, and is gathered once for all.
    Gathered moving;
    // Where each caster's triangles lie in the shared index list. The positions are uploaded once,
    // and each map then sends just its own indices.
    std::unordered_map<const Draw*, IndexRange> gathered;
    for (const Pending& change : changes) {
        for (const Draw* caster : change.casters) {
            const auto [entry, is_new] = gathered.try_emplace(caster);
            if (!is_new) continue;
            const auto first = static_cast<std::uint32_t>(moving.indices.size());
            moving.take(*caster, copied_to_);
            entry->second = IndexRange(first, moving.indices.size() - first);
        }
    }
    upload(moving.positions);

    for (const Pending& change : changes) {
        Layer& layer = layers_[change.lamp->shadow_layer];
        // Recorded here and not when the change is found, so that a map that has to wait still
        // counts as outdated.
        layer.signature = change.signature;
        layer.refreshed = frame_;
        // Goes first, as what moves is depth-tested against the scenery. It also leaves this layer
        // attached for the draws below.
        copy_scenery(change.lamp->shadow_layer, statistics);
        // A closed mesh's faces that look away from the lamp lie behind those that face it, and are left out.
        std::array<std::vector<std::uint32_t>, 2> indices;  // facing either way, and facing the lamp
        for (const Draw* caster : change.casters) {
            const IndexRange range = gathered.at(caster);
            std::ranges::copy(std::span(moving.indices).subspan(range.first, range.count),
                              std::back_inserter(indices[one_sided(*caster)]));
        }
        draw(*change.lamp, indices[0], statistics);
        glEnable(GL_CULL_FACE);
        draw(*change.lamp, indices[1], statistics);
        glDisable(GL_CULL_FACE);
    }
}

void ShadowPass::copy_scenery(int layer, Statistics& statistics) {
    attach(framebuffer_, maps_, layer);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The scenery got its offset when it was drawn, so the copy is made without one.
    glDisable(GL_POLYGON_OFFSET_FILL);
    gl::bind(copy_unit, scenery_maps_, exact_, GL_TEXTURE_2D_ARRAY);
    copier_.use();
    copier_.set("u_layer", layer);
    gl::draw_cover(no_vertices_);
    statistics.count_shadow(gl::cover_corners);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // `draw` sets its transform on this program and expects it to be in use.
    program_.use();
}

void ShadowPass::bind(int unit) const {
    gl::bind(unit, maps_, sampler_, GL_TEXTURE_2D_ARRAY);
}

int ShadowPass::claim_layer(const Lamp& lamp) {
    auto layer = std::ranges::find(layers_, lamp.id, &Layer::lamp);
    if (layer == layers_.end()) {
        // Takes the layer unused for longest; one that was never used has 0 and goes first.
        // `update` has marked the layers of wanted lamps with this frame and admits no more lamps
        // than layers, so a newcomer finds one that is free to take. The zeroed signatures make
        // its maps count as outdated.
        layer = std::ranges::min_element(layers_, {}, &Layer::last_used);
        *layer = {.lamp = lamp.id, .last_used = frame_};
    }
    return static_cast<int>(layer - layers_.begin());
}

std::optional<ShadowPass::Pending> ShadowPass::refresh_scenery(const Lamp& lamp, std::span<const Bounds> lit,
                                                               const Draws& draws, Statistics& statistics) {
    Layer& layer = layers_[lamp.shadow_layer];
    const auto scenery = casters_for(lamp, lit, draws.batched);
    auto moving = casters_for(lamp, lit, draws.loose);
    // What stands still comes to the front, and both parts keep their order, so the signatures do
    // not change without cause. `still` views the front of `moving` and must not be used after the
    // erase below.
    const auto first_moving = std::ranges::stable_partition(moving, &Draw::still).begin();
    const std::span<const Draw* const> still(moving.begin(), first_moving);
    std::size_t signature = 0;
    mix_into(signature, lamp.shadow_transform);
    mix_casters_into(signature, scenery);
    mix_casters_into(signature, still);
    // Stored at once, because the scenery is redrawn right here. A mesh that starts to move leaves
    // `still`, which changes this signature and takes it out of the scenery's map.
    const bool scenery_changed = std::exchange(layer.scenery_signature, signature) != signature;
    if (scenery_changed) {
        attach(scenery_framebuffer_, scenery_maps_, lamp.shadow_layer);
        glClear(GL_DEPTH_BUFFER_BIT);
        Gathered merged;
        merged.take(scenery, copied_to_);
        for (const Draw* caster : still) merged.take(*caster, copied_to_);
        upload(merged.positions);
        draw(lamp, merged.indices, statistics);
    }

    moving.erase(moving.begin(), first_moving);
    // Builds on the scenery's signature, so a change in either part makes the combined map
    // outdated.
    mix_casters_into(signature, moving);
    if (layer.signature == signature) return std::nullopt;
    return Pending{&lamp, std::move(moving), signature, scenery_changed};
}

void ShadowPass::Gathered::take(std::span<const Draw* const> scenery, std::vector<std::uint32_t>& copied_to) {
    // A stretch's materials share a geometry, which is read once for all that are wanted of them.
    for (std::size_t first = 0, end = 0; first < scenery.size(); first = end) {
        const Geometry& geometry = *scenery[first]->geometry;
        std::uint32_t from = scenery[first]->indices.first, to = from;
        // Extends the run while the geometry stays the same, widening the range to read. Draws
        // with 60 indices from 300 and 30 from 90 are read as 90 to 360, and the first is then
        // found at offset 210.
        for (end = first; end < scenery.size() && scenery[end]->geometry == &geometry; ++end) {
            from = std::min(from, scenery[end]->indices.first);
            to = std::max(to, scenery[end]->indices.first + scenery[end]->indices.count);
        }
        geometry.read({from, to - from},
                      [&](std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices) {
                          // Indices count within one geometry, so the marks start anew for each.
                          copied_to.assign(vertices.size(), not_copied);
                          for (const Draw* caster : scenery.subspan(first, end - first)) {
                              gather(*this, indices.subspan(caster->indices.first - from, caster->indices.count),
                                     copied_to, [&](std::uint32_t index) { return vertices[index].position; });
                          }
                      });
    }
}

void ShadowPass::Gathered::take(const Draw& caster, std::vector<std::uint32_t>& copied_to) {
    copied_to.assign(caster.vertices.size(), not_copied);
    // The model is applied here, so casters with different models can share one draw and the
    // lamp's transform.
    gather(*this, caster.mesh_indices.subspan(caster.indices.first, caster.indices.count), copied_to,
           [&](std::uint32_t index) { return Vec3(caster.model * glm::vec4(caster.vertices[index].position, 1)); });
}

void ShadowPass::upload(std::span<const glm::vec3> positions) {
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, positions_.id());
    glBufferData(GL_ARRAY_BUFFER, positions.size_bytes(), positions.data(), GL_STREAM_DRAW);
    // The attribute remembers the buffer bound at this moment, so it comes after the binding.
    gl::attribute(0, 3, sizeof(glm::vec3), 0);
}

// Needs `program_` in use, a layer attached and the positions uploaded. An empty list is skipped,
// which leaves the map as it was cleared or copied.
void ShadowPass::draw(const Lamp& lamp, std::span<const std::uint32_t> indices, Statistics& statistics) {
    if (indices.empty()) return;
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    program_.set("u_transform", lamp.shadow_transform);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    statistics.count_shadow(indices.size());
}

}  // namespace engine::render
