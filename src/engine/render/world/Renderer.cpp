/*
 * Keeps each renderer on the shared roster from OnEnable to OnDisable, and describes the JSON
 * fields that its subclasses inherit.
 */
#include "engine/render/world/Renderer.h"

#include "engine/render/Roster.h"
#include "engine/scene/ComponentType.h"

namespace engine {

void Renderer::Describe(ComponentType<Renderer>& type) {
    type.Field("tint", &Renderer::m_tint);
    type.Field("order", &Renderer::m_order);
}

void Renderer::OnEnable() {
    Roster<Renderer>().Add(this);
}

void Renderer::OnDisable() {
    Roster<Renderer>().Remove(this);
}

}  // namespace engine
