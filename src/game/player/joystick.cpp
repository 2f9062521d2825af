/*
 * Turns one finger on the left of the screen into a vector with a length from 0 to 1. A press
 * claims the finger by its id and moves the stick under it, a drag measures the offset from that
 * centre, and a release, a lock or a lost finger ends in ResetJoy, which zeroes the vector at
 * once. The named routines only animate the opacity and the knob's return, so the vector does not
 * wait for them.
 */
#include "game/player/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(myJoystick, FIELDS(joyStick, velocidadAparecer, tiempoVolver),
         CALLS(OnPointerDown, OnPointerDrag, OnPointerUp, ResetJoy, Lock, Unlock, Corregir, LoadData));

namespace {

// On a screen 2400 wide, touches from 0 to 1000 can claim the stick.
constexpr float screen_share = 1 / 2.4F;
constexpr float travel_per_width = 1 / 1.9F;
constexpr float shown_opacity = 0.35F;

/// A touch screen may swallow the end of a touch, as when a call comes in.
bool has_lost_its_finger() {
    return input().uses_touch() && input().touches().empty();
}

}  // namespace

void myJoystick::first_frame() {
    start(after(0, [this] { LoadData(); }));
}

void myJoystick::LoadData() {
    for (const Ref<UiRect>& part : object().all_in_children<UiRect>()) {
        if (&part->object() == &object()) continue;
        // Size and place are read before the part gets its new parent and anchors, since both
        // depend on them, and are put back afterwards.
        const Vec2 extent = part->extent();
        const Vec2 center = part->screen_center();
        part->object().set_parent(object(), false);
        part->anchor_min = part->anchor_max = part->pivot = fraction_of(Anchor::center);
        part->size = extent;
        part->set_screen_center(center);
    }
    set_opacity(0);
    // A base 190 wide gives a travel of 100. A radio above 0 also tells the pointer events that
    // the parts have been placed.
    radio = base().rect().extent().x * travel_per_width;
    toqueId_.reset();
}

UiImage& myJoystick::base() const {
    return *joyStick[0]->get<UiImage>();
}

UiImage& myJoystick::knob() const {
    return *joyStick[1]->get<UiImage>();
}

Vec2 myJoystick::local_point(const PointerEvent& data) const {
    return UiRect::of(*joyStick[2]).to_local(data.position);
}

void myJoystick::OnPointerDown(const PointerEvent& data) {
    const Vec2 screen = input().screen_size();
    const Rect area{0, 0, screen.x * screen_share, screen.y};
    if (toqueId_ || bloqueado || is_paused() || !area.contains(data.position)) return;
    // The parts are placed a moment after the first frame, which is missed when the controls are off by then.
    if (radio <= 0) LoadData();
    toqueId_ = data.id;
    restart("ControlAlpha", ControlAlpha());
    centro = local_point(data);
    base().rect().set_local_position(centro);
    knob().rect().set_local_position(centro);
    Corregir();
}

void myJoystick::OnPointerDrag(const PointerEvent& data) {
    if (data.id != toqueId_ || bloqueado || is_paused() || radio <= 0) return;
    // The knob stops at the rim. With a radio of 100, an offset of 150 to the right is cut to 100
    // and gives (1, 0), while one of 50 gives (0.5, 0).
    const Vec2 offset = clamp_length(local_point(data) - centro, radio);
    knob().rect().set_local_position(centro + offset);
    position = position1 = offset / radio;
    Corregir();
}

void myJoystick::OnPointerUp(const PointerEvent& data) {
    if (data.id == toqueId_) ResetJoy();
}

void myJoystick::ResetJoy() {
    position = position1 = Vec2(0);
    toqueId_.reset();
    stop_fading();
    // A quick tap may end before ControlAlpha has waited its frame; left alone, it would show the
    // stick after the release.
    stop("ControlAlpha");
    // The state above is cleared even when the component is not running; only the animations are
    // left out then.
    if (!is_running()) return;
    start("Restar", Restar());
    start("Volver", Volver());
}

void myJoystick::Lock() {
    bloqueado = true;
    ResetJoy();
}

void myJoystick::Unlock() {
    bloqueado = false;
    Corregir();
}

void myJoystick::Corregir() {
    if (has_lost_its_finger()) ResetJoy();
}

// The knob takes the base's whole colour, so the fading loops need to read only the base.
void myJoystick::set_opacity(float alpha) {
    knob().color = base().color = base().color.with_alpha(alpha);
}

void myJoystick::stop_fading() {
    for (const char* routine : {"Sumar", "Restar", "Volver"}) stop(routine);
}

Routine myJoystick::ControlAlpha() {
    co_await next_frame();
    stop_fading();
    start("Sumar", Sumar());
}

Routine myJoystick::Sumar() {
    while (base().color.a < shown_opacity) {
        // The fade-in gives way to a fade-out if the touch disappears without a release.
        if (has_lost_its_finger()) co_return start("Restar", Restar());
        set_opacity(move_towards(base().color.a, shown_opacity, velocidadAparecer * delta_time()));
        co_await next_frame();
    }
}

Routine myJoystick::Restar() {
    while (base().color.a > 0) {
        set_opacity(move_towards(base().color.a, 0, velocidadAparecer * delta_time()));
        co_await next_frame();
    }
}

// tiempoVolver is a rate, so 2 makes the return last half a second. It runs beside Restar and ends
// early once the stick is invisible.
Routine myJoystick::Volver() {
    for (float t = 0; t < 1 && base().color.a > 0; t += tiempoVolver * delta_time()) {
        UiRect& rect = knob().rect();
        rect.set_local_position(lerp(rect.local_position(), centro, smooth_step(0, 1, t)));
        co_await next_frame();
    }
}

}  // namespace game
