/*
 * Rescales its node late in each frame from the camera's view at the node's depth, so that one
 * canvas unit covers a constant part of the screen.
 */
#include "game/hud/SteadySize.h"

#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace game {

using namespace engine;

namespace {

// The last camera in the stack that sees the layer wins; null if none does.
const Camera* TopCameraSeeing(int layer) {
    const Camera* top = nullptr;
    for (const Camera* camera : Camera::Stack()) {
        if (camera->Sees(layer)) top = camera;
    }
    return top;
}

}  // namespace

void SteadySize::OnLateFrame() {
    Node& node = *GetNode();
    const Camera* camera = TopCameraSeeing(node.Layer());
    if (!camera) return;
    const Node& eye = *camera->GetNode();
    const float depth = std::abs(glm::dot(node.Position() - eye.Position(), eye.Forward()));
    const float screenUnits = Screen::Size().y / Canvas::PixelsPerUnit();
    // If 5.4 metres of view height span 540 units, a unit is 0.01 metres.
    const float metresPerUnit = 2 * camera->HalfViewSize(depth).y / screenUnits;
    // The parent's scale is divided out, and the floor prevents a division by zero.
    const Vec3 parentScale = node.Parent() ? glm::max(node.Parent()->WorldScale(), 1e-6f) : kOne;
    node.SetLocalScale(metresPerUnit / parentScale);
}

}  // namespace game
