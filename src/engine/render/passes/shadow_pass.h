#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/passes/frame.h"
#include "engine/render/passes/lighting.h"

namespace engine::render {

/// Keeps a shadow map for each of the nearest lamps: down a spot's cone, or below a point light. What stands still is
/// drawn once for each lamp, the batched scenery in one draw; what moves is added to a copy of that, in the frames in
/// which it moved, in a few maps a frame.
class ShadowPass {
public:
    ShadowPass();

    /// Gives the first lamps that cast shadows their `shadow_layer` and `shadow_transform`. Only what stands in a
    /// room that a lamp lights can throw its shadow. A map whose scenery changed is brought up to date at once.
    /// What moves is redrawn in at most `moving_maps` maps a frame, by `redraw_moving`.
    void update(Lighting& lighting, const RoomGraph& rooms, const Draws& draws, std::size_t moving_maps,
                Statistics& statistics);
    /// Comes after the picture's surfaces have been sent, which the maps then show as they stand for the next
    /// picture: a software rasteriser's threads have those surfaces to shade while what moves is sent, rather than
    /// nothing until it has been. `update`'s draws must still be there.
    void redraw_moving(Statistics& statistics);
    void bind(int unit) const;

private:
    static constexpr int layer_capacity = 16;

    struct Layer {
        const void* lamp = nullptr;
        std::uint64_t last_used = 0;
        std::size_t scenery_signature = 0;
        std::size_t signature = 0;
        std::uint64_t refreshed = 0;  ///< the frame
    };

    /// The triangles of many casters, in the world, each vertex once. The map knows no materials, so they are drawn
    /// at once.
    struct Gathered {
        std::vector<glm::vec3> positions;
        std::vector<std::uint32_t> indices;

        /// `copied_to` is room to work in.
        /// Batched scenery, read back from the graphics card's memory.
        void take(std::span<const Draw* const> scenery, std::vector<std::uint32_t>& copied_to);
        void take(const Draw& caster, std::vector<std::uint32_t>& copied_to);
    };

    /// A map to redraw what moves in.
    struct Pending {
        const Lamp* lamp;
        std::vector<const Draw*> casters;
        std::size_t signature;
        bool urgent;  ///< its scenery was redrawn
    };

    /// Sets the state that drawing into the maps needs, and gives back what it gathered.
    void begin();
    void end();
    int claim_layer(const Lamp& lamp);
    /// Each map's scenery, with what moves in it drawn over that.
    void redraw(std::span<const Pending> changes, Statistics& statistics);
    /// A copy drawn rather than blitted: the driver blits on the processor, and would wait for the pictures that
    /// are still to read the map.
    void copy_scenery(int layer, Statistics& statistics);
    /// Redraws the scenery's map if it changed, and tells whether the map with what moves is out of date.
    std::optional<Pending> refresh_scenery(const Lamp& lamp, std::span<const Bounds> lit, const Draws& draws,
                                           Statistics& statistics);
    /// Gives the positions to the draws that follow.
    void upload(std::span<const glm::vec3> positions);
    void draw(const Lamp& lamp, std::span<const std::uint32_t> indices, Statistics& statistics);

    gl::Program program_;
    gl::Program copier_;
    gl::Texture scenery_maps_;
    gl::Texture maps_;
    gl::Framebuffer scenery_framebuffer_;
    gl::Framebuffer framebuffer_;
    gl::Sampler sampler_;
    gl::Sampler exact_;  ///< reads depths as they are
    gl::VertexArray no_vertices_;
    std::vector<Pending> moving_;  ///< for `redraw_moving`
    std::array<Layer, layer_capacity> layers_;
    /// What is drawn into the maps, gathered anew for each.
    gl::VertexArray array_;
    gl::Buffer positions_;
    gl::Buffer indices_;
    std::vector<std::uint32_t> copied_to_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::render
