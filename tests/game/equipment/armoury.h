#pragma once

#include "game/core/event_hub.h"
#include "game/equipment/camera/camera_gadget.h"
#include "game/equipment/weapons/weapon_controller.h"
#include "game/equipment/weapons/weapon_manager.h"
#include "game/player/controller.h"
#include "support/items.h"
#include "support/match.h"
#include "support/player.h"

namespace armoury {

using namespace game;

inline const std::string scene = "- include: armoury";
inline constexpr int bottle = 5, brick = 6;

inline controlador& player() {
    return mp->controller();
}
inline WeaponController& weapon() {
    return *player().pwm->actualWeapon;
}
inline PlayerCamManage& gadget() {
    return *player().playerCamManage;
}

/// How many objects of that name are switched on at the top of the scene; one made in play has its template's.
inline int loose(std::string_view name) {
    const auto matches = [&](const auto& each) { return each->is_active() && each->name.ends_with(name); };
    return static_cast<int>(std::ranges::count_if(world().root().children(), matches));
}

/// A match alone in the armoury.
class Range : public support::Match {
public:
    explicit Range(const std::string& objects = "") : Match(scene + "\n" + objects) {
        eventos->soundPos.subscribe(mp.get(), [this](const Ref<Object>&) { ++noises; });
        run_for(0.5F);
    }

    void take(const std::string& name) {
        support::take(name);
        run_for(0.7F);
    }
    void tap(const std::string& control, float then_wait) {
        hands.tap(control);
        run_for(then_wait);
    }
    void fire(float then_wait = 1) { tap("dispararDerecha", then_wait); }

    /// "loaded/spare" as the display has it; "" when it is hidden.
    std::string ammo() const {
        if (!object("/Hud/Status/Ammo/Loaded").is_active()) return "";
        return get<Text>("/Hud/Status/Ammo/Loaded").text + "/" + get<Text>("/Hud/Status/Ammo/Spare").text;
    }

    support::Hands hands{[this] { step(); }};
    int noises = 0;  ///< that the enemy could hear
};

}  // namespace armoury
