/*
 * Checks that players in one online match agree on who has an item. Each player has a separate
 * world, so the code inside run and each sees that player's own inventory and pool, and run_for
 * gives the messages time to cross. The early tests settle single conflicts by hand: two claims on
 * one item, a full stack, false claims and a leaver. The last one plays at random and then
 * compares the players' worlds with each other.
 */
#include <random>

#include "game/equipment/inventory/drag_item.h"
#include "game/equipment/items/name_id.h"
#include "game/equipment/items/pickup_relay.h"
#include "game/network/relays/simulate_view.h"
#include "support/items.h"
#include "support/match.h"

namespace game {
namespace {

using namespace support;
using testing::HasSubstr;

// Begins and ends a drag without a finger, with a default event for both. The tests rely on that
// event missing the slots, so the item leaves the inventory.
void drag_out(ObjInventory& icon) {
    const PointerEvent far_below;
    icon.get<DragItem>()->OnBeginDrag(far_below);
    icon.get<DragItem>()->OnEndDrag(far_below);
}

/// Does what a device does: the holder uses the unit up, and the others mark the same copy.
void use_up(OnlineMatch& party, int player, int id) {
    const int view_id = party[player].run([&] {
        // The view number has to be read before the use, which takes the copy out of the
        // inventory. The others need it to mark that same copy and not another of its kind.
        const int last = mp->iv->GetLastObjectViewId(id);
        mp->iv->GetObjectFromListInv(id)->Usar();
        return last;
    });
    party.each([&](int other) {
        if (other != player) mark_used(id, view_id);
    });
}

TEST(SharedItems, OfTwoWhoTakeOneKeyOneGetsItAndCanPassItOn) {
    OnlineMatch party(2, item_row);
    // Both take the key before any time passes, so neither has heard of the other's claim.
    party.each([](int) { take("Key"); });
    party.run_for(0.5F);

    // Either player may win; the test reads the outcome and only requires that both sides agree
    // with it.
    const int winner = party[0].run([] { return held(item::key); }) == 1 ? 0 : 1;
    party.each([&](int player) {
        EXPECT_EQ(held(item::key), player == winner);
        EXPECT_EQ(mp->iv->HayEspacio(), player == winner ? "11" : "10");
        EXPECT_FALSE(pooled("Key").is_active());
        EXPECT_THAT(messages(), HasSubstr(player == winner ? "The key to" : "</color> found the archive's key"));
    });

    party[winner].run([] { drag_out(*mp->iv->GetObjectFromListInv(item::key)); });
    // The drop must reach the other player before that player can take the key.
    party.run_for(1);
    party[1 - winner].run([] { take("Key"); });
    party.run_for(0.5F);
    party.each([&](int player) { EXPECT_EQ(held(item::key), player != winner); });
}

TEST(SharedItems, AClaimThatFindsTheStackFullLeavesTheItemToAll) {
    OnlineMatch party(2, item_row);
    party[1].run([] {
        // Five claims go out without a step between them, so the limit of four must hold when the
        // answers arrive, not just when the fuses are taken.
        for (const char* name : {"Fuse1", "Fuse2", "Fuse3", "Fuse4", "Fuse5"}) take(name);
    });
    party.run_for(1);
    // The refused Fuse5 must still be in the world for player 0, who can take it now.
    party[0].run([] { take("Fuse5"); });
    party.run_for(0.5F);
    party.each([](int player) {
        EXPECT_EQ(held(item::fuse), player == 0 ? 1 : 4);
        EXPECT_EQ(mp->iv->HayEspacio(), "11");
    });
}

TEST(SharedItems, ForgedClaimsAndUnknownCopiesAreDropped) {
    OnlineMatch party(2, item_row);
    party[1].run([] {
        // Player 1 sends a claim in player 0's name, then a claim for a copy number that does not
        // exist, then a request to create an unknown kind. None of them may change anything for
        // either player.
        mp->pickObj->PickUpObject(item::key, 1, Party::nickname(0), true, SendTarget::AllViaServer);
        mp->pickObj->PickUpObject(item::key, 99, mp->playerName, true, SendTarget::AllViaServer);
        mp->pickObj->CreateObject(99, 1, Vec3(0), SendTarget::AllViaServer);
    });
    party.run_for(0.5F);
    party.each([](int) {
        EXPECT_EQ(held(item::key), 0);
        EXPECT_TRUE(pooled("Key").is_active());
    });
}

TEST(SharedItems, WhatALeaverHeldComesBackUnlessItWasUsed) {
    OnlineMatch party(3, item_row);
    party[0].run([] {
        take("Key");
        take("Keycard");
    });
    party.run_for(0.5F);
    // The keycard is spent before its holder leaves, while the key is still only held.
    use_up(party, 0, item::keycard);
    party.quit(0);
    party.run_for(1);
    party.each([](int) {
        EXPECT_TRUE(pooled("Key").is_active());
        EXPECT_FALSE(pooled("Keycard").is_active());
    });
}

const std::vector<std::string> important = {"Key", "Keycard", "Handle", "Can1", "Can2", "Fuse1", "Fuse2", "Fuse3"};

/// Each copy is used up, or with exactly one player, or else in the world for all.
void expect_each_copy_once(OnlineMatch& party) {
    for (const std::string& name : important) {
        int players = 0, holders = 0, showing = 0;
        bool used = false;
        party.each([&](int) {
            const nameId& copy = *pooled(name).get<nameId>();
            ++players;
            // Adds up over the players how often this very copy is in a list, so a copy held by
            // two people gives 2 and fails below.
            holders += std::ranges::count(mp->iv->DicPickup[copy.id], copy.get<SimulateView>()->idView);
            showing += pooled(name).is_active();
            used = copy.FueUsado;
            EXPECT_EQ(held(copy.id), mp->iv->DicPickup[copy.id].count()) << name;
            // The occupied slots must match the number of icons, or a slot would be lost or
            // shared.
            EXPECT_EQ(std::ranges::count(mp->iv->slot, true), mp->iv->ListaObjInstanciados.count());
        });
        EXPECT_LE(holders + used, 1) << name;
        // A free copy must show for everyone present: with three players left that is 3. If it is
        // held or used, it must show for nobody.
        EXPECT_EQ(showing, holders + used == 0 ? players : 0) << name;
    }
}

void act_at_random(OnlineMatch& party, int player, std::mt19937& dice) {
    const std::string& name = important[dice() % important.size()];
    // The pool belongs to the player's own world, so even the lookup of the kind runs there.
    const int id = party[player].run([&] { return pooled(name).get<nameId>()->id; });
    // Someone who holds this kind still tries to take more one time in three, uses a unit about
    // once in 60 turns, and otherwise drops one.
    if (party[player].run([&] { return held(id); }) == 0 || dice() % 3 == 0) {
        party[player].run([&] { take(name); });
    } else if (dice() % 40 == 0) {
        use_up(party, player, id);
    } else {
        party[player].run([&] { drag_out(*mp->iv->GetObjectFromListInv(id)); });
    }
}

TEST(SharedItems, RandomPlayNeverLosesOrDoublesAnImportantItem) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // The network and the dice share the seed, so a failing seed named in the trace can be
        // played again.
        OnlineMatch party({.players = 4, .network = {.seed = seed}}, item_row);
        std::mt19937 dice(seed);
        for (int round = 0; round < 3; ++round) {
            // With four players, seed 1 sends away players 1, 2 and 3 in turn. The three rounds
            // never pick the same one twice, so one player is left at the end.
            const int leaver = static_cast<int>(seed + round) % party.size();
            for (int turn = 0; turn < 400; ++turn) {
                const int player = static_cast<int>(dice() % party.size());
                if (party.is_present(player)) act_at_random(party, player, dice);
                // Leaving at turn 300 keeps 100 turns for the others to play on with what comes
                // back.
                if (turn == 300) party.quit(leaver);
                // Half of the turns pass no time at all, so actions of different players overlap
                // on the network.
                party.step(static_cast<int>(dice() % 2));
            }
            // Messages still under way must arrive first; until then the worlds may rightly
            // differ.
            party.run_for(1);
            expect_each_copy_once(party);
        }
    }
}

}  // namespace
}  // namespace game
