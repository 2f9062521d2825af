// Throwables, the camera, and how they share the right hand with weapons and scripted actions.

#include "armoury.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "game/network/player_actions.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/health.h"
#include "game/player/takeover.h"

namespace {

using namespace armoury;
using support::held;

// Both conditions are needed: the component can be enabled while its effects flag is off.
bool sees_in_the_dark() {
    const NightVision& effect = *mp->MainCamara->get<NightVision>();
    return effect.is_enabled() && effect.effects;
}

GAME_TEST(Throwing, ABottleTakesTheWeaponsPlaceBreaksOnceAndGivesItBack) {
    Range range;
    for (const char* name : {"Pistol", "Bottle", "SpareBottle"}) range.take(name);
    range.tap("bottle", 1.3F);
    EXPECT_FALSE(player().armado);
    EXPECT_FALSE(range.hands.can_reach("recargar"));
    // The second press comes 0.3 s into the first throw and must do nothing: one of two bottles is
    // left, with one noise and one heap of glass.
    range.fire(0.3F);
    range.fire(1);
    EXPECT_EQ(held(bottle), 1);
    EXPECT_EQ(range.noises, 1);
    EXPECT_EQ(loose("glass"), 1);
    // Names are compared with their case, so the scene's own Bottle and SpareBottle could not be
    // counted here.
    EXPECT_EQ(loose("bottle"), 0);

    range.fire(1.5F);
    EXPECT_EQ(held(bottle), 0);
    // Nothing was tapped to draw the pistol. It came back by itself after the last bottle, so this
    // press goes to it and the display is visible again.
    range.fire();
    EXPECT_EQ(range.ammo(), "5/0");
}

GAME_TEST(Throwing, AThrowSpendsTheItemThatItBeganWith) {
    for (const char* next : {"brick", "medkit"}) {
        support::on_new_thread([&] {
            Range range;
            for (const char* name : {"Bottle", "Brick", "Medkit"}) range.take(name);
            range.tap("bottle", 0.7F);
            // No time passes between the throw and the next choice, so the selection changes while
            // the bottle is still to leave the hand. The bottle must be spent, and the brick and
            // medkit both kept.
            range.fire(0);
            range.tap(next, 1.5F);
            EXPECT_EQ(held(bottle), 0);
            EXPECT_EQ(held(brick) + held(support::item::medkit), 2);
            EXPECT_EQ(loose("glass"), 1);
        });
    }
}

GAME_TEST(RightHand, EachKindOfThingShowsItsOwnButtons) {
    using Names = std::vector<std::string>;
    Range range;
    const auto shown = [&] {
        // Starting from the full list and erasing what is out of reach keeps a fixed order, so the
        // results can be compared as plain vectors.
        Names names{"dispararIzquierda", "dispararDerecha", "apuntar", "recargar", "soltar"};
        std::erase_if(names, [&](const std::string& name) { return !range.hands.can_reach(name); });
        return names;
    };
    EXPECT_EQ(shown(), Names());
    range.take("Pistol");
    EXPECT_EQ(shown(), (Names{"dispararIzquierda", "dispararDerecha", "apuntar", "recargar", "soltar"}));
    range.tap("soltar", 2);
    EXPECT_EQ(shown(), Names());
    range.take("Pipe");
    EXPECT_EQ(shown(), (Names{"dispararIzquierda", "dispararDerecha", "soltar"}));
    range.take("Brick");
    range.tap("brick", 1.3F);
    EXPECT_EQ(shown(), (Names{"dispararIzquierda", "dispararDerecha"}));
}

TEST(Throwing, OthersSeeItInHandAndThenFlyAndBreak) {
    support::OnlineMatch party(2, scene);
    support::Hands hands(party[0], [&] { party.step(); });
    // Player 0 taps, and after the wait player 1's copy of player 0 is read. The names of all
    // visible throwables are joined, so two shown at once would not pass as one.
    const auto seen_after = [&](const char* control, float wait) {
        hands.tap(control);
        party.run_for(wait);
        return party[1].run([] {
            std::string shown;
            for (const auto& each : mp->GetPlayerByName(support::Party::nickname(0))->get<AnimPun>()->throwables) {
                if (each.objeto->is_active_in_scene()) shown += each.objeto->name;
            }
            return shown;
        });
    };
    for (const char* name : {"Bottle", "SpareBottle", "Brick"}) {
        party[0].run([&] { support::take(name); });
        party.run_for(1);
    }
    EXPECT_EQ(seen_after("bottle", 1), "HeldBottle");
    EXPECT_EQ(seen_after("dispararDerecha", 1), "HeldBottle") << "the second one";
    EXPECT_EQ(seen_after("brick", 1), "HeldBrick");
    EXPECT_EQ(seen_after("dispararDerecha", 0.4F), "HeldBrick") << "the copy has not let go yet";
    party.run_for(1.6F);
    party.each([](int) { EXPECT_EQ(loose("rubble"), 1); });
    EXPECT_EQ(seen_after("bottle", 1), "HeldBottle");
    // Tapping the control of the thing already in hand puts it away.
    EXPECT_EQ(seen_after("bottle", 1), "");
}

GAME_TEST(Camcorder, NightVisionDrainsBothBatteriesAndThenStaysOff) {
    Range range;
    range.tap("camara", 5);
    EXPECT_EQ(gadget().duracion, 1);
    range.tap("vision", 18);
    // 18 s use 0.4 of the charge, which makes 45 s for a full battery.
    EXPECT_NEAR(gadget().duracion, 0.6, 0.01);
    range.tap("pilas", 0.5F);
    EXPECT_TRUE(sees_in_the_dark()) << "it is too full to change";

    // The remaining 0.6 lasts 0.6 × 45 = 27 s, and half a second of it has gone already.
    ASSERT_TRUE(range.run_until([] { return gadget().recargando; }, 27));
    EXPECT_FALSE(sees_in_the_dark());
    // Night vision returns after the swap without another tap, and the swap has used the only
    // spare.
    range.run_for(3.2F);
    EXPECT_TRUE(sees_in_the_dark());
    EXPECT_EQ(gadget().baterias, 0);
    range.run_for(45);
    EXPECT_FALSE(sees_in_the_dark());
    range.tap("vision", 0.1F);
    EXPECT_FALSE(sees_in_the_dark());

    range.take("Battery");
    range.run_for(3);
    range.tap("vision", 0.1F);
    EXPECT_TRUE(sees_in_the_dark());
    // Five are picked up but the count stops at 4.
    for (int i = 0; i < 5; ++i) range.take("Battery");
    EXPECT_EQ(gadget().baterias, 4);
}

GAME_TEST(Camcorder, AForcedPutAwayEndsASwap) {
    Range range;
    const Color ambient = atmosphere().ambient;
    range.take("Pistol");
    range.tap("camara", 1.3F);
    EXPECT_FALSE(player().armado);
    // 25 s bring the charge down to about 0.44, low enough for a swap to start, unlike the 0.6 of
    // the test above.
    range.tap("vision", 25);
    range.tap("pilas", 0.5F);
    // Half a second into the swap the hand is emptied by force. The spare must stay unspent and
    // the ambient light must return to its earlier colour.
    player().LiberarMano(false, true);
    range.run_for(4);
    EXPECT_FALSE(sees_in_the_dark());
    EXPECT_EQ(atmosphere().ambient, ambient);
    EXPECT_EQ(gadget().baterias, 1);

    range.tap("camara", 1);
    // Night vision was on when the camera was put away, so taking it out again brings it back
    // without a tap.
    EXPECT_TRUE(sees_in_the_dark());
    range.tap("camara", 1.2F);
    EXPECT_TRUE(player().armado);
}

/// Takes the player over as the devices do.
class Device : public Behaviour {
public:
    void use() {
        if (player().is_free() && !mp->ph->muerto && Takeover::may_begin()) start("Use", Use());
    }

private:
    // The steps depend on each other: the view is bound only once the hands are free, and the
    // action starts only when the takeover is ready. finish comes last and ends what begin
    // started.
    Routine Use() {
        takeover_.begin();
        co_await Takeover::free_hands();
        Takeover::bind_view();
        co_await Takeover::until_ready();
        Takeover::act(Action::PressButton);
        co_await seconds(0.9F);
        Takeover::end_action();
        co_await takeover_.finish();
    }

