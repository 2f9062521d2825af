/*
 * Photographs weapons, throwables and the camcorder in the player's hands. A helper class loads
 * the level, puts the player in the guard room and prefixes the picture names, and both guns go
 * through the same series of shots. Saved choices such as the character or the camcorder are set
 * before the helper is made, because its constructor loads the level.
 */
#include "engine/scene/template.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/camera/camera_gadget.h"
#include "game/player/controller.h"
#include "playtest/tour.h"
#include "support/items.h"
#include "support/player.h"

namespace {

using namespace game;
using playtest::Visit;
using support::Hands;

constexpr int red_camcorder = 11;

/// A player out of the chair, in the guard room.
class Shoot {
public:
    // The subject begins the names of the pictures: "pistol" and "recoil" give "pistol_recoil".
    // The callback uses the parameter, as visit_ is initialised after hands.
    Shoot(Visit& visit, std::string subject)
        : hands([&visit] { visit.step(); }), visit_(visit), subject_(std::move(subject)) {
        visit.load("level");
        if (!support::break_free(hands, [&] { visit.step(); })) throw std::runtime_error("still in the chair");
        support::place_player({-43, 0, 19.5F}, 30);
        visit.run_for(9);
    }

    void take(const std::string& name) {
        support::pooled(name).set_active(true);
        support::take(name);
        visit_.run_for(12);  // until its lesson has gone
    }
    // The delay runs from the picture or tap before it, so a series of calls adds up.
    void picture(float after, const std::string& name) {
        visit_.run_for(after);
        visit_.photograph(subject_ + "_" + name);
    }
    void tap(const std::string& control, float after, const std::string& name) {
        hands.tap(control);
        picture(after, name);
    }

    Hands hands;

private:
    Visit& visit_;
    std::string subject_;
};

// Expects the gun to be in hand with ammunition for a reload. The player ends up turned around at
// another place, so this comes last in a stop.
void show_gun(Shoot& shoot, Visit& visit) {
    shoot.picture(0, "hip");
    shoot.tap("dispararDerecha", 0, "shot");
    shoot.picture(0.14F, "recoil");
    visit.run_for(1);
    shoot.tap("apuntar", 0.6F, "sights");
    shoot.tap("recargar", 0.33F, "reload_1");
    // With the 0.33 seconds before it, the reload is seen at 0.33, 0.93 and 1.26 seconds after the
    // tap.
    shoot.picture(0.6F, "reload_2");
    shoot.picture(0.33F, "reload_3");
    // Time for the reload to end before the run starts.
    visit.run_for(3);
    const Hands::Finger runner = shoot.hands.press("correr");
    shoot.picture(0.6F, "running");
    shoot.hands.release(runner);
    // Set before a surface to shoot at, so that the impact is in view.
    support::place_player({-43, 0, 22.5F}, 180);
    visit.run_for(0.5F);
    shoot.tap("dispararDerecha", 0.2F, "impact");
}

}  // namespace

TOUR_STOP(pistol) {
    Shoot shoot(visit, "pistol");
    shoot.take("PistolAmmo1");
    shoot.take("Pistol1");
    show_gun(shoot, visit);
}

TOUR_STOP(shotgun) {
    // Must come before Shoot, whose constructor loads the level with this character.
    SaveLoad::lastSelectCharacter = 2;
    Shoot shoot(visit, "shotgun");
    shoot.take("ShotgunAmmo1");
    shoot.take("Shotgun");
    show_gun(shoot, visit);
}

TOUR_STOP(pipe_and_throwables) {
    Shoot shoot(visit, "held");
    shoot.take("Pipe1");
    shoot.picture(0, "pipe");
    shoot.tap("dispararDerecha", 0.1F, "pipe_wind_up");
    // The swing is caught at 0.1, 0.2 and 0.3 seconds after the tap.
    shoot.picture(0.1F, "pipe_blow");
    shoot.picture(0.1F, "pipe_follow_through");
    shoot.take("Brick1");
    shoot.take("Bottle1");
    shoot.tap("brick", 1.5F, "brick");
    shoot.tap("bottle", 0.5F, "bottle");
    // The bottle chosen just above is thrown by the same button that fires a gun. The next
    // picture, 0.66 seconds after the tap, shows it broken.
    shoot.tap("dispararDerecha", 0.26F, "bottle_thrown");
    shoot.picture(0.4F, "bottle_broken");
}

TOUR_STOP(camcorder) {
    SaveLoad::lastSelectCam = red_camcorder;
    Shoot shoot(visit, "camera");
    visit.object("/Items/Camcorder").send("Interactuar");
    // The camcorder isn't fetched through take(), so its lesson is waited out here.
    visit.run_for(12);
    shoot.tap("camara", 0.25F, "raising");
    shoot.picture(0.6F, "viewfinder");
    mp->controller().playerCamManage->duracion = 0.2F;
    shoot.tap("pilas", 0.7F, "swap_1");
    shoot.picture(0.5F, "swap_2");
    shoot.picture(0.6F, "swap_3");
    visit.run_for(2);
    support::place_player({4, -6.5F, 20}, 50);
    // The camcorder is still raised from the pictures above, so this tap lowers it for the naked
    // eye and the next raises it again.
    shoot.tap("camara", 1, "basement_naked_eye");
    shoot.tap("camara", 1, "basement_without_power");
    shoot.tap("vision", 1, "basement_night_vision");
}
