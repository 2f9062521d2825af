#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <numeric>

#include "bench/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "game/core/game_manager.h"
#include "game/enemy/brain/enemy.h"
#include "game/player/controller.h"
#include "support/party.h"
#include "support/player.h"

// The finished level.
namespace game {
namespace {

using namespace bench;

EnemyMultiplayer& enemy() {
    return *mp->enemies[0]->get_in_children<EnemyMultiplayer>();
}

/// Four players walk about near the enemy. Only the master's frames in which he chases or attacks are counted.
void level_chase(benchmark::State& state) {
    constexpr int seconds_played = 90, frames_a_second = 60, regroup_seconds = 5;
    support::Party party({.players = 4});
    support::begin_level_match(party);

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

/// From nothing loaded to the menu's first picture, and from there, after the two seconds that a player takes at the
/// least to choose to play, to the level's; and the dearest frame of the menu in between. The process's age and its
/// peak of memory mean something only when this runs alone.
void level_start(benchmark::State& state) {
    constexpr int frames_in_menu = 120;
    for ([[maybe_unused]] auto _ : state) {
        // On the main thread, as in the game: another thread's heap grows at a far higher price.
        const support::TemporaryDirectory data;
        const World client({.assets = support::test_assets(), .data_directory = data.path()});
        Window& window = Window::open({.offscreen = true});
        const auto show = [&](const std::string& scene) {
            scenes().load_now(scene);
            world().step(support::frame_60);
            window.draw_now();
        };
        show("menu");
        state.counters["process_to_menu_ms"] = process_age_ms();
        double dearest_frame = 0;
        for (int i = 0; i < frames_in_menu; ++i) {
            dearest_frame = std::max(dearest_frame, wall_ms([&] {
                                         world().step(support::frame_60);
                                         window.draw_now();
                                     }));
        }
        state.counters["menu_dearest_frame_ms"] = dearest_frame;
        state.counters["level_ms"] = wall_ms([&] { show("level"); });
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_mb"] = usage.ru_maxrss / 1024;
}
BENCHMARK(level_start)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Twenty trips from the menu to the level and back, a moment in each. The first few fill caches and settle the
/// heap; what a trip left behind would then show as growth between the five trips after them and the last five, ten
/// trips later. More than one and a half megabytes a trip is an error, which the heap's own wandering stays below.
void level_round_trips(benchmark::State& state) {
    constexpr int trips = 20, settling_trips = 5, trips_averaged = 5, frames_in_each = 10;
    constexpr double most_growth_mb = 15;
    for ([[maybe_unused]] auto _ : state) {
        const support::TemporaryDirectory data;
        const World client({.assets = support::test_assets(), .data_directory = data.path()});
        Window& window = Window::open({.offscreen = true});
        std::vector<double> resident;
        for (int trip = 0; trip < trips; ++trip) {
            for (const char* scene : {"level", "menu"}) {
                scenes().load_now(scene);
                for (int i = 0; i < frames_in_each; ++i) {
                    world().step(support::frame_60);
                    window.draw_now();
                }
            }
            resident.push_back(resident_mb());
        }
        const auto mean_from = [&](int first) {
            return std::reduce(resident.begin() + first, resident.begin() + first + trips_averaged) / trips_averaged;
        };
        const double growth = mean_from(trips - trips_averaged) - mean_from(settling_trips);
        state.counters["after_first_trip_mb"] = resident.front();
        state.counters["after_last_trip_mb"] = resident.back();
        state.counters["growth_mb"] = growth;
        if (growth > most_growth_mb) {
            state.SkipWithError(fmt::format("{:.0f} MB more over the last ten trips", growth).c_str());
        }
    }
}
BENCHMARK(level_round_trips)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
