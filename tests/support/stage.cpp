/*
 * Keeps one world for a test, steps it by `frame_time` and turns the errors it logs into test
 * failures. `on_new_thread` instead runs a whole test body on a thread of its own.
 */
#include "support/stage.h"

#include "engine/scene/scenes.h"

namespace support {

void fail_on(std::vector<std::string> errors) {
    // A fault in `update` repeats every frame.
    errors.resize(std::min<std::size_t>(errors.size(), 5));
    for (const std::string& error : errors) ADD_FAILURE() << "logged: " << error;
}

Stage::Stage(engine::WorldSettings settings) {
    if (!settings.assets) settings.assets = test_assets();
    if (settings.data_directory.empty()) settings.data_directory = data_.path();
    world_.emplace(std::move(settings));
}

Stage::~Stage() {
    // The world ends before the errors are taken, so those logged while it shuts down count too.
    world_.reset();
    fail_on(take_errors());
}

void Stage::load(const std::string& scene) {
    const std::string name = fmt::format("test{}", ++scenes_given_);
    assets().add_file("scenes/" + name + ".yaml", scene);
    engine::scenes().load_now(name);
}

void Stage::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->step(frame_time);
}

void Stage::run_for(float seconds) {
    step(engine::round_to_int(seconds / frame_time));
}

bool Stage::run_until(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the frames are counted, so one that already holds costs no step and
    // one met by the last frame still succeeds.
    for (int frames = engine::round_to_int(seconds / frame_time); !done(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

engine::Object& Stage::object(std::string_view path) const {
    const auto found = world_->find(path);
    if (!found) throw std::invalid_argument(fmt::format("the scene has no {}", path));
    return *found;
}

void on_new_thread(const std::function<void()>& body) {
    std::thread([&] {
        try {
            body();
        } catch (const std::exception& fault) {
            // An exception that left the thread's function would end the whole test program, so it
            // becomes a failure of this test.
            ADD_FAILURE() << fault.what();
        }
    }).join();
}

}  // namespace support
