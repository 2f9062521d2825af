/*
 * Runs a timing test in which a tap stops a moving marker and its distance from the middle decides
 * between hit and miss. begin() opens an attempt, Barra() starts a pull and Desaparecer() fades
 * the bar out. The verdict stays in acerto and fallo until the next Barra() clears both.
 */
#include "game/world/machines/timing_bar.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(botonGenerador, FIELDS(eventos), CALLS(click));

namespace {

enum Script { pull_script, fade_script };

constexpr float shown_alpha = 0.7F;
constexpr float legible_alpha = 0.4F;
constexpr float fade_rate = 3;
constexpr Color hit_color{0, 1, 0, 1};
constexpr Color miss_color{1, 0, 0, 1};

}  // namespace

void botonGenerador::first_frame() {
    Object& bar = object().child(0);
    bar_ = bar.get<UiImage>();
    marker_ = bar.child(0).get<UiImage>();
    anim_ = bar.get<Animator>();
    referencia_ = marker_->color;
}

void botonGenerador::update() {
    if (takes_taps() && !is_paused() && input().key_pressed(Key::Space)) click();
}

void botonGenerador::begin() {
    // Barra() keeps whatever speed is set, so a new attempt has to go back to 1 here.
    velocidad = 1;
    Barra();
    anim_->play("primero");
}

void botonGenerador::Barra() {
    if (eventos.has_index(pull_script)) eventos[pull_script].fire();
    acerto = fallo = false;
    anim_->set_float("speed", velocidad);
    marker_->color = referencia_;
    // Desaparecer() uses the same routine name, so a new pull replaces a fade-out that is still
    // running.
    restart("Fade", Sumar());
}

bool botonGenerador::takes_taps() const {
    // Rising from 0 at 3 a second, the alpha passes 0.4 after about 0.13 seconds; earlier taps are
    // ignored. Either verdict also shuts out a second tap.
    return !acerto && !fallo && marker_->color.a > legible_alpha;
}

void botonGenerador::click() {
    if (!takes_taps()) return;
    anim_->set_float("speed", 0);
    // The test is strict on both sides: an offset of 32 or -32 is a hit, exactly 33 a miss.
    acerto = std::abs(marker_->rect().offset.x) < hit_zone;
    fallo = !acerto;
    marker_->color = acerto ? hit_color : miss_color;
}

void botonGenerador::Desaparecer() {
    restart("Fade", Restar());
    if (eventos.has_index(fade_script)) eventos[fade_script].fire();
}

Routine botonGenerador::Sumar() {
    for (; bar_->color.a < shown_alpha; co_await next_frame()) add_alpha(fade_rate * delta_time());
}

Routine botonGenerador::Restar() {
    for (; bar_->color.a > 0; co_await next_frame()) add_alpha(-fade_rate * delta_time());
    anim_->set_float("speed", 0);
}

void botonGenerador::add_alpha(float amount) {
    // Both images take the bar's alpha, so a marker that click() has painted opaque still fades
    // along with the bar.
    marker_->color.a = bar_->color.a = clamp01(bar_->color.a + amount);
}

}  // namespace game
