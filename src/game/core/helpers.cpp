/*
 * Provides the random draws, angle arithmetic, interpolation, ray casts and interface tests that
 * other components share. The static functions keep no state: the last number drawn and the
 * progress `t` live with the caller and are passed by reference. The interface tests filter what
 * the ui reports under a point, and a noise goes out as a hub event.
 */
#include "game/core/helpers.h"

#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui.h"
#include "game/core/event_hub.h"
#include "game/core/layers.h"

namespace game {

DESCRIBE(Metodos, FIELDS(AvoidName), CALLS(ListenEnemy));

int Metodos::randomNumber(int& lastNumber, int desde, int hasta) {
    // With a single value to choose from, the loop below would never end if that value was also
    // the last number.
    if (hasta < 2 || hasta - desde < 2) return lastNumber = desde;
    int drawn = lastNumber;
    while (drawn == lastNumber) drawn = random_int(desde, hasta);
    return lastNumber = drawn;
}

float Metodos::angulo(const Object& origen, const Object& target) {
    return wrap_angle(yaw_of(normalized(origen.direction_to_local(target.position() - origen.position()))));
}

float Metodos::FixAngle(float angle, float targetAngle) {
    const float gap = angle - targetAngle;
    if (std::abs(gap) <= 180) return angle;
    // For example, 350 aiming for 10 has a gap of 340, so one whole turn comes off: -10, only 20
    // away.
    return angle - std::copysign(360 * std::ceil((std::abs(gap) - 180) / 360), gap);
}

Vec3 Metodos::FixAngles(Vec3 angles, Vec3 targets) {
    return {FixAngle(angles.x, targets.x), FixAngle(angles.y, targets.y), FixAngle(angles.z, targets.z)};
}

Vec3 Metodos::MoveXZ(Vec3 from, Vec3 to, float speed, float& t, bool useY) {
    const Vec3 point = lerp(from, {to.x, useY ? to.y : from.y, to.z}, t);
    t += delta_time() * speed;
    return point;
}

Vec3 Metodos::Rotar(Vec3 AngleToRotate, Vec3 from, Vec3 to, float speed, float& t) {
    // `t` advances even while the angles are held still.
    return MoveXZ(from, AngleToRotate == Vec3(0) ? from : to, speed, t, true);
}

std::optional<Vec3> Metodos::FixPosition(Vec3 objPos, Vec3 direccion, LayerMask layer, float maxDistance) {
    const auto hit = cast_ray(objPos, direccion, maxDistance, layer, Triggers::Ignore);
    return hit ? std::optional(hit->point) : std::nullopt;
}

bool Metodos::IsOverUI(Vec2 pos, const List<std::string>& byTag, const List<std::string>& byName) const {
    // Passing either list drops `AvoidName`, even when only tags are given.
    const List<std::string>& avoided = byTag.empty() && byName.empty() ? AvoidName : byName;
    return std::ranges::any_of(ui().hits(pos), [&](const Ref<Object>& hit) {
        return hit->layer == layer::ui && !byTag.contains(hit->tag) && !avoided.contains(hit->name);
    });
}

Ref<Object> Metodos::CheckUI(Vec2 pos, const std::string& tag) const {
    for (const Ref<Object>& hit : ui().hits(pos)) {
        if (hit->layer == layer::ui && hit->tag == tag) return hit;
    }
    return nullptr;
}

void Metodos::ListenEnemy(const Ref<Object>& pos) {
    eventos->soundPos.raise(pos);
}

}  // namespace game
