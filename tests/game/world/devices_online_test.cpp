/*
 * Puts a table of devices through the same networked scenarios: two claims at once, a holder who
 * leaves, messages that must be dropped, and an item that is not selected. A Case says how to
 * build a device, where to touch it, what it sends and how often one use reports to the Tally.
 * Crew builds the scene from it, hands out the items, passes on touches and raw messages, and
 * steps until everybody is free. Outcomes are read in each player's world, since all must agree on
 * them. The tests after the parameterised ones cover rules of single devices.
 */
#include "engine/scene/describe.h"
#include "game/equipment/items/name_id.h"
#include "game/world/device_bench.h"
#include "game/world/machines/gas_valve.h"

namespace game::bench {

DESCRIBE(Tally, CALLS(add));

namespace {

using namespace support;
using testing::HasSubstr;

// The texts request and finish are what follows the sender's nickname and a comma in a message:
// the first claims the device, the second ends its use. Both are sent through the network call
// named in call.
struct Case {
    std::string machine;
    std::string fields;  ///< they wire the outcome to the tally
    std::string call;
    std::string request;
    std::string finish;
    Supply supply;
    std::string refusal;  ///< without the item
    // The object that the player touches; it may be a child of the one that holds the Device, as
    // with the generator's Pick.
    std::string touched = "/D";
    std::string device = "/D";
    // True if the outcome is counted as soon as the claim arrives, and not only once the work is
    // done.
    bool acts_when_claimed = false;
    int outcomes = 1;  ///< of one use
};

// GoogleTest finds this by its name and uses it to print the parameter of a failing test;
// otherwise it would dump the bytes of the struct.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.machine;
}

// Must stay above the cases, which are built from it when the program starts, in the order of
// their definition.
const std::string done = "[/Tally: [Tally.add, done]]";

const Case generator{"generator", "overrides: {Starter: {active: true, Generator: {GeneradorOn: " + done + "}}}",
                     "Ocupado",   "00",
                     "09",        {},
                     "",          "/D/Starter/Pick",
                     "/D/Starter"};
// The filler reports nothing itself: the scene adds a generator G, and the tally counts the moment
// its Starter is enabled.
const Case filler{"filler",
                  "GeneradorManager: {generador: G/Starter}, children: [{name: G, template: machines/generator, at: "
                  "[9, 0, 0], overrides: {Starter: {Enable: {OnEnableEvent: " +
                      done + "}}}}]",
                  "Ocupado",
                  "00",
                  "0111",
                  {"fuel_can", item::fuel_can},
                  "The tank is dry",
                  "/D/Pick"};
const Case tank{"fuel_tank",
                "GeneratorGas: {FullTank: " + done + "}",
                "Gas",
                "10",
                "0111",
                {"fuel_can", item::fuel_can},
                "0/1 The tank is dry",
                "/D/Pick"};
// One use puts in one fuse of three, so the box is not complete and nothing is reported.
const Case fuse_box{.machine = "fuse_box",
                    .fields = "fusible: {CompleteFuseBox: " + done + "}",
                    .call = "FuseRpc",
                    .request = "10",
                    .finish = "0311",
                    .supply = {"fuse", item::fuse},
                    .refusal = "0/3 fuses",
                    .outcomes = 0};
const Case server{"server", "server: {RestartSystem: " + done + "}", "ServerRpc",         "1",
                  "011",    {"code_drive", item::code_drive},        "It asks for a code"};
const Case key_lock{"key_lock",       "KeyDoor: {desbloquear: " + done + "}", "Key", "100", "0111", {"key", item::key},
                    "It needs a key."};
const Case card_reader{
    "card_reader",       "keyCard: {wasUnlocked: " + done + "}", "Card", "1", "011", {"keycard", item::keycard},
    "It needs a keycard"};
// Counted when the Wheel object is enabled, that is, when the handwheel is in place.
const Case socket{"wheel_socket",
                  "overrides: {Wheel: {Enable: {OnEnableEvent: " + done + "}}}",
                  "Ocupado",
                  "111",
                  "0",
                  {"valve_handle", item::valve_handle},
                  "The handwheel is missing"};
// Both directions are wired to the same count, so it does not matter which way the lever goes.
const Case lever{.machine = "lever",
                 .fields = "palanca: {AlwaysPower: true, PalancaOn: " + done + ", PalancaOff: " + done + "}",
                 .call = "PalancaOnOff",
                 .request = "1",
                 .finish = "0",
                 .acts_when_claimed = true};
const Case button{.machine = "push_button",
                  .fields = "push: {energia: true, alwaysDown: true, botonDown: " + done + "}",
                  .call = "Boton",
                  .request = "1",
                  .finish = "0",
                  .acts_when_claimed = true};
// The same template as the socket, but with the handwheel already there, so turning it is tested
// and no item is needed.
const Case wheel{.machine = "wheel_socket",
                 .fields = "valveOn: {valve: Glint}, overrides: {Wheel: {active: true, LlaveValve: {valveOn: " + done +
                           ", valveOff: " + done + "}}}",
                 .call = "ValveOnOff",
                 .request = "1",
                 .finish = "0",
                 .touched = "/D/Wheel",
                 .device = "/D/Wheel",
                 .acts_when_claimed = true};
// Openings are counted apart, under open, so that closings and openings can be compared.
const Case gas_valve{.machine = "gas_valve",
                     .fields = "valve: {valveClose: " + done + ", valveOpen: [/Tally: [Tally.add, open]]}",
                     .call = "Ocupado",
                     .request = "10",
                     .finish = "01",
                     .acts_when_claimed = true};

/// Everybody stands before the device.
class Crew : public OnlineMatch {
public:
    Crew(int players, const Case& tested)
        : OnlineMatch(players, scene(tested.machine, tested.fields, tested.supply)), case_(tested) {
        frame_time = 1.0F / 30;
    }

