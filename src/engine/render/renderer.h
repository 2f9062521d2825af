#pragma once

#include <memory>

#include "engine/render/image.h"
#include "engine/render/primer.h"
#include "engine/render/statistics.h"

namespace engine {

struct DrawList;

/// Draws this thread's world with the OpenGL context that is current.
class Renderer {
public:
    /// Compiles on the spare contexts, if there are any, what the pictures in a window of this size need, from the
    /// first picture's onwards, while the first scene loads and after it. Once a process is enough, since the driver
    /// keeps what it compiled.
    explicit Renderer(std::vector<render::SpareContext> spares = {}, glm::ivec2 window = glm::ivec2(1));
    ~Renderer();
    /// The main camera's picture, or black, with the interface over it.
    render::Statistics draw(glm::ivec2 size, const DrawList& interface);
    /// `draw` in two halves. The first gathers what the picture shows and draws nothing of it, so it can be done while
    /// the last picture is still being finished; the second draws it.
    void prepare(glm::ivec2 size, DrawList interface);
    render::Statistics submit();
    /// What was drawn last.
    static Image read_pixels(glm::ivec2 size);

private:
    class Pipeline;

    std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace engine
