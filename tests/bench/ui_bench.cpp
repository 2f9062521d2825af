#include <benchmark/benchmark.h>

#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// A screen of forty controls that nobody touches; with an argument of 1, its quads are listed as well.
void idle_interface(benchmark::State& state) {
    World client({.assets = Assets::beside_program()});
    std::string scene = "- Canvas: {}\n  LayoutList: {}\n  children:\n";
    for (int row = 0; row < 10; ++row) {
        scene += R"(
    - {template: ui/button, overrides: {Label: {Text: Continue}}}
    - {template: ui/toggle, overrides: {Label: {Text: Chromatic aberration}}}
    - {template: ui/dropdown, Dropdown: {options: [Nightmare]}}
    - {template: ui/slider})";
    }
    client.assets().add_file("scenes/controls.yaml", scene);
    scenes().load_now("controls");
    for (auto _ : state) {
        client.step(1.0F / 60);
        if (state.range(0) == 1) benchmark::DoNotOptimize(ui().draw().quads.size());
    }
}

BENCHMARK(idle_interface)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
