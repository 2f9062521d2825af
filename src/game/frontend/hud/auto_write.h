#pragma once

#include "game/core/common.h"

namespace engine {
class InputField;
class ScrollView;
}  // namespace engine

namespace game {

/// A text with a file of its own in `data/`.
struct TextFile {
    std::string text;
};

/// Types a text out, character by character, into a label or else into an input field.
class AutoWrite : public Behaviour {
public:
    float speedWrite = 0;  ///< characters a second

    void SetPapel(const Ref<Text>& label);
    void SetInputPapel(const Ref<InputField>& field);
    void SetSpeedWrite(float speed) { speedWrite = speed; }
    void SetTexto(const std::string& texto);
    void SetFileText(const Asset<TextFile>& file) { SetTexto(file->text); }
    /// Starts again from nothing.
    void Write() { restart("PlayTexto", PlayTexto()); }
    /// Sets all and writes. A label goes before the field, and a file before the text.
    void SetParametros(float speed, const Ref<Text>& label, const Ref<InputField>& field, const std::string& texto,
                       const Asset<TextFile>& file);

private:
    Routine PlayTexto();
    void show(std::size_t length) const;

    std::u32string texto_;
    Ref<Text> papel_;
    Ref<InputField> inputPapel_;
};

/// Keeps a scroll view's position at hand.
class AutoScroll : public Behaviour {
public:
    Ref<ScrollView> m_ScrollRect;
    Vec2 NormalizePos;
    float scrollSpeed = 10;

private:
    void update() override;
};

}  // namespace game
