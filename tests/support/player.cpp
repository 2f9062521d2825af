/*
 * Helpers that bring a test's players into the state it needs, partly by setting the game's
 * objects directly and partly by simulated touches. Those that use `mp` or `eventos` directly act
 * on the calling thread's game, so for a client of a party they belong inside its `run`.
 * `begin_level_match` does the whole sequence, from joining to walking.
 */
#include "support/player.h"

#include "engine/scene/scenes.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/scripting/break_free_meter.h"
#include "game/core/settings/save_load.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "support/client.h"
#include "support/party.h"

namespace support {

using namespace game;

namespace {

// In pixels of the default screen.
constexpr Vec2 stick_center{300, 200};
constexpr float stick_travel = 90;

}  // namespace

void place_player(Vec3 position, float yaw, float pitch) {
    // Yaw goes to both body and camera so that they agree; pitch goes to the camera alone.
    mp->jugador->set_pose(position, from_euler({0, yaw, 0}));
    mp->controller().camara->angle = {pitch, yaw, 0};
}

Hands::Finger push_stick(Hands& hands, Vec2 push) {
    const Hands::Finger thumb = hands.press(stick_center);
    move_stick(hands, thumb, push);
    return thumb;
}

void move_stick(Hands& hands, Hands::Finger thumb, Vec2 push) {
    // Measured from the centre, not from where the thumb is, so moves do not add up: a push of {0,
    // 1} ends at (300, 290).
    hands.move(thumb, stick_center + push * stick_travel);
}

void shut_the_cells() {
    for (int cell = 0; cell < mp->rooms.count(); ++cell) eventos->DoorBeing.raise(cell);
}

bool break_free(Hands& hands, const std::function<void()>& step) {
    const float deadline = now() + 30;
    while (mp->controller().haciendo && now() < deadline) {
        step();
        if (!mp->bte->block && hands.can_reach("BreakFree/Prompt")) hands.tap("BreakFree/Prompt");
    }
    return !mp->controller().haciendo;
}

bool struggle_free(Client& client, Hands& hands) {
    for (int taps = 0; taps < 100; ++taps) {
        if (client.run([] { return mp->bte->value >= 5; })) return true;
        hands.tap("BreakFree/Prompt");
    }
    return false;
}

void begin_level_match(Party& party) {
    // Set on every client's own thread, before the level loads there.
    party.each([](int) { SaveLoad::isMultiplayer = true; });
    party.join_all();
    party.each([](int) { scenes().load_now("level"); });
    party.run_for(1);
    for (int player = 0; player < party.size(); ++player) {
        Hands hands(party[player], [&] { party.step(); });
        while (party[player].run([] { return mp->controller().haciendo; })) {
            hands.can_reach("BreakFree/Prompt") ? hands.tap("BreakFree/Prompt") : party.step();
        }
        // The finger is not kept or lifted, so this player walks on while the next is freed.
        push_stick(hands, {0, 1});
    }
}

}  // namespace support
