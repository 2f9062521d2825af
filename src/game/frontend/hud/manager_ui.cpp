/*
 * Turns the event hub's reports on cartridges, batteries and charge into label texts, colours and
 * an image fill. It starts listening when enabled, and each report redraws only its own widgets.
 */
#include "game/frontend/hud/manager_ui.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_hub.h"

namespace game {

// Before the game manager, whose player reports its equipment as it is created.
DESCRIBE(ManagerUI, ORDER(-12), FIELDS(TextInteract, ammo, pilas, bateria));

namespace {

constexpr Color white{1, 1, 1};
constexpr Color green{0, 1, 0};
constexpr Color orange{1, 0.5F, 0};
constexpr Color red{1, 0, 0};

constexpr int few_cartridges = 2;
constexpr int few_batteries = 1;

void show_stock(Text& label, int amount, int few, Color plenty, float alpha) {
    label.set_text(std::to_string(amount));
    // With few = 2, an amount of 3 gets the plenty colour, 2 and 1 are orange, and 0 is red. The
    // alpha is set afterwards because assigning a colour replaces it too.
    label.color = amount > few ? plenty : amount > 0 ? orange : red;
    label.set_alpha(alpha);
}

}  // namespace

void ManagerUI::enabled() {
    eventos->ammo.listen(this, &ManagerUI::AmmoUpdate);
    eventos->batteryCount.listen(this, &ManagerUI::Pilas);
    eventos->bateriaUI.listen(this, &ManagerUI::BateriaUI);
}

void ManagerUI::first_frame() {
    if (TextInteract) TextInteract->set_active(false);
}

void ManagerUI::AmmoUpdate(bool show, int actual, int total) {
    for (const Ref<Text>& label : ammo) label->object().set_active(show);
    if (!show) return;
    // Showing needs at least two labels. The last one is never recoloured here, so its alpha
    // serves as the reference for the first.
    show_stock(*ammo[0], actual, few_cartridges, white, ammo.back()->color.a);
    ammo[1]->set_text(std::to_string(total));
}

void ManagerUI::Pilas(int amount) {
    show_stock(*pilas, amount, few_batteries, green, pilas->color.a);
}

void ManagerUI::BateriaUI(float amount) {
    bateria->set_fill(amount);
}

}  // namespace game
