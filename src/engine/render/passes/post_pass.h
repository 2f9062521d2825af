#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/passes/frame.h"

namespace engine::render {

class RoomGraph;

/// What is done to the finished 3D picture. The defaults do nothing.
struct Finish {
    float bloom = 0;
    float blur = 0;
    float chromatic = 0;
    float distortion = 0;
    float contrast = 0;
    float saturation = 1;
    float vignette = 0;
    const gl::Texture* lookup_table = nullptr;
    int lookup_size = 1;

    bool night_vision = false;
    float phosphor = 0;  ///< 1 turns the picture green
    float noise = 0;
    float time = 0;
};

/// Owns the target that the scene is drawn into, and takes that picture through the image effects to the window.
class PostPass {
public:
    PostPass();

    /// Binds and clears the scene's target.
    void begin(glm::ivec2 size, glm::vec3 background);
    /// `lamps`, the nearest first, light the fog of their rooms.
    void gather_glow(const Finish& finish, const View& view, std::span<const Lamp> lamps, const RoomGraph& rooms,
                     Statistics& statistics);
    void end(const Finish& finish, glm::ivec2 window_size, Statistics& statistics);
    /// Finishes a small picture of its own with these effects, as for a picture that is stretched over the window or
    /// one that is not, so that the program is compiled before it is needed. It leaves a few pixels in the window.
    /// Draws as a picture of this size does, in a small one.
    void warm_up(const Finish& finish, glm::ivec2 picture, bool stretched, Statistics& statistics);
    /// A driver compiles alike for a texture whose sides are powers of two or not as the real one's, and so for the
    /// quarter-sized glow; the smallest such picture takes the least memory.
    static glm::ivec2 stand_in(glm::ivec2 picture);
    /// Whether the effects move pixels, so that the picture must be read filtered.
    static bool bent(const Finish& finish);

private:
    struct Targets {
        explicit Targets(glm::ivec2 size);

        gl::Target scene;
        gl::Target finished;
        gl::Target glow;
        gl::Target half_blurred;
    };

    void set_haze(const View& view, std::span<const Lamp> lamps, const RoomGraph& rooms);
    void blur(const gl::Target& from, const gl::Target& to, glm::vec2 direction, Statistics& statistics);
    gl::Program& finisher(const Finish& finish);
    void cover(Statistics& statistics) const;

    gl::Program glow_;
    gl::Program blur_;
    gl::Program stretch_;
    std::map<std::tuple<bool, bool, bool, bool>, gl::Program> finishers_;  ///< bent, chromatic, lookup, night vision
    gl::VertexArray no_vertices_;
    gl::Sampler smooth_;
    gl::Sampler nearest_;
    std::optional<Targets> targets_;
};

}  // namespace engine::render
