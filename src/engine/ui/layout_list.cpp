#include "engine/ui/layout_list.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

void fit_to_content(Object& child) {
    if (const Text* text = child.find_component<Text>(); text && text->grows) {
        text->rect().size.y = text->paragraph().height();
    }
    if (LayoutList* list = child.find_component<LayoutList>(); list && list->fits) list->arrange();
}

}  // namespace

DESCRIBE(LayoutList, FIELDS(horizontal, spacing, padding, align, fits));

void LayoutList::enabled() {
    ui().laying_out.listen(this, &LayoutList::arrange);
    arrange();
}

void LayoutList::arrange() {
    const int along = horizontal ? 0 : 1;
    std::vector<UiRect*> items;
    float total = 2 * padding;
    for (const auto& child : object().children()) {
        if (!child->is_active()) continue;
        UiRect& item = UiRect::of(*child);
        item.anchor_min[along] = item.anchor_max[along] = horizontal ? 0 : 1;
        fit_to_content(*child);
        total += item.size[along] + (items.empty() ? 0 : spacing);
        items.push_back(&item);
    }

    Vec2 extent = Frame::of(object()).area.size();
    if (fits && extent[along] != total) {
        extent[along] = total;
        UiRect::of(object()).set_extent(extent);
    }
    float start = padding + (extent[along] - total) * align;
    for (UiRect* item : items) {
        const float span = item->size[along];
        item->offset[along] = horizontal ? start + span * item->pivot.x : -start - span * (1 - item->pivot.y);
        start += span + spacing;
    }
}

}  // namespace engine
