// Which action buttons show, and how transparent they are.

#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/throwing/throw_controller.h"
#include "game/equipment/weapons/weapon_movement.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"

namespace game {

namespace {

// Decides which action buttons are active and how opaque they are drawn. When the component is
// created, the three equipment sets are merged into one map by button name, and later changes of
// equipment switch the active flags through that map. Opacity runs separately: a state record
// holds a pressed and an unpressed alpha, which UpdateAlpha refills from the saved layout. A
// changed flag or alpha reaches the image when AplicarAlpha runs.
constexpr int animated_button = 6;
// A saved opacity of 0.3 becomes 0.75 when pressed. One of 0.5 becomes 1.25, which the clamp in
// AplicarAlpha cuts to 1.
constexpr float pressed_opacity_factor = 2.5F;

}  // namespace

void BotonEstado::AplicarAlpha() const {
    boton->color = Color{}.with_alpha(clamp01(isPress ? alphaPress : alphaNoPress));
}

void boton::created() {
    for (const auto* set : {&buttonsMeeleWeapon, &buttonsFireWeapon, &buttonsThrow}) {
        // emplace keeps the first entry of a name, so a button shared by several sets is taken
        // from the melee set first, then from the fire set.
        for (const Ref<Object>& button : *set) diccionarioBotones.emplace(button->name, button);
    }
    for (const BotonEstado& state : botonEstado) state.AplicarAlpha();
}

void boton::first_frame() {
    botones[animated_button]->get<Animator>()->play("out");
}

void boton::WeaponType(const Ref<Object>& typeWeapon) {
    if (const auto weapon = typeWeapon->get<WeaponMovement>()) {
        show_set(weapon->typeWeapon == TypeWeapon::Meele ? buttonsMeeleWeapon : buttonsFireWeapon);
    } else if (typeWeapon->get<ThrowController>()->typeWeapon == TypeWeapon::Throw) {
        show_set(buttonsThrow);
    }
}

void boton::show_set(const List<Ref<Object>>& set) {
    // By name, since the three sets may each hold their own button of one name.
    for (const auto& [name, button] : diccionarioBotones) {
        const bool listed = std::ranges::any_of(set, [&](const Ref<Object>& each) { return each->name == name; });
        button->set_active(name == weapon_name || listed);
    }
}

void boton::CheckArmed(bool armado) {
    // With a throwable in hand, being unarmed must not hide the buttons that go with it.
    if (armado || mp->controller().throwObject) return;
    for (const auto& [name, button] : diccionarioBotones) button->set_active(false);
}

void boton::ActivarDesactivarBoton(int id) {
    healBot->get<UiImage>()->set_enabled(id == idBotiquin);
}

void boton::EnableDisable(const List<std::string>& names, const List<bool>& estado, bool activar) {
    // An empty `estado` gives `activar` to the whole list; otherwise it needs an entry for each
    // name.
    for (int i = 0; i < names.count(); ++i) show(names[i], estado.empty() ? activar : bool(estado[i]));
}

void boton::show(const std::string& name, bool shown) {
    const auto general = std::ranges::find_if(botones, [&](const auto& each) { return each->object().name == name; });
    if (general != botones.end()) (*general)->object().set_active(shown);
    const auto of_a_set = diccionarioBotones.find(name);
    if (of_a_set != diccionarioBotones.end()) of_a_set->second->set_active(shown);
}

void boton::show_pressed(Index index, bool pressed) {
    botonEstado[index].isPress = pressed;
    botonEstado[index].AplicarAlpha();
}

void boton::show_pressed_unless_blocked(Index index, bool pressed) {
    // A release passes even while blocked, so a button held down when the block began does not
    // stay lit.
    if (!pressed || !block) show_pressed(index, pressed);
}

void boton::UpdateAlpha(int indice) {
    const List<BotonesEditables>& layout = SaveLoad::instancia->datosBoton.botonesEditables;
    const auto update = [&](BotonEstado& state) {
        const auto entry = std::ranges::find_if(layout, [&](const auto& each) { return each.nombre == state.nameID; });
        // A state without a saved entry keeps the alphas it has.
        if (entry == layout.end()) return;
        state.alphaNoPress = entry->transparencia;
        state.alphaPress = entry->transparencia * pressed_opacity_factor;
        state.AplicarAlpha();
    };
    if (indice == -1) {
        std::ranges::for_each(botonEstado, update);
    } else {
        update(botonEstado[indice]);
    }
}

}  // namespace game
