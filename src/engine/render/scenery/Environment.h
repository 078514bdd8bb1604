#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The light and air of a place. The defaults are a clear morning.
struct Atmosphere {
    float sunHeight = 42;    ///< Degrees above the horizon.
    float sunBearing = 230;  ///< Where the sun stands: 0 is along +z, 90 along +x.
    Color sunColor = Color::FromBytes(255, 238, 208);
    float sunStrength = 1;
    Color skyLight = Color::FromBytes(174, 194, 230);     ///< On faces that look up.
    Color groundLight = Color::FromBytes(168, 152, 138);  ///< On faces that look down.
    float exposure = 1;
    float rim = 0.5f;     ///< Light on the outline of figures and props.
    float grain = 0.12f;  ///< Mottling of the scenery's surfaces.

    Color zenith = Color::FromBytes(66, 132, 208);
    Color horizon = Color::FromBytes(188, 214, 234);
    float sunGlow = 1;    ///< The sun's disc and halo; 0 hides them.
    float clouds = 0.4f;  ///< Share of the sky that is covered.
    Color cloudColor = Color::FromBytes(255, 252, 246);
    float stars = 0;

    Color fogColor = Color::FromBytes(208, 220, 228);  ///< The sky fades to it at the horizon.
    float fogStart = 25;
    float fogEnd = 380;
    float fogMost = 1;

    Vec3 shadowCenter{0, 0, 25};  ///< Shadows fall on a square of ground round this point.
    float shadowSize = 90;

    Vec3 ToSun() const;
};

/// Gives the scene its atmosphere. Of several, the one shown last holds.
class Environment : public Component {
public:
    static void Describe(ComponentType<Environment>& type);

    /// The defaults when the scene has no environment.
    static const Atmosphere& Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere m_atmosphere;
};

/// A lamp that casts no shadows and does not move. It is baked into the scenery, and lights figures as a whole.
class PointLight : public Component {
public:
    static void Describe(ComponentType<PointLight>& type);

    float Range() const { return m_range; }
    /// The linear light that reaches a point, on a face turned to `normal`; a zero normal takes all sides alike.
    Vec3 LightAt(const Vec3& point, const Vec3& normal) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color m_color = Color::FromBytes(255, 214, 160);
    float m_strength = 1.5f;
    float m_range = 12;
};

}  // namespace engine
