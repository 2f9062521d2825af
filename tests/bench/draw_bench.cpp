#include <benchmark/benchmark.h>

#include "engine/scene/scenes.h"
#include "engine/window/device.h"
#include "engine/window/window.h"
#include "support/client.h"
#include "support/free_camera.h"

namespace engine {
namespace {

/// The long ward, seen from end to end at 1280 × 720 with the image effects on. Its CPU time is that of all threads.
void draw_ward(benchmark::State& state) {
    const World client({.assets = support::test_assets()});
    Window& window = Window::open({.offscreen = true});
    device().quality = static_cast<int>(state.range(0));
    scenes().load_now("level/building");
    support::look_from({-29, 9.65F, 8}, 110, 5);

    render::Statistics statistics = window.draw_now();
    for ([[maybe_unused]] auto _ : state) {
        world().step(support::frame_60);
        statistics = window.draw_now();
    }
    state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = statistics.draw_calls;
    state.counters["triangles"] = statistics.triangles;
}

BENCHMARK(draw_ward)->ArgName("quality")->DenseRange(0, 2)->UseRealTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace engine
