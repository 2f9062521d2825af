#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/event_list.h"
#include "engine/scene/list.h"
#include "engine/ui/control.h"

namespace engine {

class Canvas;
class ScrollView;
class Template;
class Text;

/// One choice from a list that opens in front of everything else.
class Dropdown : public Control {
public:
    List<std::string> options;  ///< may be changed at any time; the caption follows
    int value = 0;
    Ref<Text> caption;
    Ref<Canvas> popup;     ///< its object is on while the list is open
    Ref<ScrollView> list;  ///< below `popup`; its content is a `LayoutList`
    Asset<Template> row;   ///< a `Button` with a `Text` below it, and a child "Mark" for the chosen row
    EventListOf<int> on_change;

    /// Held within the options.
    void set_value(int wanted);
    void close();

private:
    void activate(const PointerEvent& pointer) override;
    void show() override;
    void enabled() override;
    void add_row(int index);
    void place_list();
};

}  // namespace engine
