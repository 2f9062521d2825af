#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/clocks.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/net/session.h"
#include "engine/render/room.h"
#include "engine/scene/scenes.h"
#include "engine/window/device.h"
#include "engine/window/window.h"
#include "game/enemy/brain/enemy.h"
#include "game/world/doors/door.h"
#include "support/guest.h"
#include "support/items.h"
#include "support/player.h"

// Drawing the finished level at 1280 × 720, with the head-up display and the mains on.
namespace game {
namespace {

using bench::wall_ms;

void step() {
    world().step(support::frame_60);
}

/// Long enough for a lesson to leave the screen.
void wait_until_calm() {
    constexpr int frames = 12 * 60;
    for (int i = 0; i < frames; ++i) step();
}

struct Viewpoint {
    Vec3 feet;
    float yaw;
};

/// Four ways from each point of the enemy's round, and along each room from both of its ends.
std::vector<Viewpoint> viewpoints() {
    constexpr float from_wall = 2;
    std::vector<Viewpoint> all;
    for (const auto& point : world().find("/Enemy/Route")->children()) {
        for (const float yaw : {0, 90, 180, 270}) all.push_back({point->position(), yaw});
    }
    for (const auto& room : world().root().all_in_children<engine::Room>()) {
        const Vec3 size = room->bounds.size();
        const Vec3 floor = room->bounds.center() - Vec3(0, size.y / 2, 0);
        const bool along_x = size.x > size.z;
        const Vec3 to_end = along_x ? Vec3(size.x / 2 - from_wall, 0, 0) : Vec3(0, 0, size.z / 2 - from_wall);
        all.push_back({floor - to_end, along_x ? 90.0F : 0.0F});
        all.push_back({floor + to_end, along_x ? 270.0F : 180.0F});
    }
    return all;
}

/// A player with three companions and the enemy always in front of them, and every door open.
class Crowd {
public:
    explicit Crowd(int quality) : window_(Window::open({.offscreen = true})), party_({.players = 3}) {
        support::enter_level_as_guest(party_, step);
        device().quality = quality;
        world().find("/Building/MainsLamps")->set_active(true);
        for (const auto& leaf : world().root().all_in_children<puerta>()) leaf->AbrirCerrar(true, 1, 0);
        party_.each([](int) { mp->EnableEnemies(true); });
        mp->EnableEnemies(true);
    }
    ~Crowd() { session().disconnect(); }

    /// Takes long enough for the others' places to arrive.
    void go_to(const Viewpoint& view) {
        constexpr int frames_to_settle = 20;
        view_ = view;
        for (int i = 0; i < frames_to_settle; ++i) {
            move_the_others();
            step();
        }
    }

    /// What this client's frame takes, drawing included, in milliseconds.
    double frame() {
        move_the_others();
        return wall_ms([&] {
            step();
            const render::Statistics drawn = window_.draw_now();
            draw_calls = drawn.draw_calls;
            shadow_draw_calls = drawn.shadow_draw_calls;
            triangles = drawn.triangles;
        });
    }

    int draw_calls = 0;  ///< of the last frame, shadow maps included
    int shadow_draw_calls = 0;
    int triangles = 0;

private:
    Vec3 ahead(float right, float forward) const {
        return view_.feet + from_euler({0, view_.yaw, 0}) * Vec3(right, 0, forward);
    }

    void move_the_others() {
        support::place_player(view_.feet, view_.yaw);
        party_.each([&](int player) {
            support::place_player(ahead(1.5F * static_cast<float>(player - 1), 6), view_.yaw + 180);
            hold_the_enemy();
        });
        party_.step();
        hold_the_enemy();
    }

    void hold_the_enemy() const {
        EnemyMultiplayer& enemy = *mp->enemies[0]->get_in_children<EnemyMultiplayer>();
        enemy.ciego = true;
        enemy.object().set_position(ahead(0.7F, 9));
    }

