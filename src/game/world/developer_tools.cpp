/*
 * Holds small trial behaviours that do not depend on one another: a lift moved over the network, a
 * counter on a key and a pointer on the screen.
 */
#include "game/world/developer_tools.h"

#include "engine/input/input.h"
#include "engine/net/net_view.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_manager.h"

namespace game {

DESCRIBE(test, CALLS(Open), REMOTE_CALLS(Abrir));
DESCRIBE(prueba, FIELDS(stageNumber, number, LenghtArray));
DESCRIBE(pruebas, FIELDS(target, pointer, cam, canvas));
DESCRIBE(tesDoor);

void test::Open(bool b) {
    if (mp->jugador->get<NetView>()->is_mine()) get<NetView>()->call("Abrir", SendTarget::All, b);
    log::debug("ejecutando");
}

void test::Abrir(bool b) {
    // Restarting replaces a run in the other direction, so two never pull at the height together.
    restart("Ejecutar", Ejecutar(b));
    if (b) log::debug("ejecutando");
}

Routine test::Ejecutar(bool up) {
    constexpr float speed = 2, top = 5, bottom = 1.68F;
    while (true) {
        if (up) log::debug("ejecutando");
        Vec3 place = object().position();
        const float step = speed * delta_time();
        // The clamp lands exactly on the limit, which makes the equality test below work. The full
        // way from 1.68 to 5 takes about 1.66 seconds.
        place.y = up ? std::min(place.y + step, top) : std::max(place.y - step, bottom);
        object().set_position(place);
        if (place.y == (up ? top : bottom)) co_return;
        co_await next_frame();
    }
}

void prueba::update() {
    // With the defaults this gives (4 + 1) % 2 = 1. The length test avoids a division by zero.
    if (input().key_pressed(Key::A) && LenghtArray > 0) stageNumber = (number + 1) % LenghtArray;
}

void pruebas::update() {
    const Vec3 seen = cam->world_to_screen(target->position());
    // A point behind the camera projects mirrored, so its offset is flipped.
    const Vec2 offset = (Vec2(seen) - canvas->frame().bounds().center()) * (seen.z < 0 ? -1.0F : 1.0F);
    const float from_up = degrees(std::atan2(-offset.x, offset.y));
    // A target straight right of the centre gives -90 + 90 = 0, and one straight above gives 90.
    pointer->object().set_local_angles({0, 0, from_up + 90});
    pointer->set_screen_position(offset * delta_time());
    LimitarPosicion(*pointer);
}

void pruebas::LimitarPosicion(UiRect& element) const {
    element.keep_inside(canvas->frame().bounds());
}

}  // namespace game
