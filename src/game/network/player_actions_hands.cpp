// What a copy holds, fires and throws.

#include "engine/net/net_view.h"
#include "engine/scene/template.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/equipment/throwing/hit_throw.h"
#include "game/equipment/throwing/throw_controller.h"
#include "game/network/connection/connection.h"
#include "game/network/peer_checks.h"
#include "game/network/player_actions.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

namespace {

/// The animator's layers above the base.
struct capas {
    // Counts up from 1, so LHand is 2 and Arma is 3. The values are the layer indices passed to
    // the animator and must match its order.
    enum : int { RHand = 1, LHand, Arma };
};

constexpr float lowered_weight = 0.03F;  ///< not 0, so that the layer's clips still fire their events
constexpr float layer_fade_seconds = 0.25F;
constexpr float release_seconds = 0.55F;
constexpr float follow_through_seconds = 0.2F;

// Treats the ids from shotgun to pipe as one unbroken range, both ends included. A new weapon
// needs an id inside it, or SetWeapon and Disparar will not take it for a weapon.
bool is_weapon(int id) {
    return id >= HeldObjectId::shotgun && id <= HeldObjectId::pipe;
}

/// Empty for an item that cannot be thrown.
Asset<Template> flying_template(int item) {
    // The templates come from the rig in the hands of mp's controller, not from this copy. Without
    // hands, without a ThrowController or with an unlisted item the result is empty.
    const Ref<Object>& hands = mp->controller().camara->manos;
    const Ref<ThrowController> rig = hands ? hands->get<ThrowController>() : nullptr;
    return rig && rig->listThrowObj.contains(item) ? rig->listThrowObj.at(item) : Asset<Template>();
}

}  // namespace

// The first entry with the id wins. The pointer leads into Objetos, so it must not be kept across
// a change to that list.
const HandsObject* AnimPun::GetObject(int id) const {
    const auto found = std::ranges::find(Objetos, id, &HandsObject::idObjeto);
    return found == Objetos.end() ? nullptr : &*found;
}

void AnimPun::show_held(int id, bool shown) const {
    if (const HandsObject* held = GetObject(id)) held->objeto->set_active(shown);
}

void AnimPun::show_throwable(int item) const {
    // Switches every entry, so at most the models with this id stay on, and an id that no entry
    // has hides them all.
    for (const HandsObject& each : throwables) each.objeto->set_active(each.idObjeto == item);
}

void AnimPun::PlayerPropertiesChange(const NetPlayer& player, const PropertyTable& properties) {
    // The hub's change may concern another player, so the nickname picks out the one this copy
    // stands for. A property missing from the table leaves its part of the copy as it was.
    if (!is_copy() || player.nickname != pv_->owner_nickname()) return;
    if (const auto held = property<int>(properties, player_property::held_object)) SetWeapon(*held);
    if (const auto item = property<int>(properties, player_property::held_throwable)) {
        // Kept even during a throw, whose replay still controls the hand; replay_throw shows the
        // latest value when it ends.
        held_throwable_ = *item;
        if (throws_under_way_ == 0) show_throwable(*item);
    }
}

// Turns a change of held object into layers, clips and models. A repeated id stops at the
// comparison, so camOn does not play again. From shotgun to camera, for example, the weapon models
// go off, layers 1 and 2 rise to 1, layer 3 sinks to 0.03, and the camera model comes on.
void AnimPun::SetWeapon(int index) {
    const int previous = std::exchange(actualWeapon, index);
    if (index == previous) return;
    // For other ids, only the pose of what was held before is ended. Layers and models stay as
    // they are, and the clips can switch models through DesactivarArmas.
    if (!is_weapon(index) && index != HeldObjectId::throwable && index != HeldObjectId::camera) {
        if (is_weapon(previous)) anim_->set_int(body::gun, HeldObjectId::nothing);
        if (previous == HeldObjectId::camera) anim_->play("camOff");
        return;
    }

    for (const HandsObject& held : Objetos) {
        if (held.armas) held.objeto->set_active(false);
    }
    if (index == HeldObjectId::camera) {
        Cambiar({capas::RHand, capas::LHand}, {capas::Arma});
        anim_->play("camOn");
        show_held(index, true);
    } else {
        Cambiar({capas::Arma}, {capas::RHand, capas::LHand});
        // A weapon or throwable only sets the animator's number here. Its model is not shown at
        // this point; FixWeaponActive and ActivarArmas do that from clip events.
        anim_->set_int(body::gun, index);
    }
}

