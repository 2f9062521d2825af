#include <malloc.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/window/window.h"
#include "game/core/settings/save_load.h"
#include "support/menu_pilot.h"
#include "support/stage.h"

namespace game {
namespace {

/// Saves again and again, each time with another room name, and tells the pipe when it has begun.
[[noreturn]] void keep_saving(const std::filesystem::path& data, int pipe) {
    support::Stage stage(WorldSettings{.data_directory = data});
    stage.load("[include: lasting]");
    SaveLoad::dificultad = 4;
    for (std::size_t count = 0;; ++count) {
        SaveLoad::nombreSala = std::string(count % 5000, 'x');
        if (!SaveLoad::Guardar() || (count == 0 && write(pipe, "!", 1) != 1)) _exit(EXIT_FAILURE);
    }
}

TEST(Endurance, KillingTheGameWhileItSavesLosesNoSettings) {
    const support::TemporaryDirectory data;
    for (int round = 0; round < 25; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t saver = fork();
        if (saver == 0) support::on_new_thread([&] { keep_saving(data.path(), ends[1]); });
        close(ends[1]);
        char signal = 0;
        ASSERT_EQ(read(ends[0], &signal, 1), 1);
        close(ends[0]);
        usleep(round * 173);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        support::on_new_thread([&] {
            support::Stage stage(WorldSettings{.data_directory = data.path()});
            stage.load("[include: lasting]");
            EXPECT_EQ(SaveLoad::dificultad, 4) << "round " << round;
        });
    }
}

// The sanitizer's allocator keeps no such statistics, and reports leaks by itself.
#ifndef __SANITIZE_ADDRESS__
GAME_TEST(Endurance, TwentyTripsToTheLevelAndBackDoNotGrowMemory) {
    constexpr double tolerated_mb = 2;  // over ten trips
    support::Stage stage;
    Window& window = Window::open({.size = {640, 360}, .offscreen = true});
    support::MenuPilot pilot([&] { stage.step(); });
    pilot.start_game();
    const auto megabytes_after = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            pilot.play_alone();
            stage.run_for(4);
            window.draw_now();
            pilot.leave_match();
            window.draw_now();
        }
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
    };
    // A leak grows both halves alike; the heap's passing swell at one sample (a picture still being decoded, say)
    // grows only one of them, and shrinks the other.
    const double warmed_up = megabytes_after(3);
    const double halfway = megabytes_after(10);
    const double last = megabytes_after(10);
    EXPECT_LT(std::min(halfway - warmed_up, last - halfway), tolerated_mb)
        << "after warming up " << warmed_up << " MB, halfway " << halfway << " MB, at last " << last << " MB";
}
#endif

}  // namespace
}  // namespace game
