#pragma once

#include "game/frontend/layout/layout_editor.h"

// The earlier edition of the layout editor. A scene may hold it in place of `CustomizeButton` and `ButtonTypes`.
namespace game {

/// A control. It notes its designed layout when it is created, and then hides until the scene shows it.
class ButtonType : public LayoutControl {
public:
    void Resetear() override;

private:
    void created() override;
    BotonesEditables* find_record() const override;
};

class CustomButton : public LayoutEditor {
public:
    List<Ref<ButtonType>> buttonType;  ///< the controls that the player plays with

    void UpdateQuality();

private:
    void enabled() override;
    List<Ref<LayoutControl>> game_controls() const override { return {buttonType.begin(), buttonType.end()}; }
};

/// Has no behaviour; scenes may still carry it.
class CopyButtonInfo : public Behaviour {};

}  // namespace game