void AnimPun::Cambiar(std::vector<int> raised, std::vector<int> lowered) {
    // Rising and sinking layers have a routine name each, and both restart on every change, so no
    // fade from the previous change keeps pulling at a layer.
    restart("ActivarCapas", fade_layers(std::move(raised), 1));
    restart("DesactivarCapas", fade_layers(std::move(lowered), lowered_weight));
}

// Takes the list by value because the routine outlives the call that starts it. Each layer starts
// from its present weight, so a fade that replaces another goes on without a jump.
Routine AnimPun::fade_layers(std::vector<int> layers, float goal) {
    std::map<int, float> weights;
    for (const int layer : layers) weights[layer] = anim_->layer_weight(layer);
    co_await tween(layer_fade_seconds, [&](float t) {
        for (const auto& [layer, from] : weights) anim_->set_layer_weight(layer, lerp(from, goal, t));
    });
}

void AnimPun::FixWeaponActive(int id) {
    const HandsObject* held = GetObject(id);
    // An event can arrive from a clip whose weapon has since been swapped, so only the id that is
    // still current is shown.
    if (held && held->armas && id == actualWeapon) ActivarArmas(id);
}

void AnimPun::ActivarArmas(int id) {
    if (is_copy()) show_held(id, true);
}

void AnimPun::DesactivarArmas(int id) {
    if (is_copy()) show_held(id, false);
}

void AnimPun::Recargar(const Sender& sender) {
    if (is_from_owner(sender, "Recargar")) anim_->set_trigger(body::reload);
}

void AnimPun::RecargarCamara(const std::string& nameAnim, const Sender& sender) {
    if (!is_from_owner(sender, "RecargarCamara")) return;
    anim_->play_in_layer(nameAnim, capas::Arma);
    show_held(HeldObjectId::camera, true);
}

void AnimPun::Disparar(const Sender& sender) {
    if (!is_from_owner(sender, "Disparar") || !is_weapon(actualWeapon)) return;
    anim_->set_trigger(body::shoot);
    // The pipe plays its shoot animation but has no muzzle flash or shot sound.
    if (actualWeapon != HeldObjectId::pipe) start(replay_shot());
}

Routine AnimPun::replay_shot() {
    const HandsObject* gun = GetObject(actualWeapon);
    if (!gun) co_return;
    // Relies on the model's hierarchy: the flash is the first child of the gun's first child.
    const Ref<Object> flash = gun->objeto->child(0).child(0);
    flash->set_active(true);
    // Keeps x and y and picks a new roll about z, so that successive flashes look different.
    flash->set_local_angles(Vec3(Vec2(flash->local_angles()), random_int(0, 360)));
    eventos->soundPos.raise(flash);

    const bool is_shotgun = actualWeapon == HeldObjectId::shotgun;
    mp->sm->PlayClipAtPoint({.pos = flash->position(),
                             .volumen = is_shotgun ? 0.7F : 0.8F,
                             .minDistance = 3,
                             .maxDistance = 20,
                             .sonidos = is_shotgun ? mp->sm->shotgun : mp->sm->pistol,
                             .effectName = "pointsound"});
    co_await seconds(0.08F);
    // Uses the flash fetched before the wait, so a weapon change in those 0.08 seconds still
    // switches off the right one.
    flash->set_active(false);
}

void AnimPun::ClonarObjetoLanzable(int item, Vec3 position, Quat rotation, Vec3 force, Vec3 torque, Vec3 forward,
                                   const Sender& sender) {
    constexpr std::string_view call = "ClonarObjetoLanzable";
    if (!is_from_owner(sender, call)) return;
    for (const Vec3& numbers : {position, force, torque, forward}) {
        if (!is_in_range(numbers, call)) return;
    }
    // Checked before the trigger, so a refused item does not make the arm move.
    if (!flying_template(item)) return log::warning("dropped {}: item {} cannot be thrown", call, item);
    anim_->set_trigger(body::shoot);
    start(replay_throw({item, position, rotation, force, torque, forward}));
}

Routine AnimPun::replay_throw(ThrowReplicaParams thrown) {
    // A copy lets go later than its player, whose hand may be empty by then.
    ++throws_under_way_;
    show_throwable(thrown.item);
    co_await seconds(release_seconds);
    show_throwable(HeldObjectId::nothing);
    launch(flying_template(thrown.item), thrown);
    co_await seconds(follow_through_seconds);
    if (--throws_under_way_ == 0) show_throwable(held_throwable_);
}

}  // namespace game
