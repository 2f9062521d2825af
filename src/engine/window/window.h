#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/image.h"
#include "engine/render/statistics.h"
#include "engine/scene/world.h"

namespace engine {

class Renderer;

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Needs no display, takes no input, leaves `Device` as it is, and draws only when asked to.
    bool offscreen = false;
};

/// Reads "1280x720". None unless it is a size that a window can have.
std::optional<glm::ivec2> parse_window_size(std::string_view text);

/// Gives this thread's world a picture and the player's input.
class Window final : public System {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    static Window& open(const WindowOptions& options);

    Window();
    ~Window() override;

    /// Steps the world, at its target frame rate, until it quits or the window is closed.
    void run();

    /// Draws the world as it is now, and waits until the picture is finished.
    render::Statistics draw_now();
    /// Draws the world as the game's frames do. What the picture will show is gathered while the rasteriser is still
    /// finishing the last one, which is then shown; this one is shown by the next call, unless the window's loop
    /// finds it finished before the next frame is due.
    render::Statistics draw_next();
    Image screenshot();

private:
    struct Video;

    void create(const WindowOptions& options);
    glm::ivec2 size() const;
    render::Statistics draw();
    void take_events();
    void present();
    /// Waits until the last picture of `draw_next` is finished, and shows it in a window.
    void show_last_picture();
    /// The same, if it is finished by `until`.
    void show_last_picture_by(std::chrono::steady_clock::time_point until);

    std::unique_ptr<Video> video_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