    Window& window_;
    support::Party party_;
    Viewpoint view_{};
};

/// Sweeps the level, and times the dearest view.
void level_worst_view(benchmark::State& state) {
    support::Client client;
    client.run([&] {
        Crowd crowd(static_cast<int>(state.range(0)));
        std::vector<std::pair<double, Viewpoint>> costs;
        double worst_first_ms = 0;
        int most_calls = 0, most_first_calls = 0, most_shadow_calls = 0;
        std::vector<Viewpoint> sweep = viewpoints();
        if (const char* fixed = std::getenv("WORST_VIEW")) {  // "x,y,z,yaw" skips the sweep
            Viewpoint one{};
            std::sscanf(fixed, "%f,%f,%f,%f", &one.feet.x, &one.feet.y, &one.feet.z, &one.yaw);
            sweep = {one, one};
        }
        for (const Viewpoint& view : sweep) {
            crowd.go_to(view);
            const double first_ms = crowd.frame();
            if (!costs.empty()) worst_first_ms = std::max(worst_first_ms, first_ms);  // the first loads the level
            most_first_calls = std::max(most_first_calls, crowd.draw_calls);
            costs.emplace_back(std::min(first_ms, crowd.frame()), view);
            most_calls = std::max(most_calls, crowd.draw_calls);
            most_shadow_calls = std::max(most_shadow_calls, crowd.shadow_draw_calls);
        }
        std::ranges::sort(costs, {}, [](const auto& cost) { return cost.first; });
        const Viewpoint worst = costs.back().second;
        crowd.go_to(worst);
        const double cpu_before = bench::now_ms(CLOCK_PROCESS_CPUTIME_ID), main_before = bench::thread_ms();
        for ([[maybe_unused]] auto _ : state) state.SetIterationTime(crowd.frame() / 1000);
        // At the worst view, settled; the processor's time is that of all threads, then the main one's alone.
        state.counters["draw_calls"] = crowd.draw_calls;
        state.counters["shadow_draw_calls"] = crowd.shadow_draw_calls;
        state.counters["triangles"] = crowd.triangles;
        state.counters["cpu_ms"] = (bench::now_ms(CLOCK_PROCESS_CPUTIME_ID) - cpu_before) / state.iterations();
        state.counters["main_ms"] = (bench::thread_ms() - main_before) / state.iterations();

        state.SetLabel(
            fmt::format("at {:.2f},{:.2f},{:.2f} yaw {}", worst.feet.x, worst.feet.y, worst.feet.z, worst.yaw));
        state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
        state.counters["views"] = costs.size();
        state.counters["median_view_fps"] = 1000 / costs[costs.size() / 2].first;
        state.counters["most_draw_calls"] = most_calls;
        state.counters["most_first_sight_draw_calls"] = most_first_calls;
        state.counters["most_shadow_draw_calls"] = most_shadow_calls;
        state.counters["worst_first_sight_ms"] = worst_first_ms;
    });
}
BENCHMARK(level_worst_view)
    ->ArgName("quality")
    ->DenseRange(0, 1)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The longest frame of the first shot at a wall, with its sound, flash and mark, beside that of the second.
void level_first_shot(benchmark::State& state) {
    support::Client client;
    client.run([&] {
        constexpr int frames_watched = 45;
        Window& window = Window::open({.offscreen = true});
        audio().set_output(AudioOutput::open_loopback());
        scenes().load_now("menu");  // as in the game, which warms the renderer up for the level
        step();
        window.draw_now();
        scenes().load_now("level");
        device().quality = 0;
        step();
        support::Hands hands(step);
        if (!support::break_free(hands, step)) return state.SkipWithError("still in the chair");
        support::place_player({-43, 0, 22.5F}, 180);
        for (const char* item : {"PistolAmmo1", "Pistol1"}) {
            wait_until_calm();
            support::pooled(item).set_active(true);
            support::take(item);
        }
        wait_until_calm();

        double longest = 0;
        const auto frame = [&] {
            longest = std::max(longest, wall_ms([&] {
                                   step();
                                   window.draw_now();
                               }));
        };
        const auto watch = [&] {
            for (int i = 0; i < frames_watched; ++i) frame();
            return std::exchange(longest, 0);
        };
        watch();
        state.counters["at_rest_ms"] = watch();
        support::Hands shooter(frame);
        for ([[maybe_unused]] auto _ : state) {
            for (const char* shot : {"first_shot_ms", "second_shot_ms"}) {
                shooter.tap("dispararDerecha");
                state.counters[shot] = watch();
            }
        }
    });
}
BENCHMARK(level_first_shot)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
