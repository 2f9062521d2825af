#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/world.h"

namespace support {

inline constexpr float frame_60 = 1.0F / 60;

/// The game's assets, with tests/fixtures as a further folder.
std::shared_ptr<engine::Assets> test_assets();

/// An empty folder that is removed with this.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Collects the lines that this thread logs while it lives.
class LogRecorder {
public:
    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    ~LogRecorder();

    std::vector<std::string> errors;
    std::vector<std::string> others;

private:
    engine::log::Sink replaced_;
};

/// A world on a thread of its own, so that it has its own statics. It runs only inside `run`, while the caller waits.
class Client {
public:
    /// Without assets it takes `test_assets`, and without a data directory a temporary one.
    explicit Client(engine::WorldSettings settings = {});
    ~Client();

    /// Does `work` on the client's thread; returns what it returns, and throws what it throws.
    template <class Work>
    auto run(Work&& work) {
        if constexpr (std::is_void_v<decltype(work())>) {
            hand_over(work);
        } else {
            std::optional<decltype(work())> result;
            hand_over([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    void step(float elapsed = frame_60);

    /// Runs one frame. A script gets one, and is held up in it until the client is next stepped.
    using Frame = std::function<void()>;
    /// Starts a script on the client's thread, so that several clients can each follow one written as plain steps.
    /// What it throws comes out of `step`. If the client ends first, its `Frame` throws something that must pass.
    void follow(std::function<void(const Frame&)> script);

    LogRecorder& log() { return *log_; }

private:
    void hand_over(const std::function<void()>& work);
    /// Does what is handed over, until that is nothing.
    void serve();
    void take_turn();
    void run_scripted_frame();

    TemporaryDirectory data_;
    std::optional<LogRecorder> log_;
    std::optional<engine::World> world_;
    const std::function<void()>* work_ = nullptr;
    std::exception_ptr fault_;
    std::function<void()> script_;
    bool is_script_waiting_ = false;
    std::optional<float> scripted_frame_;  ///< its length; none ends the script
    std::unique_ptr<struct Baton> baton_;
    std::thread thread_;
};

}  // namespace support
