/*
 * Runs the loaded level and checks two things: a chase brings the ambience volume to zero and its
 * end restores the exact earlier value, and the navigation mesh reaches both marker positions of
 * each locker.
 */
#include "../player/playing.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "game/enemy/brain/enemy.h"
#include "game/enemy/markers.h"

namespace game {
namespace {

GAME_TEST(EnemyPlacement, AChaseSilencesTheRoomToneUntilItIsOver) {
    FreeInLevel level;
    const AudioSource& tone = level.get<AudioSource>("/Ambience/Ground");
    support::place_player({-10, 0, 35}, 90);
    level.run_for(3);
    const float calm = tone.volume;
    // A calm volume of zero would satisfy both later waits at once, without any chase.
    ASSERT_GT(calm, 0);

    auto& enemy = level.get<EnemyMultiplayer>("/Enemy/Orderly");
    enemy.object().set_pose({0, 0, 35}, from_euler({0, 270, 0}));
    enemy.ShouldWait = false;
    mp->EnableEnemies(true);
    ASSERT_TRUE(level.run_until([&] { return tone.volume == 0; }, 5));

    support::place_player({-50, 0, 15}, 0);
    EXPECT_TRUE(level.run_until([&] { return tone.volume == calm; }, 30));
}

GAME_TEST(EnemyPlacement, HeHasRoomToStandAtEveryLocker) {
    FreeInLevel level;
    const auto markers = level.object("/Lockers").all_in_children<AIhide>();
    ASSERT_FALSE(markers.empty());
    for (const Ref<AIhide>& marker : markers) {
        SCOPED_TRACE(marker->object().parent()->name);
        // Each spot may lie at most 0.3 from the mesh; the trace names the locker that fails.
        EXPECT_TRUE(navigation().sample(marker->posCheckPlace->position(), 0.3F));
        EXPECT_TRUE(navigation().sample(marker->posGetPlayer->position(), 0.3F));
    }
}

}  // namespace
}  // namespace game
