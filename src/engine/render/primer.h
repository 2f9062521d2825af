#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <thread>

namespace engine::render {

/// An OpenGL context of its own, sharing nothing, that another thread may make current.
struct SpareContext {
    std::function<void()> make_current;
    std::function<void()> release;  ///< on the same thread, last: makes it no longer current, and deletes it
};

/// The sizes that the first pictures are drawn at.
struct FirstPictures {
    glm::ivec2 window;
    glm::ivec2 picture;   ///< the 3D picture
    int lookup_size = 1;  ///< of the colour table
};

/// A software rasteriser compiles a program for each state that it is drawn in, and keeps what it compiled in the
/// driver's shader cache. On a spare context and a thread of its own, this draws the image effects as the first
/// pictures will while the first scene loads, so that those pictures find them compiled even on the first start.
class Primer {
public:
    Primer(SpareContext context, FirstPictures pictures);
    Primer(const Primer&) = delete;
    Primer& operator=(const Primer&) = delete;
    ~Primer();  ///< waits for the drawing in hand, and leaves the rest

private:
    std::jthread thread_;
};

}  // namespace engine::render
