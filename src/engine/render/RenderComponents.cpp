#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/TrailRenderer.h"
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
