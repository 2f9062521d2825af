#include "engine/ui/layout_list.h"

#include <numeric>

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

/// The width that the child needs for its text at full size, with the margins that its text keeps from its edges.
float width_needed(const UiRect& item) {
    const Ref<Text> text = item.object().get_in_children<Text>();
    if (!text) return 0;
    return text->natural_width() + item.extent().x - text->rect().extent().x;
}

/// Sets the widths of `items` to fill `width`, as `shares` says.
void share(const std::vector<UiRect*>& items, float width) {
    std::vector<float> needs;
    for (const UiRect* item : items) needs.push_back(width_needed(*item));
    const float needed = std::reduce(needs.begin(), needs.end());
    if (needed > width) {
        for (std::size_t i = 0; i < items.size(); ++i) items[i]->size.x = width * needs[i] / needed;
        return;
    }
    // Those that need more than an even part take it, which leaves less to share among the rest. The last of the rest
    // always has enough, so some are left to share.
    std::vector<bool> takes_its_need(items.size(), false);
    float part = 0;
    for (bool changed = true; changed;) {
        float left = width;
        int sharing = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (takes_its_need[i]) {
                left -= needs[i];
            } else {
                ++sharing;
            }
        }
        part = left / static_cast<float>(sharing);
        changed = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!takes_its_need[i] && needs[i] > part) takes_its_need[i] = changed = true;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->size.x = takes_its_need[i] ? needs[i] : part;
}

}  // namespace

DESCRIBE(LayoutList, FIELDS(horizontal, spacing, padding, align, fits, shares));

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
    if (shares && horizontal && !items.empty()) {
        const float width = extent.x - total +
                            std::transform_reduce(items.begin(), items.end(), 0.0F, std::plus{},
                                                  [](const UiRect* item) { return item->size.x; });
        share(items, width);
        total = extent.x;
    }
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
