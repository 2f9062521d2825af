/*
 * Plays the level's chain of machines from the first fuse to the exit door, once per difficulty.
 * The fixture loads the scene and frees the player, then works each machine through the touch
 * controls and steps frames until it lets the player go. The order of the chain matters: what one
 * machine sets going is what a later one needs, and several steps are tried too early on purpose
 * to show that nothing happens yet.
 */
#include "engine/scene/scenes.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/items/name_id.h"
#include "game/world/device_bench.h"
#include "game/world/doors/door.h"
#include "game/world/hazards.h"

namespace game::bench {
namespace {

using namespace support;

/// The level, with a player who is put before each machine and handed what the level has of its item.
class Sanatorium : public support::Stage {
public:
    explicit Sanatorium(int difficulty) {
        frame_time = 1.0F / 30;
        // Must be set before the load, because the match takes its difficulty from here; the check
        // on mp shows that it arrived.
        SaveLoad::dificultad = difficulty;
        scenes().load_now("level");
        EXPECT_EQ(mp->dificultad, difficulty);
        step();
        EXPECT_TRUE(break_free(hands_, [this] { step(); }));
    }

    // A failed ASSERT leaves only this method, so the chain goes on and later checks may fail as a
    // result.
    void use(const std::string& machine) {
        const Object& device = object("/Machines/" + machine);
        // The spot lies 2.5 units out along the machine's own z axis, and the half turn makes the
        // player face it: a machine at yaw 90 gets a player at yaw 270.
        place_player(device.point_to_world({0, 0, 2.5F}), device.angles().y + 180, 20);
        run_for(0.5F);
        ASSERT_TRUE(hands_.can_reach("pickup")) << machine;
        hands_.tap("pickup");
        step(2);
        // Gives the machine 40 seconds to let go. The timing bar is clicked only in frames where
        // the pull would hit.
        for (const float deadline = now() + 40; !player_is_free() && now() < deadline; step()) {
            if (pull_would_hit()) object("/Hud/TimingBar").send("click");
        }
        ASSERT_TRUE(player_is_free()) << machine;
        run_for(0.3F);  // the view leaves the head
    }

    /// Until the machine has enough.
    void feed(const std::string& machine, int item) {
        const Device& device = get<Device>("/Machines/" + machine);
        // Goes by is_spent() and not by a count, so the number of items needed may differ between
        // difficulties. Once the machine is spent, the remaining copies are left alone.
        for (const Ref<nameId>& copy : mp->pool->all_in_children<nameId>()) {
            if (device.is_spent() || copy->id != item || !copy->object().is_active()) continue;
            copy->object().send("Interactuar");
            select(item);
            use(machine);
        }
        EXPECT_TRUE(device.is_spent()) << "the level has too little for " << machine;
    }

    bool is_open(const std::string& door) {
        run_for(1);
        return object("/Doors/" + door).get_in_children<puerta>()->isOpen;
    }

    bool is_dangerous(const std::string& hazard) const {
        return object("/Hazards/" + hazard).get_in_children<cable>()->on;
    }

private:
    Hands hands_{[this] { step(); }};
};

void follow_the_chain(int difficulty) {
    Sanatorium level(difficulty);
    level.feed("FuseBox", item::fuse);
    // This first round has fuses but no fuel, so generator and lever must change nothing. The same
    // two steps after fuelling open the gate and put the water under current.
    level.use("Generator1");
    level.use("Lever");
    EXPECT_FALSE(level.is_open("WestStairGate"));
    EXPECT_FALSE(level.is_dangerous("LiveWater"));
    level.feed("FuelTank", item::fuel_can);
    level.use("Generator1");
    level.use("Lever");
    EXPECT_TRUE(level.is_open("WestStairGate"));
    EXPECT_TRUE(level.object("/Building/MainsLamps").is_active());
    EXPECT_TRUE(level.is_dangerous("LiveWater"));

    level.feed("WheelSocket", item::valve_handle);
    level.use("WheelSocket");
    level.run_for(3);
    EXPECT_LT(level.object("/Doors/Shutter/**/Curtain").local_scale().y, 0.2F);

    level.use("Valve1");
    // One closed valve is not enough; the gas stops with the second and must later return without
    // the player's doing.
    EXPECT_TRUE(level.is_dangerous("Gas"));
    level.use("Valve2");
    EXPECT_FALSE(level.is_dangerous("Gas"));
    EXPECT_TRUE(level.run_until([&] { return level.is_dangerous("Gas"); }, 45)) << "no valve has burst open again";

    level.feed("ArchiveLock", item::key);
    EXPECT_TRUE(level.is_open("ArchiveDoor"));
    level.feed("KeycardReader", item::keycard);
    EXPECT_TRUE(level.is_open("ServerRoomDoor"));

    level.feed("Filler", item::fuel_can);
    level.use("Generator2");
    level.use("ExitButton");
    // Power alone does not open the exit: the button works only once the server has its drive.
    EXPECT_FALSE(level.is_open("ExitDoor"));
    level.feed("Server", item::code_drive);
    level.use("ExitButton");
    EXPECT_TRUE(level.is_open("ExitDoor"));
}

TEST(LevelMachines, OpenTheWayOutAtEveryDifficulty) {
    for (int difficulty = 0; difficulty < difficulty_count; ++difficulty) {
        on_new_thread([&] {
            // GoogleTest keeps traces per thread, so this must stand inside the lambda.
            SCOPED_TRACE(difficulty);
            follow_the_chain(difficulty);
        });
    }
}

}  // namespace
}  // namespace game::bench
