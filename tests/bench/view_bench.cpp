#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "bench/clocks.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/net/net_view.h"
#include "engine/net/session.h"
#include "engine/physics/collider.h"
#include "engine/render/room.h"
#include "engine/scene/scenes.h"
#include "engine/window/device.h"
#include "engine/window/window.h"
#include "game/core/game_manager.h"
#include "game/core/scripting/triggers.h"
#include "game/enemy/brain/enemy.h"
#include "game/player/health.h"
#include "game/world/doors/door.h"
#include "game/world/hazards.h"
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

/// What one frame took at a view, and drew.
struct Frame {
    double wall_ms = 0;
    double cpu_ms = 0;   ///< of all threads
    double main_ms = 0;  ///< of this one alone
    render::Statistics drawn;
};

/// A player with three companions and the enemy always in front of them, and every door open.
class Crowd {
public:
    explicit Crowd(int quality) : window_(open_at(quality)), party_({.players = 3}) {
        support::enter_level_as_guest(party_, step);
        device().quality = quality;  // the menu sets the saved one
        world().find("/Building/MainsLamps")->set_active(true);
        for (const auto& leaf : world().root().all_in_children<puerta>()) leaf->AbrirCerrar(true, 1, 0);
        party_.each([](int) {
            mp->EnableEnemies(true);
            set_off_nothing();
        });
        mp->EnableEnemies(true);
        set_off_nothing();
    }
    ~Crowd() { session().disconnect(); }

    /// Until the others' copies here stand where the others are, which the easing of what they send takes a second or
    /// so to reach after a long way. False if they never got there.
    bool go_to(const Viewpoint& view) {
        constexpr int fewest_frames = 20, most_frames = 240;
        view_ = view;
        for (int i = 0; i < most_frames; ++i) {
            move_the_others();
            step();
            if (i >= fewest_frames && the_others_are_in_place()) return true;
        }
        return false;
    }

    /// This client's frame, drawing included, which waits until its picture is finished.
    Frame frame() {
        move_the_others();
        return timed([&] {
            step();
            return window_.draw_now();
        });
    }

    /// This client's frames as the game makes them, one after another with nothing between them: each gathers what it
    /// shows while the last is still being finished. The others' clients do not step meanwhile, so their copies here
    /// stand where they are.
    Frame next_frame() {
        return timed([&] {
            support::place_player(view_.feet, view_.yaw);
            hold_the_enemy();
            step();
            return window_.draw_next();
        });
    }

private:
    /// As the game opens its window knowing the saved quality, whose programs it then compiles ahead.
    static Window& open_at(int quality) {
        device().quality = quality;
        return Window::open({.offscreen = true});
    }

    template <class Draw>
    static Frame timed(Draw draw) {
        Frame taken;
        const double cpu_before = bench::now_ms(CLOCK_PROCESS_CPUTIME_ID), main_before = bench::thread_ms();
        taken.wall_ms = wall_ms([&] { taken.drawn = draw(); });
        taken.cpu_ms = bench::now_ms(CLOCK_PROCESS_CPUTIME_ID) - cpu_before;
        taken.main_ms = bench::thread_ms() - main_before;
        return taken;
    }

    /// Whatever a player sets off by walking in stays off: the way out would end the match and hide those who left,
    /// and a fright or a gate would change the level between the sweep and the timing of the view that it picks.
    /// Nor does the gas or the fire hurt: a companion set down in it would die, and its copy here lie dead and get up
    /// at a respawn point for seconds, away from the view; and this player's blood would cover the screen.
    /// A switched-off behaviour still hears of what enters its volume, as in the game, so the volumes go.
    static void set_off_nothing() {
        const auto shut = [](const Object& volume) {
            for (const auto& component : volume.components()) {
                if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->set_enabled(false);
            }
        };
        for (const auto& trigger : world().root().all_in_children<TriggerEvents>()) shut(trigger->object());
        for (const auto& trigger : world().root().all_in_children<triggerEventControl>()) shut(trigger->object());
        for (const auto& harm : world().root().all_in_children<cable>()) shut(harm->object());
    }

    Vec3 ahead(float right, float forward) const {
        return view_.feet + from_euler({0, view_.yaw, 0}) * Vec3(right, 0, forward);
    }

    Vec3 place_of(int companion) const { return ahead(1.5F * static_cast<float>(companion - 1), 6); }

