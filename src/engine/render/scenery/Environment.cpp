/*
 * Supplies the light that scenery is drawn and baked with. Environments and lamps join a roster
 * while enabled and leave it when disabled; `Current` reads the last environment there, and
 * `LightAt` works out one lamp's share at a point.
 */
#include "engine/render/scenery/Environment.h"

#include "engine/render/Roster.h"
#include "engine/render/images/Colors.h"
#include "engine/scene/ComponentType.h"

namespace engine {

Vec3 Atmosphere::ToSun() const {
    return Euler(-sunHeight, sunBearing, 0) * kForward;
}

void Environment::Describe(ComponentType<Environment>& type) {
    // The values lie inside `m_atmosphere`, not in the component itself, so each reader keeps a
    // pointer to the member and applies it to the component being read.
    const auto field = [&type](const char* name, auto member) {
        type.Field(name, [member](Environment& self, const Value& json, const FieldContext& context) {
            ReadField(json, self.m_atmosphere.*member, context);
        });
    };
    field("sunHeight", &Atmosphere::sunHeight);
    field("sunBearing", &Atmosphere::sunBearing);
    field("sunColor", &Atmosphere::sunColor);
    field("sunStrength", &Atmosphere::sunStrength);
    field("skyLight", &Atmosphere::skyLight);
    field("groundLight", &Atmosphere::groundLight);
    field("exposure", &Atmosphere::exposure);
    field("rim", &Atmosphere::rim);
    field("grain", &Atmosphere::grain);
    field("zenith", &Atmosphere::zenith);
    field("horizon", &Atmosphere::horizon);
    field("sunGlow", &Atmosphere::sunGlow);
    field("clouds", &Atmosphere::clouds);
    field("cloudColor", &Atmosphere::cloudColor);
    field("stars", &Atmosphere::stars);
    field("fogColor", &Atmosphere::fogColor);
    field("fogStart", &Atmosphere::fogStart);
    field("fogEnd", &Atmosphere::fogEnd);
    field("fogMost", &Atmosphere::fogMost);
    field("shadowCenter", &Atmosphere::shadowCenter);
    field("shadowSize", &Atmosphere::shadowSize);
}

// The result may refer into a component, so it must not be kept beyond the life of that component.
const Atmosphere& Environment::Current() {
    static const Atmosphere defaults;
    const std::vector<Environment*>& running = Roster<Environment>().Items();
    return running.empty() ? defaults : running.back()->m_atmosphere;
}

void Environment::OnEnable() {
    Roster<Environment>().Add(this);
}

void Environment::OnDisable() {
    Roster<Environment>().Remove(this);
}

void PointLight::Describe(ComponentType<PointLight>& type) {
    type.Field("color", &PointLight::m_color);
    type.Field("strength", &PointLight::m_strength);
    type.Field("range", &PointLight::m_range);
}

Vec3 PointLight::LightAt(const Vec3& point, const Vec3& normal) const {
    const Vec3 toLamp = GetNode()->Position() - point;
    // Falls with the square of the distance: at 6 from a lamp of range 12 it is 1 - 36 / 144 =
    // 0.75. From the range outwards there is no light.
    const float reach = 1 - glm::dot(toLamp, toLamp) / (m_range * m_range);
    if (reach <= 0) return kZero;
    // A little light wraps round to faces that look away, standing in for what bounces off the ground.
    const float facing = normal == kZero ? 0.6f : Clamp01(glm::dot(Normalized(toLamp), normal) * 0.75f + 0.25f);
    // Squaring `reach` lets the light run out softly at the range, so 0.75 counts as about 0.56. A
    // face turned to the lamp takes all of it, one edge-on a quarter, and one more than about 109
    // degrees away none.
    return LinearLight(m_color) * (m_strength * reach * reach * facing);
}

void PointLight::OnEnable() {
    Roster<PointLight>().Add(this);
}

void PointLight::OnDisable() {
    Roster<PointLight>().Remove(this);
}

}  // namespace engine
