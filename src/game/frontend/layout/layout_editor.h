#pragma once

#include "game/frontend/layout/layout_control.h"

namespace engine {
struct PointerEvent;
}

namespace game {

/// The gestures of the control layout editor, which both its editions share.
class LayoutEditor : public Behaviour {
public:
    List<Ref<Object>> titulo;   ///< by `buttonId`; only the selected control's shows
    List<Ref<Object>> botones;  ///< the controls on the editor's screen, by `buttonId`
    Ref<Object> escala;         ///< has the size slider
    Ref<Object> transparencia;  ///< has the transparency slider
    float velocidadMov = 10;    ///< seconds in which a nudge covers the screen's width

    Ref<LayoutControl> ObjToEdit;
    Ref<LayoutControl> TempObjToEdit;  ///< selected again when the background is let go
    std::optional<int> idPointer;      ///< the pointer that drags
    bool moviendo = false;             ///< a nudge is wanted
    bool ejecutando = false;           ///< a nudge is under way

    void Selecionar(const Ref<LayoutControl>& obj);

    void OnPointerDown(const PointerEvent& data);
    void OnPointerDrag(const PointerEvent& data);
    void OnPointerUp(const PointerEvent& data);

    /// Starts nudging: 0 left, 1 right, 2 down, 3 up.
    void Mover(int dir);
    void End();

    void Escalar(float amount);
    void Transparencia(float amount);
    /// Changes the records in memory only.
    void Resetear();
    /// Writes the layout to its file and applies it to the game's controls.
    void Guardar();

protected:
    /// Those of `botones` that are controls.
    List<Ref<LayoutControl>> edited_controls() const;

private:
    /// The controls that the player plays with.
    virtual List<Ref<LayoutControl>> game_controls() const = 0;

    void show_sliders(bool shown) const;
    void update_sliders() const;
    Routine Moviendo(Vec2 direction);

    Vec2 startPos_{0};   ///< of the pointer, when the drag began
    Vec2 actualPos_{0};  ///< of the control, likewise
};

}  // namespace game
