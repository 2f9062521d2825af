/*
 * Starts the game: the command line fills an Options, and play uses it to set up the world, the
 * window and the sound before it loads the first scene and runs the window's loop. Problems on the
 * way are thrown as exceptions and end in main as one line on stderr and a failing exit code.
 */
#include <random>

#include "apps/duskward/size_option.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/input/input.h"
#include "engine/net/session.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/window/device.h"
#include "engine/window/system_services.h"
#include "engine/window/window.h"
#include "game/core/settings/save_load.h"

namespace {

using namespace engine;

struct Options {
    WindowOptions window{.title = "Duskward"};
    std::string data_directory;
    std::string server;
    bool touch = false;
};

// Returns once the window's loop ends. The world is a local declared first, so it outlives
// everything done here.
void play(const Options& options) {
    World game({.assets = Assets::beside_program(),
                .data_directory = options.data_directory.empty() ? user_data_directory("duskward")
                                                                 : std::filesystem::path(options.data_directory),
                .seed = std::random_device()()});
    // Checked before the window opens, so a mistyped server ends the program without one
    // appearing.
    if (!options.server.empty() && !session().use_server(options.server)) {
        throw std::runtime_error("--server: expected HOST or HOST:PORT");
    }
    if (options.touch) input().use_touch();

    device().quality = game::stored_quality();  // what the window's hidden contexts prepare first
    Window& window = Window::open(options.window);
    audio().set_output(AudioOutput::open_device());
    scenes().load_now(scenes().name_at(0));
    window.run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command_line("Duskward: escape the sanatorium, alone or with up to three others.");
    // The options write straight into the struct, so whatever the command line leaves out keeps
    // its default.
    add_size_option(command_line, options.window.size);
    command_line.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    command_line.add_flag("--touch", options.touch, "Make the mouse a finger");
    command_line.add_option("--data-dir", options.data_directory, "Folder for settings and saves")->type_name("DIR");
    command_line.add_option("--server", options.server, "Room server for online play")->type_name("HOST[:PORT]");
    // This macro returns from main by itself, both for a faulty command line and after printing
    // the help.
    CLI11_PARSE(command_line, argc, argv);

    try {
        play(options);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "duskward: {}\n", problem.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
