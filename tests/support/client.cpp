/*
 * Runs a world on a thread of its own and lets that thread and its caller take strict turns. Work
 * goes over as a pointer in `work_`, the baton goes to the client, `serve` does the work, and the
 * baton comes back with whatever was thrown in `fault_`. A followed script stays on the client's
 * stack between frames: asking for a frame gives the baton back and enters a nested `serve`, which
 * `step` ends.
 */
#include "support/client.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "engine/scene/assets.h"

namespace support {

namespace fs = std::filesystem;

namespace {

/// Unwinds a script. It is no `std::exception`, which scripts catch.
struct ScriptEnded {};

}  // namespace

/// Says whose turn it is: the client's or its caller's.
struct Baton {
    std::mutex mutex;
    std::condition_variable passed;
    bool with_client = false;

    void pass(bool to_client) {
        {
            const std::lock_guard lock(mutex);
            with_client = to_client;
        }
        passed.notify_one();
    }

    // The condition is tested under the lock, so a pass that comes before the wait is not missed.
    void await(bool as_client) {
        std::unique_lock lock(mutex);
        passed.wait(lock, [&] { return with_client == as_client; });
    }
};

std::shared_ptr<engine::Assets> test_assets() {
    auto assets = engine::Assets::beside_program();
    assets->add_folder(assets->folders().front().parent_path() / "tests" / "fixtures");
    return assets;
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "duskward-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    // `mkdtemp` has filled in the X's in place, so the pattern is now the folder's name.
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

LogRecorder::LogRecorder() {
    using engine::log::Level;
    // The sink holds `this`, so the recorder must stay at its address until the destructor puts
    // the old sink back.
    replaced_ = engine::log::set_sink([this](Level level, std::string_view line) {
        (level == Level::Error ? errors : others).emplace_back(line);
        if (level == Level::Debug) engine::log::print(level, line);
    });
}

LogRecorder::~LogRecorder() {
    engine::log::set_sink(std::move(replaced_));
}

Client::Client(engine::WorldSettings settings) : baton_(std::make_unique<Baton>()) {
    if (!settings.assets) settings.assets = test_assets();
    if (settings.data_directory.empty()) settings.data_directory = data_.path();
    thread_ = std::thread([this] { serve(); });
    run([&] {
        // Before the world, so that what its construction logs is caught; the destructor goes the
        // other way round.
        log_.emplace();
        world_.emplace(std::move(settings));
    });
}

Client::~Client() {
    // With no frame length and no work, the nested `serve` returns, `ScriptEnded` unwinds the
    // script, and the outer `serve` is free for the `run` below.
    if (is_script_waiting_) {
        scripted_frame_.reset();
        work_ = nullptr;
        take_turn();
    }
    run([this] {
        world_.reset();
        log_.reset();
    });
    work_ = nullptr;
    // Not `take_turn`: without work the thread ends and never passes the baton back.
    baton_->pass(true);
    thread_.join();
}

void Client::step(float elapsed) {
    if (!is_script_waiting_) return run([=] { engine::world().step(elapsed); });
    scripted_frame_ = elapsed;
    work_ = nullptr;
    take_turn();
}

void Client::follow(std::function<void(const Frame&)> script) {
    // Kept in a member, since the script goes on running from it after `hand_over` has returned.
    script_ = [this, script = std::move(script)] {
        try {
            script([this] { run_scripted_frame(); });
        } catch (const ScriptEnded&) {
        }
    };
    hand_over(script_);
}

void Client::run_scripted_frame() {
    is_script_waiting_ = true;
    baton_->pass(false);
    serve();
    is_script_waiting_ = false;
    if (!scripted_frame_) throw ScriptEnded{};
    engine::world().step(*scripted_frame_);
}

void Client::hand_over(const std::function<void()>& work) {
    // On the client's own thread, waiting for a turn would never end.
    if (std::this_thread::get_id() == thread_.get_id()) return work();
    work_ = &work;
    take_turn();
}

void Client::take_turn() {
    baton_->pass(true);
    baton_->await(false);
    if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
}

void Client::serve() {
    for (baton_->await(true); work_; baton_->await(true)) {
        try {
            (*work_)();
        } catch (...) {
            // Kept for `take_turn` to rethrow; leaving the thread, it would end the program.
            fault_ = std::current_exception();
        }
        baton_->pass(false);
    }
}

}  // namespace support

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Unloaded, whatever its globals still point at would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
