/*
 * Types a text out by showing a longer prefix of it each frame, and copies a scroll view's
 * position every update. The setters store the target and the text, and Write restarts the routine
 * that reads them.
 */
#include "game/frontend/hud/auto_write.h"

#include "engine/scene/describe.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace game {

DESCRIBE(TextFile, FIELDS(text));
DESCRIBE(AutoWrite, FIELDS(speedWrite),
         CALLS(SetPapel, SetInputPapel, SetSpeedWrite, SetTexto, SetFileText, Write, SetParametros));
DESCRIBE(AutoScroll, FIELDS(m_ScrollRect, scrollSpeed));

void AutoWrite::SetPapel(const Ref<Text>& label) {
    papel_ = label;
    inputPapel_ = nullptr;
}

void AutoWrite::SetInputPapel(const Ref<InputField>& field) {
    inputPapel_ = field;
    papel_ = nullptr;
}

void AutoWrite::SetTexto(const std::string& texto) {
    // Held as code points, so that cutting a prefix can't split a multi-byte character.
    texto_ = decode_utf8(texto);
}

void AutoWrite::SetParametros(float speed, const Ref<Text>& label, const Ref<InputField>& field,
                              const std::string& texto, const Asset<TextFile>& file) {
    // The old field may stay set here, which is harmless to the choice of target because show()
    // tries the label first.
    if (label) {
        papel_ = label;
    } else {
        SetInputPapel(field);
    }
    SetTexto(file ? file->text : texto);
    speedWrite = speed;
    Write();
}

Routine AutoWrite::PlayTexto() {
    if (!papel_ && !inputPapel_) co_return;
    show(0);
    float count = 0;
    for (std::size_t typed = 0; typed < texto_.size();) {
        // At 20 characters a second and frames of 0.02 s, count goes 0.4, 0.8, 1.2 and typed 0, 1,
        // 1. The upper clamp lets typed land exactly on the size, which ends the loop.
        count = std::clamp(count + speedWrite * delta_time(), 0.0F, static_cast<float>(texto_.size()));
        typed = round_to_int(count);
        show(typed);
        co_await next_frame();
    }
}

void AutoWrite::show(std::size_t length) const {
    std::string typed = encode_utf8(std::u32string_view(texto_).substr(0, length));
    if (papel_) {
        papel_->set_text(std::move(typed));
    } else {
        inputPapel_->set_text(std::move(typed));
    }
}

void AutoScroll::update() {
    NormalizePos = m_ScrollRect->normalized_position();
}

}  // namespace game