    bool needs_item() const { return !case_.supply.item.empty(); }
    Device& device() const { return *world().find(case_.device)->get<Device>(); }

    // Player n gets Copy n, which expect_item_spent_by relies on. The scene has four copies, so a
    // crew that needs items can have at most four players.
    void hand_out_items() {
        if (!needs_item()) return;
        each([](int player) { take(fmt::format("Copy{}", player)); });
        run_for(0.5F);
        each([&](int) { select(case_.supply.id); });
    }

    bool ask(int player) {
        return (*this)[player].run([&] { return touch(case_.touched); });
    }

    // Sends the text straight through the device's NetView, past whatever a touch would have
    // checked first.
    void forge(int player, const std::string& text) {
        (*this)[player].run([&] { device().get<NetView>()->call(case_.call, SendTarget::AllViaServer, text); });
        run_for(0.3F);
    }

    void expect_holder(const std::string& nickname) {
        each([&](int) { EXPECT_EQ(device().claim().owner(), nickname); });
    }

    /// Whoever has the timing bar pulls well. Ends once every player and the device are free.
    void see_it_through() {
        // Without this wait the claim could still be on its way; everybody would look free in the
        // first frame and the loop would end before the work began.
        run_for(0.3F);
        const auto all_free = [&] {
            if (pull_would_hit()) world().find("/Hud/TimingBar")->send("click");
            return player_is_free() && device().claim().is_free();
        };
        bool settled = false;
        // At 30 frames a second, 900 frames allow 30 seconds.
        for (int frame = 0; frame < 900 && !settled; ++frame) {
            step();
            settled = true;
            // The &= calls all_free for each player even after one was found busy. That matters
            // because all_free also clicks the timing bar; with && a later player's pull would be
            // skipped.
            each([&](int) { settled &= all_free(); });
        }
        EXPECT_TRUE(settled) << "a player or the device is stuck";
    }

