/*
 * Checks that the enemy stays the same on three clients joined by a delayed network. Each client
 * holds its own copy of the enemy, and code passed to a client's run acts on that copy. Player 0
 * starts as the master. Tests cause sightings, hits, departures or raw network calls on one
 * client, then wait until the clients agree on state, owner, health or position. Time limits have
 * to leave room for the 100 ms that a message takes each way.
 */
#include "engine/net/net_view.h"
#include "game/enemy/arena.h"
#include "game/enemy/sounds.h"
#include "game/player/health.h"

namespace arena {
namespace {

using support::place_player;

/// Three players at 100 ms each way, with the enemy awake.
class Together : public support::OnlineMatch {
public:
    explicit Together(const Plan& plan = {})
        : OnlineMatch({.players = 3, .network = {.delay = rooms::Seconds(0.1)}}, scene(plan), manager) {
        (*this)[0].run([] { mp->SetStatus(true); });
        // Every test starts from an enemy that is idle on all clients, so a state seen later is a
        // result of the test's own steps.
        EXPECT_TRUE(run_until_all(is_in(StateEnemy::Idle)));
    }

    void show(int player, Vec3 at) {
        (*this)[player].run([&] { place_player(at, 180); });
    }
    bool all_chase(int player) {
        return run_until_all([&] { return enemy().owner == nickname(player); }, 1);
    }
    // Makes the network call straight from the chosen client's copy, past the enemy's own logic,
    // so a test can send what that client would not send by itself.
    template <class... Args>
    void send(int player, const char* call, const Args&... args) {
        (*this)[player].run([&] { enemy().get<NetView>()->call(call, SendTarget::AllViaServer, args...); });
    }
};

TEST(EnemyOnline, TwoSightingsInOneFrameGiveOneOwnerWhoAloneIsHurt) {
    Together party;
    party.show(1, {-1, 0, 10});
    party.show(2, {1, 0, 10});
    // One second is enough for both sightings to cross the network and for one owner to be
    // settled.
    party.run_for(1);
    const std::string chased = party[0].run([] { return enemy().owner; });
    ASSERT_THAT(chased, testing::AnyOf(party.nickname(1), party.nickname(2)));
    party.run_for(3);
    party.each([&](int) {
        EXPECT_EQ(enemy().owner, chased);
        EXPECT_EQ(enemy().ActualState, StateEnemy::Attack);
        // Each client compares the owner with its own player name, so the chase sound and the
        // wounds must be present on exactly one of the three.
        EXPECT_EQ(enemy().chaseSound->MePersiguen, mp->playerName == chased);
        EXPECT_EQ(mp->ph->heridas > 0, mp->playerName == chased);
    });
}

TEST(EnemyOnline, GoesOnWhenTheChasedPlayerAndThenTheMasterLeave) {
    Together party({.rest = 2});
    party.show(2, {0, 0, 20});
    ASSERT_TRUE(party.all_chase(2));
    party.quit(2);
    ASSERT_TRUE(party.run_until_all(is_in(StateEnemy::Patrol), 1));

    party.quit(0);
    // Only client 1 is left after both departures, so its copy alone is polled.
    const auto reaches = [&](StateEnemy state) { return party.run_until([&] { return party[1].run(is_in(state)); }); };
    EXPECT_TRUE(reaches(StateEnemy::Idle));
    EXPECT_TRUE(reaches(StateEnemy::Patrol));
}

TEST(EnemyOnline, GoesOnWhenTheChasedMasterLeaves) {
    Together party({.rest = 2});
    party.show(0, {0, 0, 20});
    ASSERT_TRUE(party.all_chase(0));
    party.quit(0);
    EXPECT_TRUE(party.run_until_all([] { return enemy().WithoutOwner(); }, 1));
    EXPECT_TRUE(party.run_until_all(is_in(StateEnemy::Idle)));
    EXPECT_TRUE(party.run_until_all(is_in(StateEnemy::Patrol), 3));
}

TEST(EnemyOnline, HasOneHealthAndOneStunEverywhere) {
    Together party;
    party[1].run([] { shoot("HeadZone", 20); });
    party[2].run([] { shoot("TrunkZone", 20); });
    party.run_for(0.5F);
    // The trunk hit takes its 20 as given, while the head hit of 20 counts as 35: 100 − 35 − 20 =
    // 45.
    party.each([](int) { EXPECT_EQ(enemy().enemyHealth->Health, 45); });

    // A sighting is on its way while he falls.
    party[0].run([] { shoot("TrunkZone", 50); });
    ASSERT_TRUE(party.run_until([&] { return party[0].run(is_in(StateEnemy::Wait)); }));
    // This is half the one-way delay, so nothing the master sent on entering Wait has reached
    // client 1 when it reports its sighting. The late sighting must not wake him.
    party.run_for(0.05F);
    party.send(1, "GetTargetPlayerPun", party.nickname(1));
    party.run_for(5);
    party.each([](int) { EXPECT_TRUE(plays("stunned")()); });
    ASSERT_TRUE(party.run_until_all(is_in(StateEnemy::Idle), 25));
    party.each([](int) { EXPECT_EQ(enemy().enemyHealth->Health, 100); });
}

TEST(EnemyOnline, DropsWhatAPeerMayNotSay) {
    Together party;
    // One genuine hit brings the health to 80. If the damage of −20 below were accepted, it would
    // be back at 100.
    party[0].run([] { shoot("TrunkZone", 20); });
    party.send(1, "GetDataState", state_id::patrol, 7);
    party.send(1, "GetStateReset", 7);
    party.send(0, "GetDataState", 9, 0);
    party.send(0, "GetDamage", -20.0F);
    // Only the master, or the chased player's client, decides a search, a stun or where he stands.
    party.send(1, "GetStatusHeal");
    party.send(2, "GetStatusSearch", Vec3(5, 0, 5));
    party.send(2, "GetUpdatePos", Vec3(30, 0, 30));
    // This comes from the master, who may send positions, so it has to be dropped for its value
    // and not for its sender.
    party.send(0, "GetUpdatePos", Vec3(1e9F, 0, 0));
    party.send(2, "GetTargetPlayerPun", std::string("Nobody123"));
    party.run_for(1);
    party.each([](int) {
        EXPECT_EQ(enemy().ActualState, StateEnemy::Idle);
        EXPECT_EQ(enemy().enemyHealth->Health, 80);
        EXPECT_LT(length(enemy().object().position()), 5);
        EXPECT_TRUE(enemy().WithoutOwner());
    });
}

TEST(EnemyOnline, WhileAPlayerIsChasedTheirClientPlacesTheOthersCopiesAndNobodyElseDoes) {
    Together party;
    party.show(1, {0, 0, 20});
    ASSERT_TRUE(party.all_chase(1));
    // True when both other clients put him there.
    const auto place_from = [&](int sender, Vec3 spot) {
        // The sender is left out of the targets, so the two other copies are the ones to look at:
        // for sender 2 they are (2 + 1) % 3 = 0 and (2 + 2) % 3 = 1.
        party[sender].run([&] { enemy().get<NetView>()->call("GetUpdatePos", SendTarget::Others, spot); });
        const auto there = [&](int player) {
            return party[player].run([&] { return distance(enemy_position(), spot) < 1; });
        };
        return party.run_until([&] { return there((sender + 1) % 3) && there((sender + 2) % 3); }, 1);
    };
    // The bystander goes first and uses up the full second of waiting, since a refusal shows only
    // as nothing having moved.
    EXPECT_FALSE(place_from(2, {8, 0, 4})) << "a bystander";
    EXPECT_TRUE(place_from(1, {-8, 0, 4})) << "the chased player";
}

TEST(EnemyOnline, AChasedClientThatGivesUpDoesNotWaitForTheMaster) {
    Together party;
    party.show(1, {0, 0, 20});
    ASSERT_TRUE(party.all_chase(1));
    party.show(1, far_away);
    // Runs on the chased player's client alone; the search must still reach every copy within a
    // second.
    party[1].run([] { enemy().ResetEnemy(true); });
    EXPECT_TRUE(party.run_until_all(is_in(StateEnemy::Search), 1));
}

}  // namespace
}  // namespace arena
