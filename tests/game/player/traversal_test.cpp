// The moves in the real level, by touch.

#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "game/player/health.h"
#include "game/player/motor.h"
#include "playing.h"

namespace game {
namespace {

using support::Hands;

constexpr const char* prompt = "Screen/Move";
// Height at which the climb in front of the ledge ends and the ledge is entered.
constexpr float terrace = 3.2F;

/// The level, failing the test in any frame in which the player's body or eyes pass through the building.
class Course : public FreeInLevel {
public:
    // Placing the player happens outside play_until, which takes a new starting point on each
    // call, so the jump from the old place is not tested as a path through walls.
    void stand(Vec3 place, float yaw) {
        support::place_player(place, yaw);
        run_for(1);
    }

    // Returns false when the time runs out before done is true. The checks run before done is
    // asked, so the last frame is tested as well.
    [[nodiscard]] bool play_until(const std::function<bool()>& done, float seconds = 10) {
        Vec3 last = position();
        return run_until(
            [&] {
                const Vec3 here = position();
                // Casting from the last frame's place to this one, at two heights, also finds a
                // thin wall that was crossed between two frames.
                for (const float height : {0.7F, 2.0F})
                    expect_clear(last + axis::up * height, here + axis::up * height);
                // From head height to the camera, so that the view cannot be on the far side of a
                // wall from the body.
                expect_clear(here + axis::up * 2.0F, mp->MainCamara->position());
                last = here;
                return done();
            },
            seconds);
    }
    // The condition is never true, so the full time passes with the path checks on, and false is
    // the expected result.
    void play_for(float seconds) {
        EXPECT_FALSE(play_until([] { return false; }, seconds));
    }

    /// Waits for a move to take the player, lifts the finger, and waits for the controls to come back.
    void play_move(std::optional<Hands::Finger> finger = {}) {
        EXPECT_TRUE(play_until([] { return mp->controller().haciendo; }, 4));
        // The finger stays down until the move has begun, because the player may still have to
        // walk up to the obstacle.
        if (finger) hands.release(*finger);
        EXPECT_TRUE(play_until(&Playing::has_the_controls));
        play_for(0.6F);
    }

    // Covering more than 0.8 in 0.6 seconds shows that the controls really move the player again,
    // not just that they are shown.
    void expect_to_walk() {
        const Vec3 from = position();
        const Hands::Finger thumb = support::push_stick(hands, {0, 1});
        play_for(0.6F);
        hands.release(thumb);
        EXPECT_GT(distance(from, position()), 0.8F);
    }