    /// The item is gone from that player's hand and marked as used everywhere; the others have theirs, unlocked.
    void expect_item_spent_by(int user) {
        if (!needs_item()) return;
        each([&](int player) {
            EXPECT_EQ(held(case_.supply.id), player != user);
            EXPECT_TRUE(player == user || mp->iv->GetObjectFromListInv(case_.supply.id)->unlocked);
            for (int copy = 0; copy < size(); ++copy) {
                EXPECT_EQ(pooled(fmt::format("Copy{}", copy)).get<nameId>()->FueUsado, copy == user) << copy;
            }
        });
    }

private:
    // Only a reference, so the Case must outlive the Crew.
    const Case& case_;
};

class EveryDevice : public testing::TestWithParam<Case> {};
class HeldDevice : public testing::TestWithParam<Case> {};
class ItemDevice : public testing::TestWithParam<Case> {};

INSTANTIATE_TEST_SUITE_P(Devices, EveryDevice,
                         testing::Values(generator, filler, tank, fuse_box, server, key_lock, card_reader, socket,
                                         lever, button, wheel, gas_valve));
INSTANTIATE_TEST_SUITE_P(Devices, HeldDevice,
                         testing::Values(generator, filler, tank, fuse_box, server, key_lock, card_reader, lever,
                                         button, wheel, gas_valve));
// This suite needs cases with both a supply and a refusal text.
INSTANTIATE_TEST_SUITE_P(Devices, ItemDevice,
                         testing::Values(filler, tank, fuse_box, server, key_lock, card_reader, socket));

TEST_P(EveryDevice, OfTwoClaimsInOneFrameOneWins) {
    Crew crew(2, GetParam());
    crew.hand_out_items();
    // No step lies between the two touches, so both claims leave in the same frame.
    ASSERT_TRUE(crew.ask(0) && crew.ask(1));
    crew.run_for(0.3F);

    // Player 0's world names the winner. A device that is already spent has no holder left to ask
    // about, so there the missing item tells who used it.
    const int winner = crew[0].run([&] {
        const bool is_over = crew.device().is_spent();
        return (is_over ? held(GetParam().supply.id) == 0 : crew.device().claim().is_mine()) ? 0 : 1;
    });
    EXPECT_TRUE(crew[1 - winner].run(player_is_free));
    crew.see_it_through();
    // Had both claims been carried out, the count would be too high.
    crew.each([](int) { EXPECT_EQ(tally(), GetParam().outcomes); });
    crew.expect_item_spent_by(winner);
}

TEST_P(HeldDevice, IsFreedWhenItsHolderLeavesAtAnyStage) {
    // Players 1 to 3 leave in turn: with the claim on its way, on the walk up, and at work.
    constexpr std::array stays{0.0F, 0.2F, 0.8F};
    Crew crew(4, GetParam());
    crew.hand_out_items();
    for (int leaver = 1; leaver <= 3; ++leaver) {
        ASSERT_TRUE(crew.ask(leaver)) << leaver;
        crew.run_for(stays.at(leaver - 1));
        // The first leaver goes before the claim is answered, so there is no holder to expect yet.
        if (leaver > 1) crew.expect_holder(Party::nickname(leaver));
        crew.quit(leaver);
        crew.run_for(0.5F);
        crew.expect_holder("");
    }
    const int before = crew[0].run([] { return tally(); });
    // A device that acts when claimed has counted all three leavers, even the first, whose claim
    // arrived after they had gone. The others must not have counted any.
    EXPECT_EQ(before, GetParam().acts_when_claimed ? 3 : 0);

    ASSERT_TRUE(crew.ask(0));
    crew.see_it_through();
    crew.each([&](int) { EXPECT_EQ(tally(), before + GetParam().outcomes); });
    // The copies of the three who left must not be marked as used, only that of player 0.
    crew.expect_item_spent_by(0);
}

TEST_P(HeldDevice, DropsWhatIsMalformedForgedOrNotTheHolders) {
    const Case& tested = GetParam();
    const std::string ana = Party::nickname(0) + ",";
    const std::string bo = Party::nickname(1) + ",";
    Crew crew(2, tested);
    crew.hand_out_items();
    // In turn: nothing at all, a name with nothing after it, a letter, a number too large for 32
    // bits, a claim in player 0's name, and a finish without a claim.
    for (const std::string& text :
         {std::string(), bo, bo + "x", bo + "0999999999999", ana + tested.request, bo + tested.finish}) {
        crew.forge(1, text);
        crew.expect_holder("");
    }
    crew.each([](int) { EXPECT_EQ(tally() + tally("open"), 0); });

    crew.ask(0);
    // Five frames are a sixth of a second: the claim has arrived, but the holder is not yet at
    // work, so a finish that took effect would free the device too soon.
    crew.step(5);
    crew.forge(1, bo + tested.finish);
    crew.forge(1, ana + tested.finish);
    crew.expect_holder(Party::nickname(0));
}

TEST_P(ItemDevice, WantsItsItemSelectedToBeginButNotToFinish) {
    Crew crew(2, GetParam());
    crew.hand_out_items();
    const auto deselect = [] { mp->iv->Seleccionar(-1, false, true, true, false); };
    crew[1].run(deselect);
    crew.ask(1);
    crew.run_for(0.3F);
    EXPECT_THAT(crew[1].run(messages), HasSubstr(GetParam().refusal));
    EXPECT_TRUE(crew[1].run(player_is_free));
    crew.expect_holder("");

    crew[1].run([] { select(GetParam().supply.id); });
    crew.ask(1);
    // Follows the touch without a step between, so the item is out of the hand before the claim is
    // answered. The use must still go through and spend it.
    crew[1].run(deselect);
    crew.see_it_through();
    crew.expect_item_spent_by(1);
}

TEST(Devices, ASwitchWantsPowerToBeginButNotToFinish) {
    // A copy without AlwaysPower, and the button below without energia, so that both depend on the
    // Energy call.
    Case dead_lever = lever;
    dead_lever.fields = "palanca: {PalancaOn: " + done + "}";
    Case dead_button = button;
    dead_button.fields = "push: {alwaysDown: true, botonDown: " + done + "}";
    for (const Case& tested : {dead_lever, dead_button}) {
        Crew crew(2, tested);
        // send acts only in the world where it is called, so the power is switched in each one.
        const auto power = [&](bool on) { crew.each([&](int) { world().find("/D")->send("Energy", on); }); };
        crew.ask(1);
        crew.run_for(0.3F);
        EXPECT_THAT(crew[1].run(messages), HasSubstr("There is no power"));
        EXPECT_TRUE(crew[1].run(player_is_free));
        crew.expect_holder("");

        power(true);
        crew.ask(1);
        crew.run_for(0.4F);
        // Cut 0.4 seconds after the touch, while the use is running; it must still count once.
        power(false);
        crew.see_it_through();
        crew.each([](int) { EXPECT_EQ(tally(), 1); });
    }
}

TEST(Devices, TheOthersSeeTheHoldersCopyAtWorkAndTheFuseInItsPlace) {
    Crew crew(2, fuse_box);
    crew.hand_out_items();
    crew.ask(1);
    crew.run_for(0.6F);
    // Seen from player 0: the copy of player 1 must play the work animation and stand at the
    // device, not where player 1 touched it from.
    crew[0].run([] {
        const Object& copy = *mp->GetPlayerByName(Party::nickname(1));
        EXPECT_TRUE(copy.get<Animator>()->in_state("fuse1"));
        EXPECT_LT(distance(copy.position(), world().find("/D/Stand")->position()), 0.3F);
    });
    crew.see_it_through();
    crew.each([](int) {
        EXPECT_TRUE(world().find("/D/Model/Fuse1")->is_active());
        EXPECT_FALSE(world().find("/D/Model/Fuse2")->is_active());
    });
}

TEST(Devices, OnlyTheMasterReopensAValveAndAnOvertakenClosingLeavesItOpen) {
    Crew crew(2, gas_valve);
    const auto reset = [&](int player) { crew.with<valve>(player, "/D", [](valve& it) { it.ResetValve(); }); };
    const auto expect_closed = [&](bool closed, int openings) {
        crew.run_for(0.3F);
        crew.each([&](int) {
            EXPECT_EQ(crew.device().is_spent(), closed);
            EXPECT_EQ(tally("open"), openings);
        });
    };
    crew.ask(1);
    crew.see_it_through();
    reset(1);
    crew.forge(1, Party::nickname(1) + ",00");
    crew.forge(1, Party::nickname(1) + ",01");
    // The reset by player 1 and both messages sent in that name had no effect, so the valve is
    // still closed everywhere.
    expect_closed(true, 0);

    reset(0);
    expect_closed(false, 1);

    crew.ask(1);
    crew.run_for(1);
    reset(0);
    crew.see_it_through();
    // This time the reset comes one second into a closing. Two openings are added to the one
    // before, and the valve must end open, not spent.
    expect_closed(false, 3);
}

TEST(Devices, AValveThatItsHolderLeavesHalfClosedCountsAsOpenAgainOnce) {
    Crew crew(2, gas_valve);
    crew.ask(1);
    crew.run_for(1);
    crew.quit(1);
    crew.run_for(0.5F);
    // The closing was counted when the claim arrived, so one opening must have been counted when
    // its holder left.
    crew.each([](int) { EXPECT_EQ(tally("open"), tally()); });

    crew.with<valve>(0, "/D", [](valve& it) { it.ResetValve(); });
    crew.run_for(0.3F);
    // Resetting a valve that is already open must not count another opening, or the two numbers
    // would differ.
    crew.each([](int) { EXPECT_EQ(tally("open"), tally()); });
}

TEST(DeviceMessage, ANicknameMayHoldCommas) {
    const auto message = DeviceMessage::parse("a,1b123,01-1");
    // The text is split at its last comma, leaving 01-1 as the content; what follows its 01 is
    // read as the number -1.
    ASSERT_TRUE(message);
    EXPECT_EQ(message->nickname, "a,1b123");
    EXPECT_EQ(message->number_after("01"), -1);
}

}  // namespace
}  // namespace game::bench
