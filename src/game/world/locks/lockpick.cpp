/*
 * Runs the lockpicking minigame: the player aims a pick by dragging and turns the bolt, which
 * passes `rotateToWin` if the pick is near a hidden angle. `Activar` starts `Alcanzar`, which
 * brings the tools in; `update` then plays while `disponible` is true; `BreakLockpick` swaps a
 * worn pick for the next, and `Esconder` ends the game with `Win` or `Fail`. The reach flags say
 * which tools sit at their rests. The pick's wear lives in the inventory, so it carries over to
 * the next lock.
 */
#include "game/world/locks/lockpick.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/inventory/inventory.h"
#include "game/player/health.h"
#include "game/world/locks/station.h"

namespace game {

DESCRIBE(lockpick,
         FIELDS(canvas, cerradura, ganzua, destornillador, cerrojo, posGanzua, posDestornillador, sweepSpotRange,
                spotRangeDificult, rotateSpeed, rotateToWin, damageLockpick, txtAmount, rotateSound, winSound,
                clickSound, break_sound),
         CALLS(Activar, BeingDrag, EndDrag, RotateBolt, Cancelar));
DESCRIBE(ControlGanzua, FIELDS(idGanzua, obj), CALLS(DisableAllGanzua));

namespace {

constexpr float arrival_time = 0.5F;
constexpr float fall_time = 0.5F;
constexpr float leaving_time = 0.7F;

void set_roll(Object& object, float roll) {
    object.set_local_angles({0, 0, roll});
}

/// Where something lies on the screen.
struct Placing {
    Vec2 position;
    Quat rotation;

    static Placing of(const UiRect& rect) { return {rect.screen_position(), rect.object().rotation()}; }

