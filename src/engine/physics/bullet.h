#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/math/math.h"

// Bullet's arithmetic has no handedness, so values cross this boundary as they are.
namespace engine {

inline btVector3 to_bullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform to_bullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), to_bullet(position));
}

inline Vec3 from_bullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

inline Quat from_bullet(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

}  // namespace engine
