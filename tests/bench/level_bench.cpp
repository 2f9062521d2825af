#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "engine/scene/scenes.h"
#include "engine/window/device.h"
#include "engine/window/window.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "game/enemy/brain/enemy.h"
#include "game/player/controller.h"
#include "support/party.h"
#include "support/player.h"

// The finished level.
namespace game {
namespace {

double thread_ms() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double wall_ms(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

EnemyMultiplayer& enemy() {
    return *mp->enemies[0]->get_in_children<EnemyMultiplayer>();
}

void leave_the_chair(support::Hands& hands, const std::function<void()>& step) {
    if (!support::break_free(hands, step)) throw std::runtime_error("still in the chair");
}

/// Four players walk about near the enemy. Only the master's frames in which he chases or attacks are counted.
void level_chase(benchmark::State& state) {
    constexpr int seconds_played = 90, frames_a_second = 60, regroup_seconds = 5;
    support::Party party({.players = 4});
    party.each([](int) { SaveLoad::isMultiplayer = true; });
    party.join_all();
    party.each([](int) { scenes().load_now("level"); });
    party.run_for(1);
    for (int player = 0; player < party.size(); ++player) {
        support::Hands hands(party[player], [&] { party.step(); });
        while (party[player].run([] { return mp->controller().haciendo; })) {
            hands.can_reach("BreakFree/Prompt") ? hands.tap("BreakFree/Prompt") : party.step();
        }
        support::push_stick(hands, {0, 1});
    }

    std::vector<double> costs;
    double began = 0;
    party[0].run([&] {
        mp->SetStatus(true);
        world().on(Phase::Scenes, [&] { began = thread_ms(); });
        world().on(Phase::FrameEnd, [&] {
            const StateEnemy doing = enemy().ActualState;
            if (doing == StateEnemy::Chase || doing == StateEnemy::Attack) costs.push_back(thread_ms() - began);
        });
    });
    const std::size_t sent_before = party.bytes_sent();
    for ([[maybe_unused]] auto _ : state) {
        for (int second = 0; second < seconds_played; second += regroup_seconds) {
            party.each([](int player) {
                const Object& body = enemy().object();
                support::place_player(body.position() + body.forward() * 2.0F, body.angles().y + 8.0F * player);
            });
            party.step(regroup_seconds * frames_a_second);
        }
    }
    if (costs.empty()) return state.SkipWithError("there was no chase");
    std::ranges::sort(costs);
    state.counters["frames"] = costs.size();
    state.counters["mean_ms"] = std::reduce(costs.begin(), costs.end()) / costs.size();
    state.counters["p99_ms"] = costs[costs.size() * 99 / 100];
    state.counters["player_bytes_a_second"] = (party.bytes_sent() - sent_before) / (party.size() * seconds_played);
}
BENCHMARK(level_chase)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From nothing loaded to the menu's first picture, and from there to the level's. Run it alone for a true peak.
void level_start(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        support::Client client;
        client.run([&] {
            const auto show = [](const char* scene) {
                scenes().load_now(scene);
                world().step(support::frame_60);
                world().system<Window>().draw_now();
            };
            state.counters["menu_ms"] = wall_ms([&] {
                Window::open({.offscreen = true});
                show("menu");
            });
            state.counters["level_ms"] = wall_ms([&] { show("level"); });
        });
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_mb"] = usage.ru_maxrss / 1024;
}
BENCHMARK(level_start)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Looks four ways from each point of the enemy's round, with the lamps on, and times the dearest view at 1280 × 720.
void level_worst_view(benchmark::State& state) {
    support::Client client;
    client.run([&] {
        Window& window = Window::open({.offscreen = true});
        const auto step = [] { world().step(support::frame_60); };
        scenes().load_now("level");
        device().quality = static_cast<int>(state.range(0));
        step();
        support::Hands hands(step);
        leave_the_chair(hands, step);
        world().find("/Building/MainsLamps")->set_active(true);

        int most_calls = 0;
        double worst_first_ms = 0;
        std::vector<std::tuple<double, const Object*, float>> views;
        const auto frame = [&] {
            step();
            most_calls = std::max(most_calls, window.draw_now().draw_calls);
        };
        for (const auto& point : world().find("/Enemy/Route")->children()) {
            for (const float yaw : {0, 90, 180, 270}) {
                support::place_player(point->position(), yaw);
                worst_first_ms = std::max(worst_first_ms, wall_ms(frame));
                views.emplace_back(std::min(wall_ms(frame), wall_ms(frame)), point.get(), yaw);
            }
        }
        std::ranges::sort(views);
        const auto [cost, point, yaw] = views.back();
        support::place_player(point->position(), yaw);
        for ([[maybe_unused]] auto _ : state) frame();

        state.SetLabel(fmt::format("{} at yaw {}", point->name, yaw));
        state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
        state.counters["median_view_fps"] = 1000 / std::get<0>(views[views.size() / 2]);
        state.counters["most_draw_calls"] = most_calls;
        state.counters["worst_first_sight_ms"] = worst_first_ms;
    });
}
BENCHMARK(level_worst_view)
    ->ArgName("quality")
    ->DenseRange(0, 1)
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
