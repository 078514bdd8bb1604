#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

/// A collider as Bullet sees it.
struct PlacedShape {
    std::shared_ptr<btCollisionShape> shape;  ///< Null until needed; shared with the free body that it gives form to.
    btCollisionObject object;
    Aabb bounds;
    Vec3 scale{0};
    std::uint32_t poseVersion = 0;
    bool movedSinceStep = false;
};

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine
