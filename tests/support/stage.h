#pragma once

#include <gmock/gmock.h>

#include "engine/scene/assets.h"
#include "support/client.h"

namespace support {

/// Fails the running test with the first few of these logged errors.
void fail_on(std::vector<std::string> errors);

/// A world on the test's own thread. An error that it logs fails the test, unless the test takes it.
class Stage {
public:
    explicit Stage(engine::WorldSettings settings = {});
    /// Starts with the scene given as YAML.
    explicit Stage(const std::string& scene) : Stage() { load(scene); }
    explicit Stage(const char* scene) : Stage(std::string(scene)) {}
    ~Stage();

    float frame_time = frame_60;

    engine::Assets& assets() const { return world_->assets(); }
    /// Replaces the scene by one given as YAML.
    void load(const std::string& scene);

    void step(int frames = 1);
    void run_for(float seconds);
    /// False if the time ran out first.
    [[nodiscard]] bool run_until(const std::function<bool()>& done, float seconds = 10);

    /// These throw when there is no such object or component.
    engine::Object& object(std::string_view path) const;
    template <class T>
    T& get(std::string_view path) const {
        return *object(path).get<T>();
    }

    std::vector<std::string> take_errors() { return std::exchange(log_.errors, {}); }
    /// The lines below the level of an error.
    const std::vector<std::string>& logged() const { return log_.others; }

private:
    TemporaryDirectory data_;
    LogRecorder log_;
    std::optional<engine::World> world_;
    int scenes_given_ = 0;
};

/// Runs `body` with fresh statics, as a newly started game has them.
void on_new_thread(const std::function<void()>& body);

}  // namespace support

/// A test that uses the game's statics on its own thread.
#define GAME_TEST(Suite, Name)                     \
    static void Suite##_##Name();                  \
    TEST(Suite, Name) {                            \
        ::support::on_new_thread(&Suite##_##Name); \
    }                                              \
    static void Suite##_##Name()
