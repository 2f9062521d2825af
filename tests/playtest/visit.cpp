/*
 * Plays the game under script control for a test: a client is set up, an offscreen window is
 * opened, and the given body moves the world forward in frames of a fixed length. Waiting counts
 * those frames and not the clock. A failed wait or lookup throws, which ends the body, and its
 * message joins the logged errors in the result.
 */
#include "playtest/visit.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/translations.h"
#include "engine/window/device.h"
#include "engine/window/window.h"
#include "support/client.h"
#include "support/hands.h"

namespace playtest {

using namespace engine;

std::vector<std::string> Visit::make(const Setup& setup, const std::function<void(Visit&)>& body) {
    // Lives outside the try block, so its log can still be read after the body has thrown.
    support::Client client;
    try {
        client.run([&] {
            Visit visit(setup);
            body(visit);
        });
    } catch (const std::exception& problem) {
        client.log().errors.emplace_back(problem.what());
    }
    return client.log().errors;
}

Visit::Visit(const Setup& setup) : setup_(setup), window_(Window::open({.size = setup.size, .offscreen = true})) {
    device().language = language_codes.at(setup.language);
    device().quality = setup.quality;
    input().use_touch();
}

void Visit::load(const std::string& scene) {
    scenes().load_now(scene);
    step();
}

void Visit::step(int frames) {
    for (int i = 0; i < frames; ++i) world().step(support::frame_60);
}

void Visit::run_for(float seconds) {
    step(round_to_int(seconds / support::frame_60));
}

void Visit::run_until(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; !done(); waited += support::frame_60) {
        // The condition is tested before the limit, so one that comes true on the last step still
        // counts.
        if (waited > seconds) throw std::runtime_error(fmt::format("waited {} s in vain", seconds));
        step();
    }
}

Object& Visit::object(std::string_view path) const {
    const auto found = world().find(path);
    if (!found) throw std::runtime_error(fmt::format("there is no {}", path));
    return *found;
}

void Visit::photograph(const std::string& name) {
    const std::filesystem::path file = setup_.shots / (name + ".png");
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    device().quality = setup_.quality;  // the game's settings may have changed it
    window_.screenshot().save_png(file);
    fmt::print("{}\n", file.string());
    // Logged and not thrown: the picture is already saved, and the body goes on.
    for (const std::string& fault : support::text_faults()) log::error("{}: {}", name, fault);
}

}  // namespace playtest
