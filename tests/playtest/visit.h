#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/world.h"

namespace engine {
class Window;
}

namespace playtest {

struct Setup {
    glm::ivec2 size{1280, 720};
    int language = 0;  ///< the system's, which a first start takes over
    int quality = 1;
    std::filesystem::path shots;
};

/// A newly installed game with no scene loaded yet, on the calling thread: `engine::world()` and the game's statics
/// are its own. Time is simulated, and it draws only for a photograph. What goes wrong throws.
class Visit {
public:
    /// Runs `body` in a new game. Returns the errors that the game logged, and what `body` threw.
    static std::vector<std::string> make(const Setup& setup, const std::function<void(Visit&)>& body);

    /// Also runs the scene's first frame.
    void load(const std::string& scene);
    void step(int frames = 1);
    void run_for(float seconds);
    void run_until(const std::function<bool()>& done, float seconds = 30);

    engine::Object& object(std::string_view path) const;

    /// Writes NAME.png among the shots. `support::look_from` gives a viewpoint of one's own.
    void photograph(const std::string& name);
    engine::Window& window() const { return window_; }

private:
    explicit Visit(const Setup& setup);

    const Setup& setup_;
    engine::Window& window_;
};

}  // namespace playtest
