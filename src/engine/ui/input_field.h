#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/scene/event_list.h"
#include "engine/ui/control.h"

namespace engine {

class Graphic;
class Text;

/// One line that the player types. A click gives it the focus; Return, Escape or a press elsewhere ends that.
class InputField : public Control {
public:
    std::string text;
    int max_length = 64;       ///< in characters
    Ref<Text> label;           ///< left-aligned, in a parent that clips; it slides to keep the caret in view
    Ref<Graphic> placeholder;  ///< shows while there is no text
    Ref<Graphic> caret;        ///< below `label`, anchored at its left
    EventListOf<std::string> on_change;
    EventListOf<std::string> on_submit;  ///< by Return, which `Input` then reports as held

    /// Drops control characters, and all beyond `max_length`.
    void set_text(std::string wanted);
    void focus();
    bool has_focus() const;

private:
    void activate(const PointerEvent& pointer) override;
    void show() override;
    void enabled() override;
    void disabled() override;

    void read_keys();
    void edit(Key key);
    void edit(const std::string& typed);
    void change_to(const std::u32string& characters);
    /// From the label's left edge to the gap before a character.
    float distance_to(std::size_t index) const;

    std::size_t cursor_ = 0;  ///< in characters
};

}  // namespace engine
