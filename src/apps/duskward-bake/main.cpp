/*
 * Builds one named scene, bakes its navigation data to text and writes that text to the path given
 * as the second argument. The whole text exists before the output is opened, so a scene that fails
 * to build leaves an earlier output file as it was.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

#include "engine/navigation/nav_source.h"
#include "engine/scene/assets.h"
#include "engine/scene/staging.h"
#include "engine/scene/world.h"

namespace {

/// The scene is built but never woken, so no component runs.
std::string bake(const std::string& scene_name) {
    const engine::World world({.assets = engine::Assets::beside_program()});
    engine::Staging scene(world.assets());
    scene.build_scene(scene_name);
    scene.set_fields();
    return engine::NavSource(world.assets(), scene.root()).bake_file();
}

void write(const std::filesystem::path& path, const std::string& content) {
    // Made absolute first, because a bare file name has an empty parent path, for which no
    // directory can be created.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings a full disk to light here; the stream's destructor would drop that error
    // silently.
    if (!(file << content).flush()) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: duskward-bake SCENE OUT\nBakes the navigation mesh of assets/scenes/SCENE.yaml.\n");
        return EXIT_FAILURE;
    }
    try {
        write(argv[2], bake(argv[1]));
    } catch (const std::exception& problem) {
        fmt::print(stderr, "duskward-bake: {}\n", problem.what());
        return EXIT_FAILURE;
    }
}
