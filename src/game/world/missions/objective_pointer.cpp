#include "game/world/missions/objective_pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"

namespace game {

DESCRIBE(Location, FIELDS(idLocation));
DESCRIBE(pointer, FIELDS(target, texto), CALLS(StartTargetPointer, StopTargetPointer, PointerTarget, CheckPointer));

namespace {

constexpr float marker_height = 0.2F;
constexpr float pointing_down = 270;
constexpr float label_drop = 1 / 1.3F;  // of the margin
constexpr float hidden_within = 1;

bool is_on_screen(Vec3 viewport) {
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

/// Where the ray from the centre along `direction` leaves the screen, brought in by the margins.
Vec2 at_edge(Vec2 direction, Vec2 centre, Vec2 margins) {
    const Vec2 inner = centre - margins;
    const bool through_a_side = std::abs(direction.y) * inner.x <= std::abs(direction.x) * inner.y;
    const int axis = through_a_side ? 0 : 1;
    return centre + direction * (inner[axis] / std::abs(direction[axis]));
}

}  // namespace

void pointer::enabled() {
    eventos->CancelPointer.listen(this, &pointer::CheckPointer);
}

void pointer::StartTargetPointer() {
    StopTargetPointer();
    if (has_target()) start("targetPoint", targetPoint());
}

void pointer::StopTargetPointer() {
    stop("targetPoint");
    show(false);
}

void pointer::CheckPointer(const Ref<Object>& location) {
    const Ref<Location> aimed_at = target ? target->get<Location>() : nullptr;
    const Ref<Location> finished = location ? location->get<Location>() : nullptr;
    if (aimed_at && finished && aimed_at->idLocation == finished->idLocation) StopTargetPointer();
}

void pointer::show(bool shown) const {
    object().child(0).set_active(shown);
    texto->object().set_active(shown);
}

Routine pointer::targetPoint() {
    while (has_target()) {
        place_arrow();
        const float dis = distance(mp->MainCamara->position(), target->position());
        texto->set_text(fmt::format("{}m", round_to_int(dis)));
        show(dis > hidden_within);
        co_await next_frame();
    }
    show(false);
}

void pointer::place_arrow() const {
    const Camera& camera = *mp->MainCamara->get<Camera>();
    Vec3 seen = camera.world_to_viewport(target->position());
    if (is_on_screen(seen)) seen = camera.world_to_viewport(target->position() + camera.object().up() * marker_height);

    UiRect& arrow = UiRect::of(object().child(0));
    const Vec2 screen = input().screen_size();
    const float margin = 2 * arrow.extent().x * length(arrow.frame().axes[0]);
    Vec2 point = Vec2(seen) * screen;
    float roll = pointing_down;
    if (!is_on_screen(seen)) {
        // What lies behind the camera is projected mirrored through the centre of the screen.
        Vec2 direction = normalized(seen.z < 0 ? screen / 2.0F - point : point - screen / 2.0F);
        if (direction == Vec2(0)) direction = {0, -1};
        roll = degrees(std::atan2(direction.y, direction.x));
        // Clear of the columns of buttons at either side.
        constexpr float button_columns = 270;
        const float side = std::max(margin, button_columns * length(arrow.frame().axes[0]));
        point = at_edge(direction, screen / 2.0F, {std::min(side, screen.x / 3), margin});
    }
    arrow.object().set_local_angles({0, 0, roll});
    arrow.set_screen_center(point);
    texto->rect().set_screen_center(point - Vec2(0, margin * label_drop));
}

}  // namespace game
