#pragma once

#include <optional>

#include "game/core/common.h"

namespace game {

class Glide;

/// Glides an object to a point and turns it to a yaw. It moves by steps, so root motion may move it as well.
class SetPosRot : public Behaviour {
public:
    bool seguir = false;  ///< the glide runs; clearing it stops the glide without setting `listo`
    bool listo = false;

    /// `angle` is (pitch, yaw); only the yaw is applied, and only with `conRotacion`.
    void setPosRot(const Ref<Object>& obj, Vec3 startPos, Vec3 endPos, Vec2 angle, float speedPos, float speedRot,
                   bool conRotacion, bool useVectorY = false);

private:
    Routine SetPosition(Ref<Object> obj, Glide glide, Vec3 endPos, Vec2 angle);
};

/// Gives an object another's position or rotation.
class SetPos : public Behaviour {
public:
    Ref<Object> obj;

    void SetTransform(const Ref<Object>& tr) { obj = tr; }
    void SetPosition(const Ref<Object>& target);
    void SetRotation(const Ref<Object>& target);
};

/// Puts an object at one of several points: first at the one that the match's layout selects, then at each in turn.
class SetRandomPos : public Behaviour {
public:
    List<Ref<Object>> pos;
    Ref<Object> obj;
    bool useRot = true;
    bool setParentToPos = false;
    bool useThis = true;  ///< `SetPos` may place it again after the first time
    int stageNumber = 0;  ///< the next point

    void SetPos(bool reactivar);
    /// Brings back an item that was lost; without points, to where it began.
    void ForceToSetPos(bool reactivar);

private:
    void first_frame() override;
    void move_to_next_point();

    bool firsTime_ = true;
    std::optional<std::pair<Vec3, Quat>> original_pose_;
};

/// An object with a point for each layout.
struct RandomPos {
    List<Ref<Object>> pos;
    Ref<Object> obj;
    bool useRot = false;

    void SetPositionRotation(int index) const;
};

struct Objetos {
    std::string name;
    List<RandomPos> randomPos;

    void AplicarPosicionRandom() const;
};

class ManageRandomPos : public Behaviour {
public:
    List<Objetos> obj;

private:
    void first_frame() override;
};

}  // namespace game
