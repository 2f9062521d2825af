#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace engine {

class Staging;

/// A scene on its way in, a slice each frame.
struct SceneLoad {
    static constexpr float ready = 0.9F;

    float progress = 0;        ///< held at `ready` until the scene may be activated, then 1
    bool may_activate = true;  ///< clear it to hold the scene back
    bool done = false;
};

/// Replaces the running scene. The build indices are the places in settings/scenes.yaml.
/// A load that a frame carries out throws its `LoadError` from `World::step`, with the old scene still whole.
class Scenes final : public System {
public:
    Scenes();
    ~Scenes() override;

    /// Takes effect at the start of the next frame. A later request replaces an earlier one.
    void load(const std::string& name);
    std::shared_ptr<SceneLoad> load_in_background(const std::string& name);
    /// Forgets the load under way, if any.
    void cancel();
    /// For use between frames only.
    void load_now(const std::string& name);

    /// Empty before the first scene.
    const std::string& current() const { return current_; }
    bool is_loading() const { return pending_ != nullptr; }

    int count() const;
    /// Throws `ScriptError` for an index outside the list.
    std::string name_at(int build_index) const;
    /// -1 for a scene that is not in the list.
    int index_of(const std::string& name) const;

    /// Sees each new scene while it is whole but still asleep, under a stand-in for the root.
    void before_waking(std::function<void(Object& root)> inspect) { inspectors_.push_back(std::move(inspect)); }

    /// After the new scene's components have been created and enabled.
    Event<std::string> loaded;

private:
    struct Pending;

    std::shared_ptr<SceneLoad> request(const std::string& name, std::size_t slice);
    void advance();
    void activate(Pending& pending);

    std::string current_;
    std::unique_ptr<Pending> pending_;
    std::vector<std::function<void(Object&)>> inspectors_;
};

inline Scenes& scenes() {
    return world().system<Scenes>();
}

}  // namespace engine
