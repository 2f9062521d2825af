#pragma once

#include "game/core/common.h"

namespace game {

/// A place in front of something wide, which slides along its parent's x to where the player is.
class SlidingPoint {
public:
    SlidingPoint() = default;
    explicit SlidingPoint(Object& point) : point_(point), rest_(point.local_position()) {}

    Ref<Object> nearest_to(const Object& player, float half_width) const;

private:
    Ref<Object> point_;
    Vec3 rest_{0};
};

/// The colliders that stand aside while a scripted move passes through them.
struct Passable {
    List<Ref<Collider>> col;
    List<Ref<Collider>> meshCol;

    void set_solid(bool solid) const;
};

/// Something low that the controller vaults over, along its z. It needs the tag "obstaculo" and the layer Vault.
class obstaculo : public Behaviour, public Passable {
public:
    Ref<Object> startPos;     ///< where a vault from the front begins
    Ref<Object> endPos;       ///< and one from behind
    float fuerza = 1;         ///< multiplies the root motion
    float widthLimitPos = 0;  ///< how far the points follow the player sideways

    Ref<Object> GetPos(const Object& target) const;
    void OffColider();
    void OnColider() { set_solid(true); }

private:
    void first_frame() override;

    SlidingPoint front_;
    SlidingPoint back_;
};

}  // namespace game