    Takeover takeover_;
};

// Out of 100 draws, about 75 tap a control, 13 pick something up, 5 nearly empty the battery, 6
// use the device and 1 kills the player. The camera is listed twice to double its share.
void act_at_random(Range& range, Device& device, Random& random) {
    const List<std::string> controls{"camara", "camara",  "vision",   "pilas",  "bottle",    "brick",
                                     "medkit", "apuntar", "recargar", "soltar", "agacharse", "dispararDerecha"};
    const List<std::string> things{"Pistol", "Shotgun", "Pipe", "Shells", "Cartridges", "Battery"};
    const int choice = random.integer(0, 100);
    if (choice < 75) {
        const std::string& control = controls[random.integer(0, controls.count())];
        // A button that is out of reach is passed over, as a player could not press it either.
        if (range.hands.can_reach(control)) range.hands.tap(control);
    } else if (choice < 88) {
        support::take(things[random.integer(0, things.count())]);  // at any moment, as a granted claim arrives
    } else if (choice < 93) {
        // At 45 s for a full charge this leaves about 0.2 s of night vision, so a battery change
        // soon falls among the other actions.
        gadget().duracion = 0.005F;
    } else if (choice < 99) {
        device.use();
    } else {
        mp->ph->Damage(1000);
    }
}

void expect_working_controls(Range& range) {
    const controlador& who = player();
    ASSERT_TRUE(who.is_free() && !who.espera && !mp->bot->block && !mp->ph->muerto);
    // The sum counts what the right hand holds. Two things at once would give 2 and fail, and so
    // would an empty hand while a weapon is owned.
    EXPECT_EQ(who.armado + who.throwObject + who.camaraOn, who.weaponCount > 0 || who.throwObject || who.camaraOn);
    EXPECT_EQ(who.manoDerechaEnUso, who.camaraOn);
    EXPECT_EQ(range.hands.can_reach("dispararDerecha"), who.holds_item());
    EXPECT_EQ(range.hands.can_reach("vision"), who.camaraOn);
    EXPECT_EQ(mp->bot->camOn, who.camaraOn);
    EXPECT_TRUE(who.throwObject || (range.hands.can_reach("camara") && !mp->bot->lockCam));
    // The weapon is looked at only when armed; the short circuit matters because there may be no
    // current weapon to dereference.
    EXPECT_TRUE(!who.armado || !(weapon().block || weapon().recargando));
    EXPECT_TRUE(who.armado || !who.is_aiming());
    EXPECT_EQ(who.camara->limitUpDown, who.camara->stance_limits());
    EXPECT_EQ(who.camara->lockView, cam::no_axis);
}

GAME_TEST(RightHand, DeathGoesAheadWhileADeselectionAndACrouchAreStillWaiting) {
    Range range;
    range.take("Brick");
    // The brick is still being drawn when it is deselected, and the crouch follows with no frame
    // in between, so both requests are pending when death comes.
    range.tap("brick", 0.1F);
    range.tap("brick", 0);
    range.tap("agacharse", 0);
    mp->ph->Damage(1000);
    range.run_for(22);
    expect_working_controls(range);
}

TEST(RightHand, AnyMuddleOfPressesActionsAndDeathsLeavesWorkingControls) {
    for (int seed = 0; seed < 20; ++seed) {
        support::on_new_thread([&] {
            Range range;
            range.frame_time = 1 / 30.0F;
            Random random(seed);
            Device& device = world().create("Device").add<Device>();
            for (const char* name : {"Bottle", "SpareBottle", "Brick", "Medkit"}) support::take(name);
            for (int bout = 0; bout < 8; ++bout) {
                SCOPED_TRACE(fmt::format("seed {}, bout {}", seed, bout));
                for (int i = 0; i < 15; ++i) {
                    act_at_random(range, device, random);
                    // Zero steps are possible, so several actions can fall into the same frame.
                    range.step(random.integer(0, 12));
                }
                // From a full battery, 22 s of night vision use only about half, so the quiet time
                // cannot run it dry just before the controls are checked.
                gadget().duracion = 1;
                range.run_for(22);
                expect_working_controls(range);
            }
        });
    }
}

}  // namespace
