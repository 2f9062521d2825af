/*
 * Shows the chosen option in a caption and, when clicked, builds and opens a list with one row per
 * option. Opening discards the old rows, so changes to options since then are picked up. A row's
 * click closes the list and passes its index to set_value, which fires on_change if the value
 * moved.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float tallest_list = 0.75F;  ///< of the screen's height

}  // namespace

DESCRIBE(Dropdown, BASE(Control), FIELDS(options, value, caption, popup, list, row, on_change),
         CALLS(set_value, close));

void Dropdown::set_value(int wanted) {
    // With no options the upper bound is -1, and taking the maximum last turns that into 0.
    const int held = std::max(std::min(wanted, options.count() - 1), 0);
    if (std::exchange(value, held) == held) return;
    show();
    on_change.fire(value);
}

void Dropdown::close() {
    popup->object().set_active(false);
}

void Dropdown::enabled() {
    Control::enabled();
    close();
}

void Dropdown::show() {
    if (caption) caption->text = options.has_index(value) ? options[value] : std::string();
}

void Dropdown::activate(const PointerEvent&) {
    Object& rows = list->content->object();
    while (rows.child_count() > 0) rows.child(0).destroy_now();
    for (int index = 0; index < options.count(); ++index) add_row(index);
    popup->object().set_active(true);
    place_list();
}

void Dropdown::add_row(int index) {
    const Ref<Object> added = instantiate(row, list->content->object());
    added->name = fmt::format("Option{}", index);
    added->get_in_children<Text>()->text = options[index];
    added->find("Mark")->set_active(index == value);
    added->get<Button>()->clicked.subscribe(added->get<Button>().get(), [this, index] {
        close();
        set_value(index);
    });
}

void Dropdown::place_list() {
    // Arranged first, because the content's extent read below must be that of the new rows.
    list->content->get<LayoutList>()->arrange();
    const Rect closed = Frame::of(object()).bounds();
    const Frame screen = popup->frame();
    UiRect& panel = UiRect::of(list->object());
    const float border = panel.extent().y - Frame::of_parent(list->content->object()).area.height;
    const float whole = list->content->extent().y + border;
    panel.set_extent({closed.width / popup->scale(), std::min(whole, screen.area.height * tallest_list)});

    const float height = panel.screen_rect().height;
    const bool fits_below = height <= closed.y;
    // A list 300 pixels high for a control spanning 100 to 140 does not fit below, so its centre
    // goes to 140 + 150 = 290.
    panel.set_screen_center({closed.center().x, fits_below ? closed.y - height / 2 : closed.max().y + height / 2});
    panel.keep_inside(screen.bounds());
    // 1 for the first row and 0 for the last; the second of five gives 0.75.
    list->set_normalized_position({0, 1 - inverse_lerp(0, options.count() - 1.0F, static_cast<float>(value))});
}

}  // namespace engine
