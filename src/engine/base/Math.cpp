/*
 * Implements the blends, angles and rotations on top of glm, in degrees at the interface and
 * radians inside. Most directions pass through Normalized, whose exact zero for a too short vector
 * is what AngleAxis, LookRotation and FromToRotation test before they fall back to no rotation.
 */
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

// Returns the ends themselves, because from + (to - from) can miss `to` by rounding.
template <class Vector>
Vector Blend(const Vector& from, const Vector& to, float t) {
    return t <= 0 ? from : t >= 1 ? to : from + (to - from) * t;
}

/// Rounding leaves angles a hair off whole degrees, and a hair below 0 would read back as 360.
float TidyAngle(double radians) {
    return WrapAngle(static_cast<float>(std::round(radians * (180 / M_PI) * 1e4) / 1e4));
}

}  // namespace

Vec2 Lerp(const Vec2& from, const Vec2& to, float t) {
    return Blend(from, to, t);
}

Vec3 Lerp(const Vec3& from, const Vec3& to, float t) {
    return Blend(from, to, t);
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return t <= 0 ? from : t >= 1 ? to : glm::normalize(glm::slerp(from, to, t));
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
    const float distance = Distance(from, to);
    // The test for 0 matters when `step` is negative, where the division would otherwise be by
    // zero.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float degrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a step of 30, this blends a third of the way.
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle plus 360 can round to 360 itself, which must read as 0.
    return wrapped >= 360 ? 0 : wrapped;
}

float Length(const Vec3& vector) {
    return glm::length(vector);
}

float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}

Vec3 Normalized(const Vec3& vector) {
    const float length = Length(vector);
    return length > kTinyLength ? vector / length : kZero;
}

bool Near(const Vec3& a, const Vec3& b) {
    // The tolerance is fixed up to a length of 10 and then grows with `a`, as float spacing does.
    return Distance(a, b) < kTinyLength * std::max(1.f, Length(a) / 10);
}

float Angle(const Vec3& a, const Vec3& b) {
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where acos does not.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped to measure
    // the shorter turn.
    return 2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // Looking almost straight up or down, `forward` no longer shows the yaw, so it is read from
    // `right` and roll is set to 0.
    if (level < 1e-4) return {forward.y < 0 ? 90 : 270, TidyAngle(std::atan2(-right.z, right.x)), 0};
    return {TidyAngle(std::atan2(-forward.y, level)), TidyAngle(std::atan2(forward.x, forward.z)),
            TidyAngle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so it cannot fix the roll.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    return a == kZero || b == kZero ? kNoRotation : Quat(a, b);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies scale before rotation; the position comes last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
