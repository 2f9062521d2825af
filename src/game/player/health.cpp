/*
 * Keeps the player's wounds as a number from 0 to 100 and leads the player through death and
 * revival. Damage and Heal change the number, then SetState colours the blood and, at the first
 * fatal value, starts EjecutarMuerte. That routine waits until the player is free and on the
 * ground, plays the death and calls Resucitar, whose own routine gives control back and clears the
 * wounds last. Meanwhile muerto keeps out healing and any damage that is not forced.
 */
#include "game/player/health.h"

#include "engine/audio/audio.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_image.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/effects/post_processing.h"
#include "game/core/effects/shake_preset.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/core/scripting/delayed_events.h"
#include "game/equipment/inventory/inventory.h"
#include "game/frontend/pause_menu.h"
#include "game/network/player_actions.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/motor.h"
#include "game/player/takeover.h"

namespace game {

DESCRIBE(RisingPoint, FIELDS(isAvailable, point, Resucitar), CALLS(IsAvailable, Evento));
DESCRIBE(PuntosDeResureccion, FIELDS(pisoId, puntos));
DESCRIBE(PlayerHealth, FIELDS(fuerzaAnim, blood, heal, OriginalColor, DeadColor, hideBoton, msmIamOk, ss, idShake),
         FIELDS(eventosMorirMale, eventosMorirFemale, eventosResucitar, healed, puntos, idFloor),
         CALLS(Damage, Heal, Botones, Resucitar, NameFloor));

namespace {

constexpr float scratch = 5;  ///< wounds that are not worth a med-kit
constexpr float fatal_distortion = 2.5F;
constexpr float heal_flash_opacity = 0.65F;
constexpr float fallen_view_tilt = 20;

// Scales a med-kit by difficulty: an amount of 30 takes away 60 wounds at 0, about 21 at 3, and 15
// for any number outside the table.
float healing_factor(int difficulty) {
    constexpr std::array factors{2.0F, 1.5F, 1.0F, 1 / 1.4F};
    return difficulty >= 0 && difficulty < std::ssize(factors) ? factors[difficulty] : 0.5F;
}

Routine fade(Ref<UiImage> image, float alpha, float duration) {
    // Starts from the opacity that the image has now, so a fade that replaces another goes on
    // without a jump.
    const float from = image->color.a;
    co_await tween(duration, [&](float t) { image->set_alpha(lerp(from, alpha, t)); });
}

void stop_moving() {
    mp->bot->Correr(false);
    mp->bot->CancelLookBack();
}

}  // namespace

void PlayerHealth::first_frame() {
    blood->set_alpha(0);
    heal->set_alpha(0);
    dureza = mp->controller().mot->dureza;
}

// dureza multiplies the hit, so 20 at a dureza of 1.5 adds 30 wounds. Hits on a dead, busy or
// sliding player are dropped unless ForceDamage is set.
void PlayerHealth::Damage(float damage) {
    const controlador& player = mp->controller();
    if (!ForceDamage && (muerto || player.haciendo || player.deslizandose)) return;
    heridas = std::clamp(heridas + dureza * damage, 0.0F, fatal_wounds);

    mp->sm->PlayClipAtPoint({.pos = player.posCamara[0]->position(),
                             .volumen = 1,
                             .sonidos = player.is_female() ? mp->sm->hutrFemale : mp->sm->hurtMale,
                             .effectName = "efectos"});
    ss->SendEvent(idShake[0]);
    SetState();
    show_hit();
}

// Flashes the blood above its lasting level and lets it sink back: 40 wounds show at 0.6 and fade
// to 0.4, with a distortion of 1. A fatal hit has no flash and fades up to full.
void PlayerHealth::show_hit() {
    const float severity = heridas / fatal_wounds;
    if (heridas < fatal_wounds) {
        blood->set_alpha(clamp01(severity + 0.2F));
        mp->mpp->HurtPlayer(severity * fatal_distortion, 0.3F, 3);
        fade_blood(severity, 0.3F);
    } else {
        fade_blood(1, 0.25F);
        mp->mpp->HurtPlayer(fatal_distortion, 0.2F, 3);
    }
}

void PlayerHealth::Heal(float amount, int idBotiquin) {
    if (muerto || heridas <= scratch) return Mobj->ShowText(msmIamOk, 2.2F);
    // The med-kit is taken only after the check above, so a player who is dead or has 5 wounds or
    // fewer keeps it.
    mp->iv->RemoveObject(mp->iv->GetLastObjectViewId(idBotiquin), idBotiquin, 1, false, true);
    heridas = std::clamp(heridas - amount * healing_factor(mp->dificultad), 0.0F, fatal_wounds);
    SetState();
    fade_blood(heridas / fatal_wounds, 0.6F);
    restart("ReachAlphaHeal", ReachAlphaHeal(0.25F));
    healed.fire();
}

void PlayerHealth::SetState() {
    const bool fatal = heridas >= fatal_wounds;
    // Only the tint changes. The opacity is kept because a fade may be working on it.
    blood->color = (fatal ? DeadColor : OriginalColor).with_alpha(blood->color.a);
    if (!fatal) {
        muerto = false;
    } else if (!muerto) {
        eventos->PlayerIsDead.raise();
        start(EjecutarMuerte());
    }
}

// One routine name for every blood fade, so the newest replaces the one before it.
void PlayerHealth::fade_blood(float alpha, float duration) {
    restart("ReachAlphaDamage", fade(blood, alpha, duration));
}

Routine PlayerHealth::ReachAlphaHeal(float duration) {
    co_await fade(heal, heal_flash_opacity, duration);
    co_await fade(heal, 0, duration * 1.5F);
}

Routine PlayerHealth::EjecutarMuerte() {
    const Ref<controlador> player = mp->controller();
    ForceDamage = false;
    eventos->enemigoCiego.raise(true);
    muerto = true;
    if (mp->ps) mp->ps->Pausar(false);
    mp->bot->block = true;
    stop_moving();
    while (!player->is_free() || !player->mot->is_grounded()) co_await next_frame();

    Takeover().begin();
    Botones(false);
    co_await Takeover::free_hands();
    Takeover::bind_view(fallen_view_tilt);
    co_await Takeover::until_ready();

    if (player->genero == Genero::Male) run_if_set(eventosMorirMale);
    if (player->genero == Genero::Female) run_if_set(eventosMorirFemale);
    Takeover::act(Action::Die, fuerzaAnim);
    // Picked once and kept, since the position sent to the others here and the one that Resucitar
    // uses must be the same place.
    chosen_ = choose_point();
    AnimPun::animPun->EjecutarMuerte(respawn_place().position());
    co_await seconds(2);

    mp->fade->get<Animator>()->play("in");
    mp->fade->get<UiImage>()->hit_target = false;
    co_await seconds(1);

    ++timeDead;
    Resucitar(0);
    // The point's events fire a frame after the body has been moved there.
    co_await next_frame();
    if (chosen_) chosen_->Evento();
}

// Searches the floors from the end, so the later of two entries with the same id wins. With no
// available point the floor's first one serves; an unknown or empty floor gives null, which
// respawn_place turns into the level's start.
Ref<RisingPoint> PlayerHealth::choose_point() const {
    const auto floor = std::find_if(puntos.rbegin(), puntos.rend(), [&](const auto& f) { return f.pisoId == idFloor; });
    if (floor == puntos.rend() || floor->puntos.empty()) return nullptr;
    const auto free = std::ranges::find_if(floor->puntos, [](const auto& point) { return point->isAvailable; });
    return free != floor->puntos.end() ? *free : floor->puntos[0];
}

const Object& PlayerHealth::respawn_place() const {
    return chosen_ ? *chosen_->point : *mp->pointBegin;
}

// The body is moved at once; only the rest of the revival waits for timeToWait.
void PlayerHealth::Resucitar(float timeToWait) {
    mp->jugador->set_pose(respawn_place().position(), respawn_place().rotation());
    start(ResucitarJugador(timeToWait));
}

Routine PlayerHealth::ResucitarJugador(float timeToWait) {
    if (timeToWait > 0) co_await seconds(timeToWait);
    audio().set_paused(false);
    audio().volume = 1;
    set_time_scale(1);
    run_if_set(eventosResucitar);
    stop_moving();
    fade_blood(0, 4);
    restart("ReachAlphaHeal", ReachAlphaHeal(0));

    Takeover::bind_view(fallen_view_tilt);
    mp->fade->get<Animator>()->play("out");
    Takeover::act(Action::None, fuerzaAnim);
    AnimPun::animPun->EjectuarResureccion();
    co_await seconds(5.5F);

    Takeover::let_go();
    co_await seconds(0.1F);

    Botones(true);
    Takeover::give_back();
    eventos->enemigoCiego.raise(false);
    // Comes last because it clears muerto, so the player cannot be hurt by ordinary damage before
    // control is back.
    restore_health();
}

void PlayerHealth::restore_health() {
    // A fade that still runs would write its own opacity over the zeroes set below.
    stop("ReachAlphaDamage");
    stop("ReachAlphaHeal");
    heridas = 0;
    blood->color = OriginalColor.with_alpha(0);
    heal->set_alpha(0);
    muerto = false;
}

}  // namespace game
