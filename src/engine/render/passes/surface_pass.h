#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/passes/frame.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/visibility/room_graph.h"

namespace engine::render {

class TextureCache;

/// Draws meshes, lit, fogged and tone-mapped, into the bound target.
class SurfacePass {
public:
    static constexpr int shadow_unit = 2;

    SurfacePass(const Quality& quality, TextureCache& textures);

    /// Each step draws a little with one shader in one state: a software rasteriser compiles on first use, which must
    /// not be in a chase.
    int warm_up_steps() const;
    static int warm_up_steps(const Quality& quality);
    void warm_up(int step);
    /// Lets another thread draw the warm-ups, on a context of its own, so that the driver finds them in its cache:
    /// `settle` returns once the step is drawn there, or once it is this pass's own to draw, and `drawn` tells
    /// whether it is drawn there. The first picture then draws with the shader for the most lamps, which that thread
    /// compiles first, and later pictures with one for more lamps than needed while theirs is not drawn.
    void share_warm_ups(std::function<void(int step)> settle, std::function<bool(int step)> drawn);
    /// Chooses what is drawn and by which lamps it is lit. Lamps whose shadows would fall on nothing drawn stop
    /// casting them.
    void plan(const Draws& draws, const RoomGraph::Sight& sight, const View& view, Lighting& lighting);
    /// Draws what was planned.
    void draw(const View& view, Statistics& statistics);

private:
    /// The order of drawing. Whatever hides most comes first, since hidden pixels are not shaded.
    enum class Queue { Foreground, Solid, Holed, Blended };

    struct Shader {
        int lights;
        bool holes;
        bool fine;  ///< for small triangles, whose vertices cost more than their pixels
        auto operator<=>(const Shader&) const = default;
    };

    /// A state that a shader is drawn in, which a software rasteriser compiles anew.
    struct WarmUp {
        Queue queue;
        Blend blend;
        int lights;
        bool fine;
        Shader shader;  ///< what it compiles
    };

    struct Planned {
        std::pair<Queue, float> order;
        const Draw* draw;
        Shader shader;
        gl::Program* program;
        std::vector<Lighting::Reach> lights;
        glm::vec3 ambient;
        bool depth_first = false;  ///< its depth goes before all that is solid
    };

    static std::vector<WarmUp> warm_ups(const Quality& quality);
    static Queue queue_of(const Draw& draw);
    /// The warm-up that compiles the shader in the state of this draw, if there is one that has not been settled.
    std::optional<int> unsettled_step(const Planned& planned, Shader shader) const;
    /// Whether drawing so waits for no compiling.
    bool is_ready(const Planned& planned, Shader shader) const;
    /// The warm-up that compiles what this draws, if there is one that has not been settled yet.
    void settle(const Planned& planned);
    static void set_state(const Draw& draw, Queue queue);
    /// Their depth alone, pushed back a little, so that their own pixels still pass when they are drawn.
    void draw_depth_first(const glm::mat4& view_projection, std::span<const Draw* const> draws, Statistics& statistics);
    Shader shader_for(const Draw& draw, Queue queue, std::size_t lights, bool fine) const {
        return shader_for(quality_, draw, queue, lights, fine);
    }
    static Shader shader_for(const Quality& quality, const Draw& draw, Queue queue, std::size_t lights, bool fine);
    /// Gives each planned draw the shader that it is drawn with.
    void choose_programs();
    /// The shader itself or the narrowest compiled one that draws the same, if there is one.
    std::optional<Shader> compiled_or_wider(Shader shader) const;
    gl::Program& program(Shader shader);
    struct Textures {
        const gl::Texture* albedo;
        const gl::Texture* normal;  ///< none without relief
    };
    /// Uploads them if they are not yet.
    Textures textures_of(const Material& material);
    void set_material(gl::Program& program, const Draw& draw);

    Quality quality_;
    TextureCache& textures_;
    gl::Sampler sampler_;
    std::vector<WarmUp> warm_ups_;
    std::function<void(int)> settle_;
    std::function<bool(int)> drawn_;
    std::vector<bool> settled_;
    std::map<Shader, gl::Program> programs_;
    gl::Program depth_only_{"depth.vert", "shadow.frag", {}};
    std::vector<Planned> planned_;
    std::vector<const Draw*> in_fog_;  ///< on show but for the fog
};

}  // namespace engine::render