    void move_towards(const Placing& goal, float t, UiRect& moved) const {
        moved.set_screen_position(lerp(position, goal.position, t));
        moved.object().set_rotation(lerp(rotation, goal.rotation, t));
    }
};

}  // namespace

void lockpick::enabled() {
    eventos->PlayerIsDead.listen(this, &lockpick::Cancelar);
}

void lockpick::first_frame() {
    // Indexed by difficulty, so a list that is not empty needs an entry for each one.
    if (!spotRangeDificult.empty()) sweepSpotRange = spotRangeDificult[mp->dificultad];
}

void lockpick::Activar(const Ref<managePuzzle>& station) {
    mPuzzle_ = station;
    // A pick that wore out earlier goes first, so the count that follows holds usable picks. With
    // none left the station fails before anything is shown.
    if (mp->iv->lifeGanzua <= 0) discard_pick();
    if (picks_held() == 0) return mPuzzle_->Fail();
    if (!oriPivotGanzua_) oriPivotGanzua_ = picture().pivot;
    cerradura->get<Animator>()->play("on");
    // Inside the 180 to 360 degrees that `pick_angle` can return, so the spot can be reached from
    // both sides.
    sweetSpot_ = static_cast<float>(random_int(190, 350));
    txtAmount->set_text(std::to_string(picks_held()));
    start("Alcanzar", Alcanzar(arrival_time));
}

void lockpick::BeingDrag(const PointerEvent& pointer) {
    log::debug("beingDrag");
    dragging_ = pointer.id;
}

void lockpick::EndDrag() {
    log::debug("endDrag");
    dragging_.reset();
}

void lockpick::Cancelar() {
    mp->ph->ForceDamage = false;
    // Once unlocked, `Esconder` is already on its way to `Win` and must not be restarted.
    // Otherwise both routines that could bring a pick back are stopped first.
    if (isUnlocked) return;
    turn_held_ = false;
    stop("Alcanzar");
    stop("BreakLockpick");
    restart("Esconder", Esconder(leaving_time));
}

void lockpick::update() {
    if (isUnlocked) return;
    follow_rests();
    if (!disponible) return spring_back();
    aim_pick();
    isSweetSpot = std::abs(sweetSpot_ - pick_angle()) < sweepSpotRange;
    work_lock();
}

void lockpick::follow_rests() {
    constexpr float pick_rate = 14;
    // At 1 the tool lands on its rest, whatever the starting point. The pick lags behind: at 60
    // frames a second it covers 14 / 60, about 23%, of the remaining way each frame.
    if (reachDestornillador_) Placing().move_towards(Placing::of(*posDestornillador), 1, *destornillador);
    if (reachGanzua_) Placing::of(*ganzua).move_towards(Placing::of(*posGanzua), delta_time() * pick_rate, *ganzua);
}

void lockpick::aim_pick() {
    // With no drag, `dragging_` is empty and matches no pointer, so the pick keeps its angle.
    const auto pointer = std::ranges::find(input().pointers(), dragging_, &Touch::id);
    if (pointer == input().pointers().end()) return;
    // Taken from the pointer to the keyhole, so a pointer straight above gives -90, which reads
    // back as 270.
    const Vec2 to_keyhole = posGanzua->screen_position() - pointer->position;
    const float angle = degrees(std::atan2(to_keyhole.y, to_keyhole.x));
    // Below the keyhole the pick rests at the nearer end of its arc.
    if (angle < 180) set_roll(posGanzua->object(), angle < 0 ? angle : angle < 90 ? -1 : -179.9F);
}

float lockpick::pick_angle() const {
    // Just short of a whole turn can read back as 0.
    const float roll = posGanzua->object().local_angles().z;
    return roll < 90 ? 360 : std::max(roll, 180.0F);
}

void lockpick::work_lock() {
    const bool isRotating = turn_held_ || (!input().uses_touch() && input().key_held(Key::A));
    const bool worn_out = mp->iv->lifeGanzua <= 0;
    if (isRotating && !worn_out) return turn_cylinder();
    get<AudioSource>()->stop();
    if (worn_out) {
        // It clears `disponible`, so `update` does not come back here until a new pick has
        // arrived.
        start("BreakLockpick", BreakLockpick(fall_time));
    } else {
        spring_back();
    }
}

void lockpick::turn_cylinder() {
    cerrojo->turn_by({0, 0, rotateSpeed * delta_time()});
    // Off the spot, the turn above and the pull of `spring_back` balance at about `rotateSpeed` /
    // 10 degrees: 90 a second holds near 9. Wear counts in this branch alone, per second: a
    // `damageLockpick` of 20 takes 10 in half a second.
    if (!isSweetSpot) {
        float& life = mp->iv->lifeGanzua;
        life = std::clamp(life - damageLockpick * delta_time(), 0.0F, Inventory::new_lockpick_life);
        spring_back(static_cast<float>(random_int(-3, 3)));
        keep_playing(clickSound);
    } else if (cerrojo->local_angles().z > rotateToWin) {
        log::debug("desbloquear puerta");
        // Set before `Esconder`, which chooses between `Win` and `Fail` by it.
        isUnlocked = true;
        start("Esconder", Esconder(leaving_time));
        // `keep_playing` stays silent while a sound runs, so the turning sound is stopped to let
        // the win be heard.
        get<AudioSource>()->stop();
        keep_playing(winSound);
    } else {
        keep_playing(rotateSound);
    }
}

void lockpick::spring_back(float tilt) {
    constexpr float spring_rate = 10;
    cerrojo->set_local_rotation(lerp(cerrojo->local_rotation(), from_euler(Vec3(0)), delta_time() * spring_rate));
    set_roll(picture().object(), tilt);
}

void lockpick::keep_playing(const Asset<AudioClip>& clip) const {
    if (!get<AudioSource>()->is_playing()) get<AudioSource>()->play_one_shot(clip);
}

UiRect& lockpick::picture() const {
    return UiRect::of(ganzua->object().child(0));
}

void lockpick::show_pick(Vec2 pivot, Vec2 fills) const {
    Object& images = picture().object();
    images.set_active(true);
    images.child(0).get<UiImage>()->set_fill(fills.x);
    images.child(1).get<UiImage>()->set_fill(fills.y);
    picture().pivot = pivot;
}

int lockpick::picks_held() const {
    return mp->iv->GetamountObj(mPuzzle_->idGanzua, 0);
}

void lockpick::discard_pick() const {
    const int id = mPuzzle_->idGanzua;
    mp->iv->RemoveObject(mp->iv->GetLastObjectViewId(id), id, 1, false, false);
    mp->iv->lifeGanzua = Inventory::new_lockpick_life;
    txtAmount->set_text(std::to_string(picks_held()));
}

/// Above the screen, on the side that its handle will point to.
void lockpick::place_pick_off_screen() const {
    const Vec2 screen = input().screen_size();
    const Vec2 size = ganzua->extent() * canvas->scale();
    const auto place = [&](float x, float roll) {
        ganzua->set_screen_position({x, screen.y + size.y / 2});
        set_roll(ganzua->object(), roll);
    };
    // The rest keeps its last aim: at 200 the pick enters from the right, at 270 from the middle
    // and at 320 from the left.
    if (pick_angle() < 250) {
        place(screen.x + size.x / 4, 180);
    } else if (pick_angle() <= 290) {
        place(screen.x / 2, 270);
    } else {
        place(-size.x / 4, 0);
    }
}

Routine lockpick::Alcanzar(float duracion) {
    disponible = false;
    ganzua->object().set_active(true);
    destornillador->object().set_active(true);
    show_pick(*oriPivotGanzua_, {1, 1});
    // After a break the screwdriver is still at its rest, so it stays there and the new pick comes
    // in alone.
    if (!reachDestornillador_) {
        const float below = -destornillador->extent().x / 2 * canvas->scale();
        destornillador->set_screen_position({input().screen_size().x / 2, below});
    }
    if (!reachGanzua_) place_pick_off_screen();
    picture().offset = Vec2(0);
    set_roll(picture().object(), 0);

    const Placing tool = Placing::of(*destornillador);
    const Placing pick = Placing::of(*ganzua);
    co_await tween(duracion, [&](float t) {
        tool.move_towards(Placing::of(*posDestornillador), t, *destornillador);
        pick.move_towards(Placing::of(*posGanzua), t, *ganzua);
    });
    reachGanzua_ = reachDestornillador_ = disponible = true;
    mp->ph->ForceDamage = true;
}

Routine lockpick::BreakLockpick(float duracion) {
    // Clearing `reachGanzua_` keeps `follow_rests` from pulling on the falling pick, and makes
    // `Alcanzar` bring the next one from off screen.
    reachGanzua_ = disponible = false;
    if (break_sound) get<AudioSource>()->play_one_shot(break_sound);
    show_pick({0.85F, 0.6F}, {0.8F, 0.7F});
    const Vec2 screen = input().screen_size();
    const float quarter = std::floor(screen.x / 4);
    const Placing from = Placing::of(picture());
    // On a 1000 by 600 screen, a pick at 200 falls to x 750 and one at 300 to x 250, both at y
    // -400.
    const Placing fallen{{pick_angle() < 270 ? 3 * quarter : quarter, -screen.y / 1.5F}, from_euler({0, 0, 90})};
    co_await tween(duracion, [&](float t) { from.move_towards(fallen, t, picture()); });

    picture().object().set_active(false);
    discard_pick();
    if (picks_held() > 0) {
        start("Alcanzar", Alcanzar(arrival_time));
    } else {
        start("Esconder", Esconder(leaving_time));
    }
}

Routine lockpick::Esconder(float duracion) {
    // All cleared, so `update` leaves the tools alone and the next `Activar` brings both in from
    // outside.
    reachGanzua_ = reachDestornillador_ = disponible = false;
    cerradura->get<Animator>()->play("off");
    const float far = input().screen_size().x;
    const Vec2 tool = destornillador->local_position();
    const Vec2 pick = ganzua->local_position();
    co_await tween(duracion, [&](float t) {
        destornillador->set_local_position(lerp(tool, -Vec2(destornillador->object().up()) * far, t));
        ganzua->set_local_position(lerp(pick, -Vec2(ganzua->object().right()) * far, t));
    });

    ganzua->object().set_active(false);
    destornillador->object().set_active(false);
    mp->ph->ForceDamage = false;
    object().set_active(false);
    if (isUnlocked) {
        mPuzzle_->Win();
    } else {
        mPuzzle_->Fail();
    }
}

void ControlGanzua::first_frame() {
    if (mp->multijugador) Mobj->GetObjectFromDataBase(idGanzua)->max = 1;
}

void ControlGanzua::DisableAllGanzua() {
    if (!SaveLoad::isMultiplayer) return;
    // `first_frame` sets this limit to 1 in multiplayer; here it is raised to 4.
    Mobj->GetObjectFromDataBase(idGanzua)->max = 4;
    set_active(obj, false);
}

}  // namespace game
