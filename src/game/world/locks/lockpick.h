#pragma once

#include "game/core/common.h"

namespace engine {
class Canvas;
struct PointerEvent;
class UiRect;
}  // namespace engine

namespace game {

class managePuzzle;

/// The lockpicking minigame. The pick is dragged round the upper half of the keyhole, from 180 degrees on the right to
/// 360 on the left. At the hidden angle the cylinder turns; anywhere else, turning wears the pick out.
class lockpick : public Behaviour {
public:
    Ref<Canvas> canvas;
    Ref<Object> cerradura;       ///< the lock, with the animator
    Ref<UiRect> ganzua;          ///< the pick; its first child is its picture, made of two images
    Ref<UiRect> destornillador;  ///< the tension tool
    Ref<Object> cerrojo;         ///< the cylinder
    Ref<UiRect> posGanzua;       ///< its roll is the pick's angle
    Ref<UiRect> posDestornillador;
    float sweepSpotRange = 0;       ///< degrees to either side of the hidden angle
    List<float> spotRangeDificult;  ///< replaces it, by difficulty
    float rotateSpeed = 0;          ///< degrees a second
    float rotateToWin = 0;
    float damageLockpick = 3;  ///< wear a second
    Ref<Text> txtAmount;
    Asset<AudioClip> rotateSound;
    Asset<AudioClip> winSound;
    Asset<AudioClip> clickSound;
    Asset<AudioClip> break_sound;  ///< optional

    bool disponible = false;  ///< the tools are in place and take input
    bool isUnlocked = false;
    bool isSweetSpot = false;

    void Activar(const Ref<managePuzzle>& station);
    void BeingDrag(const PointerEvent& pointer);
    void EndDrag();
    void RotateBolt(bool b) { turn_held_ = b; }
    void Cancelar();

private:
    void enabled() override;
    void first_frame() override;
    void update() override;

    void follow_rests();
    void aim_pick();
    void work_lock();
    void turn_cylinder();
    void spring_back(float tilt = 0);
    void keep_playing(const Asset<AudioClip>& clip) const;

    UiRect& picture() const;
    float pick_angle() const;
    void show_pick(Vec2 pivot, Vec2 fills) const;
    int picks_held() const;
    void discard_pick() const;
    void place_pick_off_screen() const;

    Routine Alcanzar(float duracion);
    Routine BreakLockpick(float duracion);
    Routine Esconder(float duracion);

    Ref<managePuzzle> mPuzzle_;
    float sweetSpot_ = 0;
    std::optional<Vec2> oriPivotGanzua_;
    std::optional<int> dragging_;  ///< the pointer that moves the pick
    bool turn_held_ = false;
    bool reachGanzua_ = false;  ///< in place, and following its rest
    bool reachDestornillador_ = false;
};

/// Online, a player carries one lockpick at a time, so that all get a turn.
class ControlGanzua : public Behaviour {
public:
    int idGanzua = 0;
    List<Ref<Object>> obj;  ///< the lockpicks that lie in the level

    void DisableAllGanzua();

private:
    void first_frame() override;
};

}  // namespace game
