#pragma once

#include <optional>

#include "game/core/common.h"

namespace game {

/// Small rules that many components share. The tests against the interface belong to the scene's one, `mp->mt`.
class Metodos : public Behaviour {
public:
    List<std::string> AvoidName;  ///< elements that do not count as interface

    /// In [desde, hasta), and not `lastNumber` again unless there is no other. The result is stored there too.
    static int randomNumber(int& lastNumber, int desde, int hasta);
    /// The bearing of `target`: 0 ahead of `origen`, 90 to its right, below 360.
    static float angulo(const Object& origen, const Object& target);
    /// `angle` shifted by whole turns to within half a turn of the target, ready to interpolate towards it.
    static float FixAngle(float angle, float targetAngle);
    static Vec3 FixAngles(Vec3 angles, Vec3 targets);

    // These interpolate by `t`, and then advance it by this frame's share of `speed`.
    static Vec3 MoveXZ(Vec3 from, Vec3 to, float speed, float& t, bool useY);
    /// A zero `AngleToRotate` holds all three angles still; any other turns all three.
    static Vec3 Rotar(Vec3 AngleToRotate, Vec3 from, Vec3 to, float speed, float& t);

    /// Where a ray meets something solid.
    static std::optional<Vec3> FixPosition(Vec3 objPos, Vec3 direccion, LayerMask layer, float maxDistance);

    template <class T>
    static List<T> JoinList(List<T> first, const List<T>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    /// Elements with one of those tags or names do not count; with neither list, those in `AvoidName`.
    bool IsOverUI(Vec2 pos, const List<std::string>& byTag = {}, const List<std::string>& byName = {}) const;
    /// The topmost element at `pos` with that tag.
    Ref<Object> CheckUI(Vec2 pos, const std::string& tag) const;

    /// Makes a noise that the enemy can hear.
    void ListenEnemy(const Ref<Object>& pos);
};

}  // namespace game