    void move_the_others() {
        support::place_player(view_.feet, view_.yaw);
        party_.each([&](int player) {
            support::place_player(place_of(player), view_.yaw + 180);
            hold_the_enemy();
        });
        party_.step();
        hold_the_enemy();
        others_at_.clear();
        party_.each([&](int) { others_at_.push_back(horizontal(mp->jugador->position())); });
    }

    bool the_others_are_in_place() const {
        constexpr float near_enough = 0.3F;
        return std::ranges::all_of(mp->jugadores, [&](const Ref<NetView>& copy) {
            if (copy->is_mine()) return true;
            const Vec2 at = horizontal(copy->object().position());
            return std::ranges::any_of(others_at_, [&](Vec2 other) { return glm::distance(at, other) < near_enough; });
        });
    }

    static Vec2 horizontal(Vec3 point) { return {point.x, point.z}; }

    void hold_the_enemy() const {
        EnemyMultiplayer& enemy = *mp->enemies[0]->get_in_children<EnemyMultiplayer>();
        enemy.ciego = true;
        enemy.object().set_position(ahead(0.7F, 9));
    }

    Window& window_;
    support::Party party_;
    Viewpoint view_{};
    std::vector<Vec2> others_at_;  ///< on their own clients
};

/// Drawn before a view counts as settled: the first frame there redraws every shadow map, and the next ones take
/// turns at redrawing what moves in them.
constexpr int frames_to_settle = 3;

/// Each count's most over several frames.
struct Most {
    int draw_calls = 0;
    int shadow_draw_calls = 0;
    int triangles = 0;
    int picture_triangles = 0;  ///< without those of the shadow maps

    void keep(const render::Statistics& drawn) {
        draw_calls = std::max(draw_calls, drawn.draw_calls);
        shadow_draw_calls = std::max(shadow_draw_calls, drawn.shadow_draw_calls);
        triangles = std::max(triangles, drawn.triangles);
        picture_triangles = std::max(picture_triangles, drawn.triangles - drawn.shadow_triangles);
    }
};

/// A view at first sight, when its pictures are first shown and its shadow maps first drawn, and once settled.
struct Sight {
    Viewpoint view;
    Frame first;
    bool others_in_place = false;
    std::vector<double> settled;  ///< what each frame took once it had settled
    Most most;                    ///< of those frames

    /// A busy machine inflates some frames; the middle one is what the view costs.
    double settled_ms() const {
        std::vector<double> sorted = settled;
        std::ranges::sort(sorted);
        return sorted[sorted.size() / 2];
    }
};

void time_settled(Crowd& crowd, Sight& sight) {
    constexpr int frames_timed = 3;
    for (int i = 0; i < frames_to_settle; ++i) crowd.frame();
    for (int i = 0; i < frames_timed; ++i) {
        const Frame frame = crowd.frame();
        sight.settled.push_back(frame.wall_ms);
        sight.most.keep(frame.drawn);
    }
}

Sight look(Crowd& crowd, const Viewpoint& view) {
    Sight sight{.view = view};
    sight.others_in_place = crowd.go_to(view);
    sight.first = crowd.frame();
    time_settled(crowd, sight);
    return sight;
}

