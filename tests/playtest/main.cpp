/*
 * Runs one of five playtest modes from the command line and turns its outcome into the exit code.
 * Each add function binds options to variables that live in main, and the callback attached there
 * starts the mode once parsing has filled them. The shot and tour modes run visits through
 * succeeds, which prints the errors they gather, while the others report a plain bool.
 */
#include "apps/duskward/size_option.h"
#include "engine/scene/translations.h"
#include "playtest/bot/escape.h"
#include "playtest/monkey/monkey.h"
#include "playtest/resave.h"
#include "playtest/tour.h"
#include "support/free_camera.h"

namespace {

using namespace playtest;

// Filled by the options of the shot command; those left out keep the defaults here.
struct Viewpoint {
    std::string scene;
    // Either empty, for the scene's own camera, or exactly three numbers, which the option
    // enforces. take_shot relies on that when it indexes them.
    std::vector<float> at;
    float yaw = 0;
    float pitch = 0;
    int frames = 1;
    std::filesystem::path out;
};

/// Prints what went wrong, if anything did.
bool succeeds(std::string_view name, const Setup& setup, const std::function<void(Visit&)>& body) {
    // The body returns nothing: success is judged only by whether the visit gathered errors.
    const auto errors = Visit::make(setup, body);
    for (const std::string& error : errors) fmt::print(stderr, "{}: {}\n", name, error);
    return errors.empty();
}

bool take_shot(const Viewpoint& view, const Setup& setup) {
    return succeeds("shot", setup, [&](Visit& visit) {
        visit.load(view.scene);
        // The scene runs before the view is moved, so 120 frames let it play for two seconds
        // first.
        visit.step(view.frames);
        if (!view.at.empty()) support::look_from({view.at[0], view.at[1], view.at[2]}, view.yaw, view.pitch);
        // The path is passed on without its extension: shots/hall.png becomes shots/hall.
        visit.photograph(std::filesystem::path(view.out).replace_extension());
        // The counts are bound by position, so these names must keep the order in which draw_now
        // returns them.
        const auto [draw_calls, triangles, shadow_draw_calls, shadow_triangles] = visit.window().draw_now();
        fmt::print("{} draw calls ({} into shadow maps), {} triangles ({} into shadow maps)\n", draw_calls,
                   shadow_draw_calls, triangles, shadow_triangles);
    });
}

bool take_tour(const std::string& only, const Setup& setup) {
    bool all_well = true;
    for (const auto& [name, stop] : tour_stops()) {
        // The compound assignment does not short-circuit, so the stops after a failed one still
        // run and report their own errors.
        if (only.empty() || name == only) all_well &= succeeds(name, setup, stop);
    }
    return all_well;
}

void add_setup_options(CLI::App& command, Setup& setup) {
    add_size_option(command, setup.size);
    command.add_option("--quality", setup.quality, "Quality level")->check(CLI::Range(0, 2));
    // The value is an index into the language codes, so the highest one allowed is their number
    // less one.
    command.add_option("--language", setup.language, "Language; 0 is English")
        ->check(CLI::Range(0, static_cast<int>(engine::language_codes.size()) - 1));
}

// Returns the new subcommand so that main can attach the callback to it.
CLI::App& add_shot_command(CLI::App& program, Viewpoint& view, Setup& setup) {
    CLI::App& command = *program.add_subcommand("shot", "Photographs a scene");
    command.add_option("--scene", view.scene, "Its name")->required();
    // The three numbers come as one argument, such as 1,2.5,-3.
    command.add_option("--at", view.at, "X,Y,Z of the eye; without it, the scene's camera")
        ->delimiter(',')
        ->expected(3);
    command.add_option("--yaw", view.yaw, "Degrees to the right of +z");
    command.add_option("--pitch", view.pitch, "Degrees downwards");
    command.add_option("--frames", view.frames, "Frames to run first, at 60 a second");
    command.add_option("--out", view.out, "The PNG file")->required();
    add_setup_options(command, setup);
    return command;
}

CLI::App& add_tour_command(CLI::App& program, std::string& only, Setup& setup) {
    CLI::App& command = *program.add_subcommand("tour", "Photographs every viewpoint and screen");
    command.add_option("--shots", setup.shots, "Folder for the PNG files")->required();
    // Checked against the names of the stops. A misspelt one would otherwise match nothing, and
    // the tour would pass without visiting anywhere.
    command.add_option("--only", only, "One stop")->check(CLI::IsMember(tour_stops()));
    add_setup_options(command, setup);
    return command;
}

CLI::App& add_resave_command(CLI::App& program, std::filesystem::path& data_directory) {
    CLI::App& command = *program.add_subcommand("resave", "Loads the three save files and writes them again");
    command.add_option("--data-dir", data_directory, "Their folder")->required();
    return command;
}

CLI::App& add_escape_command(CLI::App& program, EscapeOptions& options) {
    CLI::App& command = *program.add_subcommand("escape", "Has bots play from the title screen to the results");
    command.add_option("--players", options.players, "One plays alone, more online")->check(CLI::Range(1, 4));
    command.add_option("--difficulty", options.difficulty, "0 is the easiest")->check(CLI::Range(0, 4));
    command.add_option("--seed", options.seed, "Sets the link's delays and, modulo 4, the layout");
    command.add_option("--fps", options.fps, "Frames in a second of play")->check(CLI::Range(20, 120));
    command.add_option("--shots", options.shots, "Folder for pictures of the first player's way");
    command.add_flag("--chaos", options.chaos, "Long delays, and players who drop out");
    command.add_flag("--udp", options.udp, "Use the real server, over loopback");
    command.add_flag("--verbose", options.verbose, "Print what each bot sets out to do");
    return command;
}

CLI::App& add_monkey_command(CLI::App& program, MonkeyOptions& options) {
    CLI::App& command = *program.add_subcommand("monkey", "Mixes random touches and keys with real play");
    command.add_option("--players", options.players, "One plays alone, more online")->check(CLI::Range(1, 4));
    command.add_option("--seed", options.seed, "Sets all that is random");
    command.add_option("--minutes", options.minutes, "Of simulated time")->check(CLI::PositiveNumber);
    // This player comes on top of --players, so four with this flag make five clients.
    command.add_flag("--hostile", options.hostile, "Add a player who sends remote calls with wild arguments");
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    // The options and callbacks below hold references to these variables, so they must outlive the
    // parsing.
    Setup setup;
    Viewpoint view;
    std::string only;
    std::filesystem::path data_directory;
    EscapeOptions escape;
    MonkeyOptions monkey;
    bool all_well = true;

    CLI::App program("Plays Duskward without a display. It fails if the game logs an error.");
    // Exactly one mode must be named, which is why the shot and tour commands can share one Setup.
    program.require_subcommand(1);
    add_shot_command(program, view, setup).callback([&] { all_well = take_shot(view, setup); });
    add_tour_command(program, only, setup).callback([&] { all_well = take_tour(only, setup); });
    add_resave_command(program, data_directory).callback([&] { all_well = resave(data_directory); });
    add_escape_command(program, escape).callback([&] { all_well = play_escape(escape); });
    add_monkey_command(program, monkey).callback([&] { all_well = play_monkey(monkey); });
    // Parsing also runs the chosen callback. On a bad option or a request for help the macro
    // returns from main itself, so the line below is reached only after a mode has run.
    CLI11_PARSE(program, argc, argv);
    return all_well ? EXIT_SUCCESS : EXIT_FAILURE;
}
