/*
 * Plays the padlock, the safe and the keypad alone and checks each way an attempt can end: solved,
 * failed, given up or cut short by death. A test opens a station with use(), fetching lockpicks
 * first where the padlock needs them, and then leaves the work to a solver from support or holds
 * single controls itself. Picks and the wear of the current pick last from one attempt to the next
 * within a match, so the order of steps matters. expect_free_again says what an unsuccessful
 * attempt must leave behind.
 */
#include "support/locks.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/manage_objects.h"
#include "game/core/settings/save_load.h"
#include "game/player/health.h"
#include "game/world/locks/keypad.h"
#include "game/world/locks/lockpick.h"
#include "game/world/locks/safe.h"
#include "game/world/locks/station.h"
#include "lock_row.h"

namespace game::lock_row {
namespace {

using support::Hands;
using testing::HasSubstr;

int picks() {
    return support::held(support::item::lockpick);
}

void fetch_picks(Solo& match, int count) {
    for (int each = 0; each < count; ++each) {
        // The pooled copy is switched on anew in each round, so one copy is enough for any count.
        support::pooled("Lockpick").set_active(true);
        match.step();
        support::take("Lockpick");
        match.step();
    }
    // Compares with the total held, so the player must have no picks when this is called.
    ASSERT_EQ(picks(), count);
}

bool solved(const std::string& name) {
    return part<managePuzzle>(name).isUnlocked;
}

void expect_free_again(Solo& match, const std::string& name) {
    // The player gets up to three seconds to come free; the station must then offer itself again
    // with its icon.
    EXPECT_TRUE(match.run_until(has_controls, 3));
    EXPECT_FALSE(solved(name));
    EXPECT_TRUE(thing(name + "/Icon").is_active());
    EXPECT_FALSE(thing(name + "/Minigame").is_active());
    EXPECT_FALSE(mp->ph->ForceDamage);
}

TEST(Lockpick, NeedsAPickAndThenOpensByTouchOrByMouse) {
    for (const auto device : {Hands::Device::TouchScreen, Hands::Device::Mouse}) {
        support::on_new_thread([&] {
            Solo match(device);
            match.use("Padlock");
            EXPECT_THAT(support::messages(), HasSubstr("I need a lockpick"));
            expect_free_again(match, "Padlock");

            fetch_picks(match, 1);
            match.use("Padlock");
            EXPECT_TRUE(support::pick_lock(match.hands, match.frame, "/Row/Padlock"));
            EXPECT_TRUE(part<puerta>("Door").isOpen);
            EXPECT_TRUE(has_controls());
            // Opening the lock does not use up the pick.
            EXPECT_EQ(picks(), 1);
        });
    }
}

GAME_TEST(Lockpick, ForcingBreaksOnePickAfterAnotherAndThenFails) {
    Solo match;
    fetch_picks(match, 2);
    match.use("Padlock");
    // False asks for a spot where the lock does not give, so that turning wears the pick.
    support::aim_pick(match.hands, match.frame, "/Row/Padlock", false);
    match.hands.press("Turn");
    // The seconds that a new pick lasts under a forced turn. If that were 5, the checks would fall
    // at about 4.5, 6 and 12 seconds, with picks breaking at about 5 and 10: two left, then one,
    // then none.
    const float life = Inventory::new_lockpick_life / part<lockpick>("Padlock").damageLockpick;
    match.run_for(life - 0.5F);
    EXPECT_EQ(picks(), 2);
    match.run_for(1.5F);
    EXPECT_EQ(picks(), 1);
    match.run_for(life + 1);
    EXPECT_EQ(picks(), 0);
    expect_free_again(match, "Padlock");
    // The wear must not stay at zero, or the next pick would break at once.
    EXPECT_EQ(mp->iv->lifeGanzua, Inventory::new_lockpick_life);
}

GAME_TEST(Lockpick, ATurnHeldToTheEndOfOneAttemptDoesNotWearTheNextPick) {
    Solo match;
    fetch_picks(match, 1);
    // Almost worn out, so the attempt ends soon while the finger is still down.
    mp->iv->lifeGanzua = 1;
    match.use("Padlock");
    support::aim_pick(match.hands, match.frame, "/Row/Padlock", false);
    const auto finger = match.hands.press("Turn");
    expect_free_again(match, "Padlock");
    match.hands.release(finger);

    fetch_picks(match, 1);
    match.use("Padlock");
    // Nothing is pressed now. A turn remembered from the first attempt would lower the life of the
    // new pick in these two seconds.
    match.run_for(2);
    EXPECT_TRUE(part<lockpick>("Padlock").disponible);
    EXPECT_EQ(mp->iv->lifeGanzua, Inventory::new_lockpick_life);
}

GAME_TEST(Lockpick, FailsAtOnceWhenTheOnlyPickWasWornOut) {
    Solo match;
    fetch_picks(match, 1);
    mp->iv->lifeGanzua = 0;
    match.use("Padlock");
    // The worn pick is taken away and the attempt ends without a single turn.
    EXPECT_EQ(picks(), 0);
    expect_free_again(match, "Padlock");
}

GAME_TEST(Safe, IsLoudestAtTheHiddenSpotAndStartsOverWhenTurnedTooFar) {
    Solo match;
    // Must come before use(), so that the safe asks for the five numbers expected below.
    mp->dificultad = 4;
    match.use("Safe");
    const LPSafe& safe = part<LPSafe>("Safe");
    EXPECT_EQ(safe.dialSequence.count(), 5);
    const Vec2 spot = safe.hotspot->screen_position();
    // Tapping towards the middle of the area keeps even the farthest tap, 1.2 hotspot sizes away,
    // inside it. The volume falls evenly with distance: 1 at the spot, 0.5 at half the size, and 0
    // at 1.2, where 1 - 1.2 is clamped.
    const float inwards = spot.y > safe.stethoscopeArea->screen_center().y ? -1 : 1;
    for (const float share : {0.0F, 0.5F, 1.2F}) {
        match.hands.tap(spot + Vec2(0, inwards * share * safe.hotspotSize));
        EXPECT_NEAR(safe.get<AudioSource>()->volume, clamp01(1 - share), 0.02F);
    }

    // The button stays down past the first number. The index rises to 1 and must drop back to 0
    // within a second, after which the safe can still be cracked from the start.
    const auto finger = match.hands.press("ButtonRotateRight");
    ASSERT_TRUE(match.run_until([&] { return safe.sequenceIndex == 1; }));
    ASSERT_TRUE(match.run_until([&] { return safe.sequenceIndex == 0; }, 1));
    match.hands.release(finger);
    EXPECT_TRUE(support::crack_safe(match.hands, match.frame, "/Row/Safe"));
}

GAME_TEST(Lockpick, TheKeyThatTurnedItDoesNotWalkThePlayerOffUntilPressedAgain) {
    Solo match(Hands::Device::Mouse);
    fetch_picks(match, 1);
    match.use("Padlock");
    support::aim_pick(match.hands, match.frame, "/Row/Padlock", true);
    // The same key turns the lock and walks the player. It stays down through the win, and must
    // move nobody until it has been let go and pressed again.
    match.hands.key(Key::A, true);
    ASSERT_TRUE(match.run_until([] { return solved("Padlock") && has_controls(); }, 8));
    const Vec3 before = mp->jugador->position();
    match.run_for(1);
    EXPECT_LT(distance(mp->jugador->position(), before), 0.05F);

    match.hands.key(Key::A, false);
    match.hands.key(Key::A, true);
    match.run_for(1);
    EXPECT_GT(distance(mp->jugador->position(), before), 0.5F);
}

GAME_TEST(Safe, OpensByTheKeysAndGivingUpAfterTheLastClickChangesNothing) {
    Solo match(Hands::Device::Mouse);
    match.use("Safe");
    EXPECT_FALSE(match.hands.can_reach("ButtonRotateRight"));
    const LPSafe& safe = part<LPSafe>("Safe");
    for (int turn = 0; turn < safe.dialTurns; ++turn) {
        // The direction changes with every number: D, A, D and so on. The key is released as soon
        // as the index passes this turn, since turning on would start the sequence over.
        const Key key = turn % 2 == 0 ? Key::D : Key::A;
        match.hands.key(key, true);
        ASSERT_TRUE(match.run_until([&] { return safe.sequenceIndex > turn; }));
        match.hands.key(key, false);
    }
    // The last number is already in, so giving up now comes too late and the safe must still open.
    match.hands.tap("Minigame/Board/Quit");
    match.run_for(3);
    EXPECT_TRUE(solved("Safe"));
    EXPECT_TRUE(has_controls());
}

GAME_TEST(Keypad, ClearsAWrongCodeAndAcceptsACorrectedOne) {
    Solo match(Hands::Device::Mouse);
    match.use("Keypad");
    // The first four keys make a complete wrong code, 4811, which is cleared. Then 4 and 9 are
    // typed and 9 is erased, which leaves "4", and the 817 typed below completes the right code.
    for (const char* key : {"Key4", "Key8", "Key1", "Key1", "Key4", "Key9", "Erase"}) match.hands.tap(key);
    EXPECT_EQ(part<DoorCode>("Keypad").texto->text, "4");
    EXPECT_TRUE(support::type_code(match.hands, match.frame, "/Row/Keypad", "817"));
}

GAME_TEST(Keypad, TheRightCodeAfterGivingUpDoesNotCount) {
    Solo match;
    match.use("Keypad");
    match.hands.tap("Minigame/Board/Quit");
    // The solver must report failure here. The same code works after a new use(), so only the
    // ended attempt made it fail.
    EXPECT_FALSE(support::type_code(match.hands, match.frame, "/Row/Keypad", "4817"));
    match.run_for(2);
    expect_free_again(match, "Keypad");
    match.use("Keypad");
    EXPECT_TRUE(support::type_code(match.hands, match.frame, "/Row/Keypad", "4817"));
}

TEST(Station, DyingAtItEndsTheMinigame) {
    for (const char* name : {"Padlock", "Safe"}) {
        SCOPED_TRACE(name);
        support::on_new_thread([&] {
            Solo match;
            fetch_picks(match, 1);
            match.use(name);
            match.run_for(1);
            mp->ph->Damage(1000);
            ASSERT_TRUE(mp->ph->muerto);
            // Waits for the player to be alive again, because only then can the controls be
            // expected back.
            ASSERT_TRUE(match.run_until([] { return !mp->ph->muerto; }, 20));
            expect_free_again(match, name);
        });
    }
}

/// The lines of the message line and the lesson cards that a player could see, through a shade or not.
std::vector<std::string> notices_in_sight() {
    // Message lines come first and cards after them; the exact comparison at the end of the next
    // test relies on that order.
    std::vector<std::string> seen;
    for (const auto& line : Mobj->papel->children()) {
        if (line->is_active_in_scene()) seen.push_back(line->get<Text>()->text);
    }
    for (const auto& card : world().find("/Hud/Tutorials")->children()) {
        if (card->is_active_in_scene()) seen.push_back(card->name);
    }
    return seen;
}

GAME_TEST(Station, WhatTheHeadUpDisplayHasToSayWaitsForTheMinigameToEnd) {
    Solo match;
    fetch_picks(match, 1);
    ASSERT_THAT(notices_in_sight(), testing::Contains(testing::StartsWith("Inventory")))
        << "the lesson that comes with a first item";
    ASSERT_THAT(notices_in_sight(), testing::Contains(HasSubstr("Lockpick")));
    match.use("Padlock");
    ASSERT_TRUE(match.run_until([] { return thing("Padlock/Minigame").is_active_in_scene(); }));
    EXPECT_THAT(notices_in_sight(), testing::IsEmpty());
    // Arrives in the middle of the minigame, so it must be kept back and not lost.
    Mobj->ShowText("news", 30);
    match.step();
    EXPECT_THAT(notices_in_sight(), testing::IsEmpty());

    EXPECT_TRUE(support::pick_lock(match.hands, match.frame, "/Row/Padlock"));
    // The exact list: the held message shows, the lesson is back, and the notice about the
    // lockpick from before has gone.
    EXPECT_THAT(notices_in_sight(), testing::ElementsAre("news", testing::StartsWith("Inventory")));
}

TEST(Station, TheOverlaysFitInEveryLanguage) {
    for (int language = 0; language < std::ssize(language_codes); ++language) {
        support::on_new_thread([&] {
            Solo match;
            SaveLoad::idioma = language;
            // All overlays are switched on directly, without playing, after the language is set.
            // Two frames then let the texts take their size before they are measured.
            for (const char* overlay : {"Padlock/Minigame", "Safe/Minigame", "Keypad/Minigame", "StartLock/Question"}) {
                thing(overlay).set_active(true);
            }
            match.step(2);
            EXPECT_THAT(support::text_faults(), testing::IsEmpty());
        });
    }
}

}  // namespace
}  // namespace game::lock_row