    // The stick stays pushed until the caller releases the returned finger.
    Hands::Finger walk() { return support::push_stick(hands, {0, 1}); }
    static Vec3 position() { return mp->jugador->position(); }

private:
    static void expect_clear(Vec3 from, Vec3 to) {
        // Trigger volumes are ignored, since a body may pass through them.
        constexpr LayerMask ground_and_walls = LayerMask::of({6, 8});
        EXPECT_FALSE(cast_line(from, to, ground_and_walls, Triggers::Ignore)) << to.x << ", " << to.y << ", " << to.z;
    }
};

// Each frame rate gets a new thread and a fresh level, so nothing carries over from one to the
// other. The trace is set inside the thread because GoogleTest keeps traces per thread.
void on_the_course(const std::function<void(Course&)>& test) {
    for (const int rate : {30, 60}) {
        support::on_new_thread([&] {
            SCOPED_TRACE(fmt::format("{} frames a second", rate));
            Course level;
            // Set before the test takes its first step: 1/30 or 1/60 of a second for each frame.
            level.frame_time = 1.0F / static_cast<float>(rate);
            test(level);
        });
    }
}

void expect_at(Vec3 place, float tolerance = 0.3F) {
    const Vec3 here = Course::position();
    EXPECT_LT(distance(here, place), tolerance) << "at " << here.x << ", " << here.y << ", " << here.z;
}

TEST(Traversal, ABarricadeStopsAWalkerAndIsVaultedFromEitherSideWhereThePlayerMeetsIt) {
    struct Case {
        Vec3 from;
        float yaw;
        bool runs;
        Vec3 lands;
    };
    // The first two cases cross the same barricade in opposite directions and land 1.4 to either
    // side of z -21, at -22.4 and -19.6, with x unchanged. The third starts at x 31.15 and must
    // land a little to the side, at 30.8.
    const Case cases[] = {{{29.5F, 0, -17}, 180, false, {29.5F, 0, -22.4F}},
                          {{28, 0, -25}, 0, false, {28, 0, -19.6F}},
                          {{31.15F, 0, -14}, 180, true, {30.8F, 0, -22.4F}},
                          {{21, 0, 19}, 0, true, {21, 0, 26.4F}}};
    on_the_course([&](Course& level) {
        // Walking without a jump comes first: after two seconds the player must still be on the
        // near side.
        level.stand({29, 0, -18}, 180);
        const Hands::Finger thumb = level.walk();
        level.play_for(2);
        level.hands.release(thumb);
        EXPECT_GT(level.position().z, -20.1F);

        for (const Case& each : cases) {
            level.stand(each.from, each.yaw);
            // Holding correr is enough to run, so no stick is pushed in those cases.
            const Hands::Finger finger = each.runs ? level.hands.press("correr") : level.walk();
            ASSERT_TRUE(level.play_until([] { return mp->controller().obstaculo; }));
            level.hands.tap("saltar");
            level.play_move(finger);
            expect_at(each.lands);
            level.expect_to_walk();
        }

        // Slanting towards the wall.
        level.stand({29.4F, 0, -18.5F}, 140);
        const Hands::Finger slanting = level.walk();
        ASSERT_TRUE(level.play_until([] { return mp->controller().obstaculo; }));
        level.hands.tap("saltar");
        level.play_move(slanting);
        // Yaw 140 points towards lower z and higher x. The player must end up beyond the
        // barricade, yet not be carried on past x 31.3.
        EXPECT_LT(level.position().z, -21.9F);
        EXPECT_LT(level.position().x, 31.3F);
    });
}

TEST(Traversal, TheLowPassageStopsARunnerAndLetsASliderThrough) {
    on_the_course([](Course& level) {
        level.stand({13, 0, 41}, 90);
        Hands::Finger runner = level.hands.press("correr");
        level.play_for(2);
        level.hands.release(runner);
        // Upright, the runner must be held up before the passage, however long the button is down.
        EXPECT_LT(level.position().x, 19.4F);

        // An early slide ends in the hole, where there is no standing up.
        for (const float slides_at : {17.0F, 13.0F}) {
            level.stand({8, 0, 41}, 90);
            runner = level.hands.press("correr");
            // Where the slide starts decides where it ends: from 17 it carries the player out the
            // other side, from 13 it runs out inside.
            ASSERT_TRUE(level.play_until([&] { return level.position().x > slides_at; }));
            level.hands.tap("agacharse");
            ASSERT_TRUE(level.play_until([] { return !mp->controller().deslizandose; }));
            level.hands.release(runner);
            level.play_for(0.6F);
            const bool is_inside = slides_at < 14;
            // With no room to stand, the end of the slide must leave the player crouched; outside,
            // it must leave them upright.
            EXPECT_EQ(mp->bot->crouch, is_inside) << level.position().x;
            // Asking to stand up inside has to be refused, so the state is the same after the tap.
            if (is_inside) level.hands.tap("agacharse");
            EXPECT_EQ(mp->bot->crouch, is_inside);

            const Hands::Finger thumb = level.walk();
            EXPECT_TRUE(level.play_until([&] { return level.position().x > 22; }));
            level.hands.release(thumb);
            // Past x 22 there is headroom, and the same tap that was refused inside now has to
            // work.
            if (is_inside) level.hands.tap("agacharse");
            level.play_for(0.5F);
            EXPECT_FALSE(mp->bot->crouch);
        }
    });
}

TEST(Traversal, BothWallsAreClimbedAtTheNearestPlaceAlongThem) {
    struct Case {
        Vec3 from;
        float yaw;
        bool crouched;
        Vec3 top;
    };
    // A start at x 28.5 is climbed straight up, while one at 31.1 is brought in to 30.5. The third
    // wall faces another way, so there z moves from 23 to 23.5; it also rises 3.2, from -9.7 to
    // -6.5.
    const Case cases[] = {{{28.5F, 0, -26.3F}, 180, false, {28.5F, terrace, -28}},
                          {{31.1F, 0, -24.6F}, 130, true, {30.5F, terrace, -28}},
                          {{-4.5F, -9.7F, 23}, 70, false, {-2, -6.5F, 23.5F}}};
    on_the_course([&](Course& level) {
        level.stand({29, 0, -26}, 0);
        // Near the wall but with the back to it, the prompt must not be offered.
        EXPECT_FALSE(level.hands.can_reach(prompt));
        for (const Case& each : cases) {
            level.stand(each.from, each.yaw);
            // A crouched player must be able to climb as well.
            if (each.crouched) level.hands.tap("agacharse");
            level.play_for(0.5F);
            level.hands.tap(prompt);
            level.play_move();
            expect_at(each.top);
            EXPECT_FALSE(level.hands.can_reach(prompt));
            level.expect_to_walk();
        }
        // The climbs ended at x 28.5 and 30.5, but the shared Top object must still be at 29
        // afterwards.
        EXPECT_LT(distance(level.object("/Traversal/Climb/Top").position(), Vec3(29, terrace, -28)), 0.05F);
    });
}

TEST(Traversal, TheLedgeCarriesWhoeverWalksUpToItAcrossEitherWay) {
    struct Case {
        Vec3 from;
        float yaw;
        bool runs;
        float ends;
    };
    // Whatever the starting x and angle, the crossing ends at x 31.15, at z -35 one way and -31.4
    // the other.
    const Case cases[] = {{{31.15F, terrace, -29}, 180, false, -35},
                          {{31.1F, terrace, -38}, 0, false, -31.4F},
                          {{30.5F, terrace, -28}, 180, true, -35},
                          {{29.2F, terrace, -28}, 157, true, -35}};
    on_the_course([&](Course& level) {
        // This is the very spot where a crossing back ends, facing the ledge. Merely standing
        // there must not start a move, or the player would be sent straight across again.
        level.stand({31.15F, terrace, -31.4F}, 180);
        EXPECT_TRUE(Playing::has_the_controls());

        for (const Case& each : cases) {
            level.stand(each.from, each.yaw);
            level.play_move(each.runs ? level.hands.press("correr") : level.walk());
            expect_at({31.15F, terrace, each.ends});
            level.expect_to_walk();
        }
    });
}

TEST(Traversal, NoJumpClearsTheGapAndWhoFallsWalksBackToTheClimb) {
    on_the_course([](Course& level) {
        const std::pair<float, float> run_ups[] = {{29.9F, 172}, {29, 160}, {30.2F, 180},
                                                   {28, 215},    {27, 235}, {28, 180}};
        for (const auto& [x, yaw] : run_ups) {
            level.stand({x, terrace, -27.5F}, yaw);
            // Blocked, the ledge cannot take the runner, so only the jump itself is measured.
            level.object("/Traversal/Ledge").send("Block", true);
            const Hands::Finger runner = level.hands.press("correr");
            // The terrace has two open edges. The runs at 215 and 235 degrees reach x 26.2 first,
            // the others z -31.4, and the jump comes just past the edge.
            ASSERT_TRUE(level.play_until([&] { return level.position().z < -31.4F || level.position().x < 26.2F; }));
            level.hands.tap("saltar");
            level.play_for(2);
            level.hands.release(runner);
            // The far side, where the ledge lets go, is at z -35; no jump may get close to it.
            EXPECT_GT(level.position().z, -34.4F) << x << " at " << yaw;
        }

        // The stick stays pushed forward for the whole way back, and only the camera steers.
        level.walk();
        for (const Vec3& goal : {Vec3(24, 0, -33), Vec3(24, 0, -25), Vec3(29, 0, -24), Vec3(29, 0, -26)}) {
            ASSERT_TRUE(level.play_until([&] {
                // Forward on the stick follows the camera, so turning it to the goal in each frame
                // walks the player there.
                mp->controller().camara->angle.y = yaw_of(goal - level.position());
                return distance(goal, level.position()) < 0.4F;
            }));
        }
        EXPECT_TRUE(level.hands.can_reach(prompt));
    });
}

TEST(Traversal, TheCabinetShutsTheShedUntilItIsPushedAsFarAsItGoes) {
    on_the_course([](Course& level) {
        // Held as a reference, because the path no longer fits while the cabinet hangs under
        // whoever pushes it.
        const Object& cabinet = level.object("/Traversal/Cabinet/Body");
        // True if two seconds of walking bring the player from x 12 past 17, which the cabinet
        // prevents while it is in the way.
        const auto gets_into_the_shed = [&] {
            level.stand({12, 0, -5.6F}, 90);
            const Hands::Finger thumb = level.walk();
            level.play_for(2);
            level.hands.release(thumb);
            return level.position().x > 17;
        };
        EXPECT_FALSE(gets_into_the_shed());

        level.stand({13.2F, 0, -2.6F}, 140);
        level.hands.tap(prompt);
        Hands::Finger thumb = level.walk();
        ASSERT_TRUE(level.play_until([&] { return cabinet.position().z < -7; }));
        // Pulling the stick back lets go; the cabinet must stay at about z -7 and not follow the
        // player back.
        support::move_stick(level.hands, thumb, {0, -1});
        level.play_move(thumb);
        EXPECT_NEAR(cabinet.position().z, -7, 0.05F);

        level.hands.tap(prompt);
        // The stick leans sideways here, yet the cabinet must still move in a straight line and
        // end at x 14.9.
        thumb = support::push_stick(level.hands, {0.4F, 0.9F});
        ASSERT_TRUE(level.play_until(&Playing::has_the_controls, 15));
        // The stick is still pushed after the controls return, and the cabinet must not go on past
        // its end.
        level.play_for(1);
        level.hands.release(thumb);
        EXPECT_LT(distance(cabinet.position(), Vec3(14.9F, 0, -8.1F)), 0.06F);
        level.stand({14.9F, 0, -5}, 180);
        // At its end the cabinet can no longer be grabbed.
        EXPECT_FALSE(level.hands.can_reach(prompt));
        EXPECT_TRUE(gets_into_the_shed());
    });
}

GAME_TEST(Traversal, APusherWhoDiesLetsGoAndLeavesTheCabinetBehind) {
    Course level;
    const Object& cabinet = level.object("/Traversal/Cabinet/Body");
    // The scraping sound is a looping source at /efectos, so a source that is gone or no longer
    // loops counts as silence.
    const auto scraping = [&] {
        const auto sound = world().find("/efectos");
        return sound && sound->get<AudioSource>()->loop;
    };
    level.stand({14.9F, 0, -3}, 180);
    level.hands.tap(prompt);
    level.run_for(6);
    ASSERT_TRUE(mp->controller().mot->empujar && scraping());

    mp->ph->Damage(PlayerHealth::fatal_wounds);
    ASSERT_TRUE(level.run_until([] { return mp->ph->muerto; }, 1));
    ASSERT_TRUE(level.run_until([] { return !mp->ph->muerto && Playing::has_the_controls(); }, 15));
    // No stick was pushed, so the cabinet must be at its starting place, z -6.5, and not have gone
    // with the player it hung under.
    EXPECT_LT(distance(cabinet.position(), Vec3(14.9F, 0, -6.5F)), 0.01F);
    EXPECT_FALSE(scraping());
    level.expect_to_walk();
    level.stand({14.9F, 0, -3}, 180);
    // After the death the cabinet must be free to be grabbed again.
    EXPECT_TRUE(level.hands.can_reach(prompt));
}

}  // namespace
}  // namespace game
