#include "engine/render/world/QuadRenderer.h"

#include "engine/render/images/Colors.h"
#include "engine/render/world/Quad.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

/// The quad is drawn this share of the way nearer the eye, so that it wins over the surface that it lies on.
constexpr float kLift = 0.004f;

}  // namespace

void QuadRenderer::Describe(ComponentType<QuadRenderer>& type) {
    type.Inherit<Renderer>();
    type.Field("sprite", &QuadRenderer::m_sprite);
    type.Field("size", &QuadRenderer::m_size);
    type.Field("additive", &QuadRenderer::m_additive);
    type.Choice("facing", &QuadRenderer::m_facing,
                {{"forward", Facing::Forward}, {"up", Facing::Up}, {"camera", Facing::Camera}});
}

void QuadRenderer::AddQuads(const View& view, std::vector<Quad>& quads) {
    const Mat4& pose = GetNode()->WorldMatrix();
    Vec3 right = pose[0];
    Vec3 up = pose[m_facing == Facing::Up ? 2 : 1];
    if (m_facing == Facing::Camera) {
        right = view.right * Length(right);
        up = view.up * Length(up);
    }
    Quad& quad = quads.emplace_back(MakeQuad(m_sprite.get(), pose[3], right * (m_size.x / 2), up * (m_size.y / 2),
                                             BlendColor(Channels(Tint()), m_additive)));
    quad.SlideToEye(view, kLift);
}

}  // namespace engine
