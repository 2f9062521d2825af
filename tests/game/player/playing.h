#pragma once

#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "support/match.h"
#include "support/player.h"

namespace game {

/// A match for one, with the hands that play it.
class Playing : public support::Match {
public:
    explicit Playing(const std::string& objects = "", const std::string& manager = "",
                     support::Hands::Device device = support::Hands::Device::TouchScreen)
        : Match(objects, manager), hands([this] { step(); }, device) {
        step(2);
    }

    /// How far the player moves in the next second.
    Vec3 travel() {
        const Vec3 from = position();
        run_for(1);
        return position() - from;
    }

    static Vec3 position() { return mp->jugador->position(); }
    static bool has_the_controls() {
        return mp->controller().is_free() && !mp->bot->block && !mp->controller().camara->bloqueado;
    }

    support::Hands hands;
    controlador& player = mp->controller();
    cam& view = *player.camara;
};

/// The level, with the player out of the chair.
class FreeInLevel : public support::Stage {
public:
    FreeInLevel() {
        scenes().load_now("level");
        step();
        EXPECT_TRUE(support::break_free(hands, [this] { step(); }));
    }

    support::Hands hands{[this] { step(); }};
};

/// Runs the test at 30 and at 60 frames a second.
inline void at_both_frame_rates(const std::string& objects, const std::function<void(Playing&)>& test) {
    for (const int rate : {30, 60}) {
        support::on_new_thread([&] {
            SCOPED_TRACE(fmt::format("{} frames a second", rate));
            Playing match(objects);
            match.frame_time = 1.0F / static_cast<float>(rate);
            test(match);
        });
    }
}

}  // namespace game
