#pragma once

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Every blend clamps `t` to 0..1 and reaches its ends exactly.
inline float Lerp(float from, float to, float t) {
    return t <= 0 ? from : t >= 1 ? to : from + (to - from) * t;
}
Vec2 Lerp(const Vec2& from, const Vec2& to, float t);
Vec3 Lerp(const Vec3& from, const Vec3& to, float t);
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Steps towards `to` by at most `step`, never past it.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);
Quat RotateTowards(const Quat& from, const Quat& to, float degrees);

/// The shortest signed turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// The same angle in 0..360.
float WrapAngle(float degrees);

float Length(const Vec3& vector);
float Distance(const Vec3& a, const Vec3& b);
/// Unit length, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
/// Equality within rounding error; `==` on vectors is exact.
bool Near(const Vec3& a, const Vec3& b);
/// Unsigned angle, 0..180.
float Angle(const Vec3& a, const Vec3& b);
float Angle(const Quat& a, const Quat& b);

/// Roll (z), then pitch (x), then yaw (y). Positive pitch looks down and positive yaw turns right.
Quat Euler(const Vec3& degrees);
Quat Euler(float pitch, float yaw, float roll);
/// The inverse of Euler(), each angle in 0..360. At pitch ±90 the whole turn is reported as yaw.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns +z to `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});
/// The shortest turn from one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
