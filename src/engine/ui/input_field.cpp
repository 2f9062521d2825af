/*
 * Edits a text while the field has the focus. The cursor counts decoded characters, not bytes, so
 * text is decoded for each edit and encoded again in change_to, where changes from keys and from
 * set_text meet. That stores the text, shows it and fires on_change, so cursor_ has to be right
 * beforehand. show() also runs on each laying_out, which keeps the caret blinking.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr double blink_period = 1;  ///< seconds

std::u32string printable(std::string_view text, int max_length) {
    std::u32string characters = decode_utf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    // The substr count is unsigned, so a negative length would otherwise take the whole text.
    return characters.substr(0, std::max(max_length, 0));
}

}  // namespace

DESCRIBE(InputField, BASE(Control), FIELDS(text, max_length, label, placeholder, caret, on_change, on_submit),
         CALLS(set_text, focus));

void InputField::set_text(std::string wanted) {
    const std::u32string characters = printable(wanted, max_length);
    if (encode_utf8(characters) != text) cursor_ = characters.size();
    change_to(characters);
}

void InputField::focus() {
    if (!is_running() || !interactable) return;
    cursor_ = decode_utf8(text).size();
    ui().set_focus(this);
}

bool InputField::has_focus() const {
    return ui().focus().get() == this;
}

void InputField::enabled() {
    Control::enabled();
    ui().reading_keys.listen(this, &InputField::read_keys);
}

void InputField::disabled() {
    if (has_focus()) ui().clear_focus();
}

void InputField::activate(const PointerEvent& pointer) {
    focus();
    const Frame line = Frame::of(label->object());
    // The cursor starts at the end and moves left while the click is left of the middle of the
    // character before it. With three characters 10 wide and x = 14, the middles 25 and 15 are
    // passed and 5 is not, leaving the cursor at 1.
    const float x = line.to_local(pointer.position).x - line.area.x;
    while (cursor_ > 0 && x < (distance_to(cursor_ - 1) + distance_to(cursor_)) / 2) --cursor_;
}

void InputField::read_keys() {
    for (const Typed& typed : input().keyboard().typed()) {
        // Asked for each key, since Escape, Return or a listener can end the focus part way
        // through.
        if (!has_focus()) return;
        // The text may have been set to a shorter one since the last key.
        cursor_ = std::min(cursor_, decode_utf8(text).size());
        std::visit([this](const auto& each) { edit(each); }, typed);
    }
}

void InputField::edit(Key key) {
    std::u32string characters = decode_utf8(text);
    switch (key) {
        case Key::Left: cursor_ -= cursor_ > 0 ? 1 : 0; break;
        case Key::Right: cursor_ = std::min(cursor_ + 1, characters.size()); break;
        case Key::Home: cursor_ = 0; break;
        case Key::End: cursor_ = characters.size(); break;
        case Key::Delete: change_to(characters.erase(cursor_, 1)); break;
        case Key::Backspace:
            if (cursor_ > 0) change_to(characters.erase(--cursor_, 1));
            break;
        case Key::Escape: ui().clear_focus(); break;
        case Key::Return:
        case Key::KeypadEnter:
            // Focus goes first so that a listener of on_submit can give it back.
            ui().clear_focus();
            on_submit.fire(text);
            break;
        default: break;
    }
}

void InputField::edit(const std::string& typed) {
    std::u32string characters = decode_utf8(text);
    const std::u32string added = printable(typed, max_length - static_cast<int>(characters.size()));
    characters.insert(cursor_, added);
    cursor_ += added.size();
    change_to(characters);
}

void InputField::change_to(const std::u32string& characters) {
    const std::string changed = encode_utf8(characters);
    if (std::exchange(text, changed) == changed) return;
    show();
    on_change.fire(changed);
}

float InputField::distance_to(std::size_t index) const {
    float width = 0;
    for (const char32_t character : decode_utf8(text).substr(0, index)) width += ui().font().advance(character);
    return width * static_cast<float>(label->size);
}

void InputField::show() {
    label->text = text;
    label->tags = false;
    if (placeholder) placeholder->set_enabled(text.empty());
    if (!caret) return;

    const float x = has_focus() ? distance_to(cursor_) : 0;
    // On for the first 0.6 of each second.
    caret->set_enabled(has_focus() && std::fmod(world().clock().real_time, blink_period) < blink_period * 0.6);
    caret->rect().offset.x = x;
    const float room = label->rect().extent().x - caret->rect().size.x;
    // A label 200 wide with a caret 2 wide has room for 198; a cursor at 250 shifts the label by
    // -52.
    label->rect().offset.x = std::min(room - x, 0.0F);
}

}  // namespace engine