/// Sweeps the level, and times the view that is dearest once settled.
void level_worst_view(benchmark::State& state) {
    support::Client client;
    client.run([&] {
        Crowd crowd(static_cast<int>(state.range(0)));
        std::vector<Viewpoint> sweep = viewpoints();
        const char* fixed = std::getenv("WORST_VIEW");
        const bool one_view = fixed != nullptr;
        if (one_view) {  // "x,y,z,yaw" sweeps that view alone
            Viewpoint one{};
            std::sscanf(fixed, "%f,%f,%f,%f", &one.feet.x, &one.feet.y, &one.feet.z, &one.yaw);
            sweep = {sweep.front(), one};
        }
        std::vector<Sight> sights;
        for (const Viewpoint& view : sweep) sights.push_back(look(crowd, view));
        const auto seen = std::ranges::subrange(std::next(sights.begin()), sights.end());  // the first loads the level
        // A busy machine's frames vary from one second to the next, so the sweep's dearest few are timed again in
        // turns, and the dearest of them is kept.
        constexpr std::size_t finalists = 5;
        constexpr int rounds = 3;
        std::vector<Sight> dearest(seen.begin(), seen.end());
        std::ranges::sort(dearest, std::greater{}, &Sight::settled_ms);
        dearest.resize(std::min(finalists, dearest.size()));
        for (int round = 0; round < rounds; ++round) {
            for (Sight& sight : dearest) {
                crowd.go_to(sight.view);
                time_settled(crowd, sight);
            }
        }
        const Sight worst = *std::ranges::max_element(dearest, {}, &Sight::settled_ms);

        // At the worst view, settled as in the sweep. Where the others' copies have not come, the picture lacks them
        // and is not the one that was swept.
        const std::string at = fmt::format("at {:.2f},{:.2f},{:.2f} yaw {}", worst.view.feet.x, worst.view.feet.y,
                                           worst.view.feet.z, worst.view.yaw);
        if (mp->ph->heridas > 0) return state.SkipWithError("the sweep hurt this player, whose blood covers the views");
        if (!crowd.go_to(worst.view)) {
            const std::string error = fmt::format("the others' copies never came to the view timed {}", at);
            return state.SkipWithError(error.c_str());
        }
        for (int i = 0; i <= frames_to_settle; ++i) crowd.frame();
        crowd.next_frame();  // whose picture the first one timed waits for
        double cpu_ms = 0, main_ms = 0;
        Most most_timed;
        for ([[maybe_unused]] auto _ : state) {
            const Frame frame = crowd.next_frame();
            state.SetIterationTime(frame.wall_ms / 1000);
            cpu_ms += frame.cpu_ms;
            main_ms += frame.main_ms;
            most_timed.keep(frame.drawn);
        }
        // What the picture holds changes only with what moves in it: more than that, and the view timed is not the
        // one that the sweep saw.
        constexpr double triangles_that_move = 0.02;
        const int swept = worst.most.picture_triangles;
        if (std::abs(most_timed.picture_triangles - swept) > triangles_that_move * swept) {
            const std::string error = fmt::format("{} triangles in the picture against {} in the sweep {}",
                                                  most_timed.picture_triangles, swept, at);
            return state.SkipWithError(error.c_str());
        }
        const auto iterations = static_cast<double>(state.iterations());
        state.SetLabel(at);
        state.counters["fps"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate);
        // The processor's time of all threads while the frame is made, then the main one's alone.
        state.counters["cpu_ms"] = cpu_ms / iterations;
        state.counters["main_ms"] = main_ms / iterations;
        // The most of any timed frame, shadow maps included.
        state.counters["draw_calls"] = most_timed.draw_calls;
        state.counters["shadow_draw_calls"] = most_timed.shadow_draw_calls;
        state.counters["triangles"] = most_timed.triangles;
        state.counters["first_sight_ms"] = worst.first.wall_ms;
        state.counters["first_sight_draw_calls"] = worst.first.drawn.draw_calls;

        std::vector<double> settled;
        double worst_first_ms = 0;
        // The level's first picture is timed with its loading, but what it draws is a first sight like any other
        // when it is one of the sweep's views.
        int most_calls = 0, most_shadow_calls = 0;
        int most_first_calls = one_view ? 0 : sights.front().first.drawn.draw_calls;
        int strays = 0;
        for (const Sight& sight : seen) {
            most_first_calls = std::max(most_first_calls, sight.first.drawn.draw_calls);
            settled.push_back(sight.settled_ms());
            worst_first_ms = std::max(worst_first_ms, sight.first.wall_ms);
            most_calls = std::max(most_calls, sight.most.draw_calls);
            most_shadow_calls = std::max(most_shadow_calls, sight.most.shadow_draw_calls);
            strays += sight.others_in_place ? 0 : 1;
        }
        std::ranges::sort(settled);
        state.counters["views"] = static_cast<double>(seen.size());
        state.counters["median_view_fps"] = 1000 / settled[settled.size() / 2];
        state.counters["most_draw_calls"] = most_calls;
        state.counters["most_shadow_draw_calls"] = most_shadow_calls;
        state.counters["most_first_sight_draw_calls"] = most_first_calls;
        state.counters["worst_first_sight_ms"] = worst_first_ms;
        // Views of the sweep where the companions' copies never came to where they are, which may be too kind.
        state.counters["views_without_the_others"] = strays;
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
