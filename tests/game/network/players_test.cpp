/*
 * Checks that each player's body looks and behaves the same in every program that shows it: where
 * it wakes, how it moves, what it holds, how it dies and how it acts. The tests act in the owner's
 * program and then look through `seen`, which finds the copy in whichever program is running at
 * the time. Many use a slow network, so that messages arrive well after the frame they were sent
 * in. Others call the network methods directly, to see that bad calls change nothing. The last
 * test covers the text form of an action by itself.
 */
#include "engine/animation/ik/aim.h"
#include "engine/model/mesh.h"
#include "engine/net/net_view.h"
#include "engine/net/session.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "game/network/movement_stream.h"
#include "game/network/player_actions.h"
#include "game/network/spawn_cells.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "support/match.h"
#include "support/player.h"

namespace game {
namespace {

using support::Hands;
using support::OnlineMatch;
using support::Party;

// The cells lie 10 apart along x only, so a player's x tells which cell they are in, and none is
// at the origin, where the respawn test expects its player.
const char* const cells = R"(
- {name: A, at: [10, 0, 0], SpawnCell: {pointToInstance: .}}
- {name: B, at: [20, 0, 0], SpawnCell: {pointToInstance: .}}
- {name: C, at: [30, 0, 0], SpawnCell: {pointToInstance: .}}
- {name: D, at: [40, 0, 0], SpawnCell: {pointToInstance: .}}
- {name: Enemy, active: false})";
const char* const with_cells = "managerMultiplayer: {rooms: [/A, /B, /C, /D], enemies: [/Enemy]}";

support::PartySettings slow_party(int players) {
    return {.players = players, .network = {.delay = rooms::Seconds(0.1)}};
}

/// That player's controller, as the calling client has it.
controlador& seen(int player) {
    // Must run inside a program's `run` or `each`, and only for a player who is in the room: the
    // result of the lookup is not tested.
    return *mp->GetPlayerByName(Party::nickname(player))->get<controlador>();
}

/// How far that player's body, as the calling client draws it, reaches above its eyes when it stands at rest.
float reach_above_the_eyes(int player) {
    const Mesh& body = *seen(player).renderBody->mesh;
    // The joint's index also picks its inverse bind matrix. Inverting that gives the joint's place
    // in the model at rest, and the fourth column holds its position. With the top of the body at
    // 1.8 and the eyes at 1.6 the result is 0.2; a body without a head gives a negative one.
    const auto eyes = std::ranges::find(body.skin.joints, "Eyes") - body.skin.joints.begin();
    return body.bounds.max.y - inverse(body.skin.inverse_bind.at(eyes))[3].y;
}

// Asks the owner's own program, which makes this the place that copies are measured against.
Vec3 position_of(Party& party, int player) {
    return party[player].run([] { return mp->jugador->position(); });
}

/// Everyone who is present has a cell of their own, and every copy stands where its owner does.
void expect_spread_over_the_cells(Party& party) {
    std::set<int> taken;
    for (int owner = 0; owner < party.size(); ++owner) {
        if (!party.is_present(owner)) continue;
        const Vec3 place = position_of(party, owner);
        // The owner's index has to name the cell they are really standing at. Only x is compared,
        // so a player who has walked along z still passes.
        const int cell = party[owner].run([&] {
            const int index = mp->jugador->get<RoomControl>()->indexPoint;
            EXPECT_LT(std::abs(mp->rooms[index]->object().position().x - place.x), 0.1F);
            return index;
        });
        // `insert` reports false when the cell is already in the set, which means that two players
        // share it.
        EXPECT_TRUE(taken.insert(cell).second) << "player " << owner;
        party.each([&](int) { EXPECT_LT(distance(seen(owner).object().position(), place), 0.1F); });
    }
}

TEST(SpawnCells, FourPlayersWakeInFourChairsAndALatecomerInTheOneThatWasLeft) {
    support::OnlineStage party(slow_party(4));
    party.each([](int) { SaveLoad::isMultiplayer = true; });
    party.join_all();
    // One program asks the session for the scene, and the wait that follows needs all four to
    // arrive in it.
    party[0].run([] { session().load_scene(scenes().index_of("level")); });
    ASSERT_TRUE(party.run_until_all([] { return mp && mp->controller().anim->in_state("wake"); }, 20));
    party.run_for(2);
    expect_spread_over_the_cells(party);
    // Passes only if every program sees the state in the same step, within 8 seconds. That suits
    // states that last, such as struggling.
    const auto all_see_in = [&](int player, std::string_view state) {
        return party.run_until_all([&] { return seen(player).anim->in_state(state); }, 8);
    };
    for (int player = 0; player < 4; ++player) EXPECT_TRUE(all_see_in(player, "struggle")) << player;

    Hands hands(party[1], [&] { party.step(); });
    ASSERT_TRUE(support::struggle_free(party[1], hands));
    EXPECT_TRUE(all_see_in(1, "breakFree"));
    party.run_for(5);
    // Player 1 is now free and crouching while player 0 still struggles. The latecomer was not
    // there for either, so both have to be passed on to a new arrival.
    hands.tap("agacharse");

    // Noted before player 2 quits, since afterwards there is no program left to ask.
    const Vec3 vacated = position_of(party, 2);
    party.quit(2);
    party.run_for(0.5F);
    const int latecomer = party.add_player();
    party[latecomer].run([] { SaveLoad::isMultiplayer = true; });
    party.join(latecomer);
    party.run_for(6);
    expect_spread_over_the_cells(party);
    // Three of the four chairs are still taken, so the latecomer has to get exactly this one.
    EXPECT_LT(distance(position_of(party, latecomer), vacated), 0.1F);
    EXPECT_TRUE(all_see_in(0, "struggle"));
    EXPECT_TRUE(all_see_in(1, body::crouched_state));
}

TEST(SpawnCells, AMasterWhoLeavesBeforeAnsweringIsReplaced) {
    support::OnlineStage party(slow_party(4));
    party.each([](int) { SaveLoad::isMultiplayer = true; });
    party.join_all();
    party.load(support::match_scene(cells, with_cells));
    // Two steps in, with a delay of 0.1 seconds on the network, the others are still waiting for
    // their cells when player 0 leaves. Whoever takes over has to hand them out.
    party.step(2);
    party.quit(0);
    party.run_for(3);
    expect_spread_over_the_cells(party);
}

TEST(PlayerCalls, ForgedAndWildOnesAreDropped) {
    OnlineMatch party(3, cells, with_cells);
    party.run_for(2);
    party[1].run([] {
        // Player 1 calls methods on the body of player 2, which it does not own. The values are
        // mostly plausible, so the calls have to be refused for their sender.
        NetView& victim = *seen(2).get<NetView>();
        victim.call("SetPos", SendTarget::Others, 0);
        victim.call("AnimInt", SendTarget::Others, 17);
        victim.call("GetCrouch", SendTarget::Others, true);
        victim.call("Mte", SendTarget::Others, Vec3(0));
        victim.call("SetPosObstacle", SendTarget::Others, Vec3(0, 0, 1));

        // These go through player 1's own body, so here the content has to be refused: a cell that
        // is someone else's to give, numbers such as 99 and 999 that name nothing, and a position
        // so near the largest float that sums with it overflow.
        NetView& own = *seen(1).get<NetView>();
        own.call("StatusEnemy", SendTarget::AllViaServer, true);
        own.call("SetPos", SendTarget::Others, 0);
        own.call("AnimInt", SendTarget::Others, 99);
        own.call("SetPosCloneEdgePun", SendTarget::Others, Vec3(3e38F), Vec2(0, 1));
        own.call("ClonarObjetoLanzable", SendTarget::Others, 999, Vec3(0), Quat(1, 0, 0, 0), Vec3(0), Vec3(0), Vec3(0));
    });
    // Even player 0 cannot assign this one: the four cells are numbered 0 to 3, so 4 is one past
    // the end.
    party[0].run([] { seen(2).get<NetView>()->call("SetPos", SendTarget::Others, 4); });
    party.run_for(1);

    expect_spread_over_the_cells(party);
    party.each([](int) {
        for (const int player : {1, 2}) {
            EXPECT_TRUE(seen(player).anim->in_state(body::standing_state));
            EXPECT_EQ(seen(player).anim->get_int(body::action), 0);
        }
        EXPECT_FALSE(mp->enemies[0]->is_active());
    });

    // The same change asked for in the proper way does reach everyone, so the enemy slept above
    // because the call was dropped and not because it cannot wake.
    party[0].run([] { mp->SetStatus(true); });
    EXPECT_TRUE(party.run_until_all([] { return mp->enemies[0]->is_active(); }, 1));
}

TEST(Copies, TheNextMasterWakesTheEnemyIfTheLastOneVanishedBeforeDoingSo) {
    OnlineMatch party(slow_party(3), cells, with_cells);
    party.run_for(2);
    party.set_reachable(0, false);
    // Both remaining players ask for the enemy, but neither is master yet, so after 5 seconds it
    // is still asleep. The request has to be remembered until one of them takes over from player
    // 0, which must have happened 8 seconds later.
    for (const int player : {1, 2}) party[player].run([] { mp->SetStatus(true); });
    party.run_for(5);
    party[1].run([] { EXPECT_FALSE(mp->enemies[0]->is_active()); });

    party.run_for(8);
    for (const int player : {1, 2}) party[player].run([] { EXPECT_TRUE(mp->enemies[0]->is_active()); });
}

TEST(Copies, WalkCrouchAndJumpAsTheirOwnerDoes) {
    OnlineMatch party(slow_party(4), cells, with_cells);
    party.run_for(2);
    Hands hands(party[1], [&] { party.step(); });
    const auto all_see = [&](const char* state) {
        // Collects viewers over time instead of asking for all at once. With the delay, a short
        // state such as a landing may be over for the owner before the others see it begin.
        std::set<int> witnesses;
        return party.run_until(
            [&] {
                party.each([&](int viewer) {
                    if (seen(1).anim->in_state(state)) witnesses.insert(viewer);
                });
                return witnesses.size() == 4;
            },
            2);
    };

    const auto thumb = support::push_stick(hands, {0, 1});
    EXPECT_TRUE(party.run_until_all([] { return seen(1).is_in_walking_gait(); }, 1));
    hands.tap("agacharse");
    EXPECT_TRUE(all_see("ReposoAgachado"));
    hands.release(thumb);
    // The second tap stands the player up again, and the second that follows lets this finish
    // before the jump.
    hands.tap("agacharse");
    party.run_for(1);
    hands.tap("saltar");
    EXPECT_TRUE(all_see("landSoft"));

    party.run_for(2);
    // Shows that the walk really covered ground. It went along z, so the x that the next check
    // compares with the cell has not changed.
    EXPECT_GT(position_of(party, 1).z, 1);
    expect_spread_over_the_cells(party);
    party[0].run([] {
        EXPECT_EQ(seen(1).name_label().text, "Bo");
        EXPECT_EQ(seen(1).object().tag, "PlayerClone");
        EXPECT_TRUE(seen(1).canvasName->is_active() && !seen(0).canvasName->is_active());
    });
}

TEST(Copies, AreDrawnWithTheHeadThatTheOwnerDoesNotSeeOfTheirOwn) {
    OnlineMatch party(2);
    party.each([](int viewer) {
        // A program draws its own player without a head, so the body ends below the eyes, while
        // the other player, `1 - viewer`, reaches above them.
        EXPECT_LT(reach_above_the_eyes(viewer), -0.1F) << viewer;
        EXPECT_GT(reach_above_the_eyes(1 - viewer), 0.15F) << viewer;
    });
}

TEST(Copies, StayPutBeforeTheFirstRecordAndTurnTheShorterWay) {
    support::OnlineStage party(slow_party(2));
    party.each([](int) { SaveLoad::isMultiplayer = true; });
    party.join_all();
    party.load(support::match_scene("- {name: Far, at: [30, 0, 0]}", "managerMultiplayer: {pointBegin: /Far}"));
    // Looks at the copy after each of 120 steps, so one wrong frame is enough to fail. Frames
    // before both players are present are skipped, as there is no copy yet.
    const auto watch = [&](const std::function<void(const Object&)>& check) {
        for (int frame = 0; frame < 120; ++frame) {
            party.step();
            party[0].run([&] {
                if (mp->PlayerNumber() == 2) check(seen(1).object());
            });
        }
    };
    party[1].run([] { support::place_player({30, 0, 0}, 10); });
    // The copy has to be at the start point, x = 30, from its first frame, even before any
    // movement has arrived; one that started at the origin and slid over would fail.
    watch([](const Object& copy) { EXPECT_NEAR(copy.position().x, 30, 0.01F); });
    party[1].run([] { support::place_player({30, 0, 0}, 350); });
    // From 10 to 350 degrees the short way is 20 degrees through 0. Along it the forward z never
    // drops below cos 10 = 0.985; the long way would pass 180 degrees, where it is -1.
    watch([](const Object& copy) { EXPECT_GT(copy.forward().z, 0.98F); });
    party[0].run([] { EXPECT_NEAR(seen(1).object().angles().y, 350, 0.5F); });
}

TEST(Copies, WithTheOlderStreamPartsArePutBackOnlyWhenFarFromAReportedPlace) {
    OnlineMatch party(2, cells, with_cells);
    party.each([](int) {
        // Added in every program, because sender and receivers have to use the same kind of
        // stream.
        seen(1).object().add<PlayerLag>();
        seen(1).object().add<SmoothPosRot>();
    });
    party.run_for(2);
    expect_spread_over_the_cells(party);

    const Vec3 home = position_of(party, 1);
    for (const float off : {4.0F, 50.0F}) {
        // Pretends that a place `off` metres ahead was reported. At 4 the copy stays where it is,
        // and at 50 it is moved there in a single step. The 5 below only tells these two cases
        // apart.
        party.each([&](int) { seen(1).get<PlayerLag>()->RemotePlayerPosition = home + axis::forward * off; });
        party.step();
        party[0].run([&] { EXPECT_NEAR(seen(1).object().position().z, off > 5 ? off : 0, 0.1F); });
        EXPECT_LT(distance(position_of(party, 1), home), 0.1F);
    }
}

TEST(Copies, ShowWhatTheirOwnerHoldsAndFires) {
    OnlineMatch party(2);
    // Puts the thing in player 1's hand, allows 1.5 seconds for it to travel and returns what
    // player 0 sees held. Returning the whole list also catches an earlier thing that was not put
    // away.
    const auto hold = [&](int id) {
        party[1].run([&] { AnimPun::animPun->SetGunOrCam(id); });
        party.run_for(1.5F);
        return party[0].run([] {
            std::vector<int> shown;
            for (const HandsObject& held : seen(1).get<AnimPun>()->Objetos) {
                if (held.objeto->is_active()) shown.push_back(held.idObjeto);
            }
            return shown;
        });
    };
    int noises = 0;
    party[0].run([&] { eventos->soundPos.subscribe(mp.get(), [&](const Ref<Object>&) { ++noises; }); });

    for (const int id : {HeldObjectId::pistol, HeldObjectId::shotgun, HeldObjectId::pipe, HeldObjectId::camera}) {
        EXPECT_EQ(hold(id), std::vector{id});
        // The arms are aimed for everything but the camera.
        party[0].run([&] { EXPECT_EQ(seen(1).get<AimSolver>()->weight > 0.9F, id != HeldObjectId::camera); });
        party[1].run([] { AnimPun::animPun->SetShoot(); });
        EXPECT_EQ(hold(HeldObjectId::nothing), std::vector<int>());
    }
    // `SetShoot` was called with four different things in hand, but only two of them may make a
    // noise that player 0 hears.
    EXPECT_EQ(noises, 2);
}

TEST(Copies, DissolveAndGetUpWholeAtTheRespawnPoint) {
    OnlineMatch party(2, cells, with_cells);
    party.run_for(2);
    party[1].run([] { mp->ph->Damage(PlayerHealth::fatal_wounds); });
    // Chosen to fall in the middle of the death, with the body still lying there and partly
    // dissolved. Three seconds later it is getting up.
    party.run_for(2.8F);
    party[0].run([] { EXPECT_TRUE(seen(1).anim->in_state("die") && seen(1).renderBody->dissolve > 0.3F); });
    party.run_for(3);
    party[0].run([] {
        EXPECT_TRUE(seen(1).anim->in_state("revive"));
        // The origin is the respawn point here, and no cell is nearer to it than 10, so the copy
        // must have been moved. Body and name have to be fully visible again.
        EXPECT_LT(length(seen(1).object().position()), 0.1F);
        EXPECT_EQ(seen(1).renderBody->dissolve, 0);
        EXPECT_EQ(seen(1).name_label().color.a, 1);
    });
}

TEST(Copies, GlideToTheSpotOfAnActionAndPlayIt) {
    OnlineMatch party(2);
    party.run_for(1);
    // The target has a height of 9, yet the copy ends at height 0: only the place on the ground is
    // followed. The code in the text is the one for pouring fuel, which the copy plays on arrival.
    party[0].run([] { seen(1).get<AnimPun>()->AjustarSeguir({5, 9, 0}, {0, 270, 0}, 1, "10011,accion"); });
    party.run_for(1);
    party[0].run([] {
        EXPECT_TRUE(seen(1).anim->in_state("pour"));
        EXPECT_LT(distance(seen(1).object().position(), Vec3(5, 0, 0)), 0.1F);
        EXPECT_NEAR(seen(1).object().angles().y, 270, 2);
    });
    // The owner never left the origin. Once they end the action, the copy has to return to them.
    party[1].run([] { AnimPun::animPun->AnimationSetInt("0"); });
    EXPECT_TRUE(party.run_until_all([] { return length(seen(1).object().position()) < 0.1F; }));
}

TEST(CloneActionCode, ReadsWhatItWritesAndRefusesTheRest) {
    // Three digits are switches for turning, root rotation and vertical movement, and the rest is
    // the action's number. "1104" therefore turns, uses root rotation, does not move vertically
    // and is action 4, entering a locker. Without the word after the comma the action is not
    // played.
    const std::pair<const char*, CloneActionCode> sound[] = {
        {"10011,accion", CloneActionCode::at_device(Action::PourFuel)},
        {"1104,accion", {.turns = true, .root_rotation = true, .action = Action::EnterLocker}},
        {"1015,accion", {.turns = true, .vertical = true, .action = Action::Climb}},
        {"0002,", {.action = Action::Vault, .plays = false}}};
    for (const auto& [text, code] : sound) {
        // Both directions are checked, so a mistake made alike in reading and writing still shows.
        EXPECT_EQ(CloneActionCode::parse(text), code) << text;
        EXPECT_EQ(code.text(), text);
    }
    // Refused in turn: nothing, too few switches, no action number, a comma too early, an unknown
    // action, a negative one, a stray letter, the wrong word, and a number too large for a 32-bit
    // integer.
    for (const char* text : {"", "10", "100,accion", "1,001", "10027,accion", "100-1,accion", "1001x,accion",
                             "1001,gun", "10099999999999,accion"}) {
        EXPECT_EQ(CloneActionCode::parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace game
