/*
 * Registers the render components as scene component types, pairing each class with a string equal
 * to its present name. The string is written out separately, so renaming a class does not rename
 * what it is registered as.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/scenery/Environment.h"
#include "engine/render/world/LineRenderer.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/render/world/QuadRenderer.h"
#include "engine/render/world/TrailRenderer.h"
#include "engine/scene/ComponentType.h"

namespace engine {

void RegisterRenderComponents() {
    Register<Camera>("Camera");
    Register<Environment>("Environment");
    Register<LineRenderer>("LineRenderer");
    Register<MeshRenderer>("MeshRenderer");
    Register<ParticleEmitter>("ParticleEmitter");
    Register<PointLight>("PointLight");
    Register<QuadRenderer>("QuadRenderer");
    Register<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
