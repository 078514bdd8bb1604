#include "game/hud/controls/KeyHint.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace game {

using namespace engine;

void KeyHint::OnCreate() {
    m_control = GetNode()->Parent()->Require<Graphic>();
    m_group = GetNode()->Require<CanvasGroup>();
    GetNode()->SetActive(Platform::Current() == Platform::Kind::DevelopmentDesktop);
}

void KeyHint::OnLateFrame() {
    // The key of a dimmed control is still worth reading, on sand too.
    constexpr float kDimmedKey = 0.8f;
    const float shown = m_control->Opacity();
    m_group->SetOpacity(shown <= 0 ? 0 : std::max(shown, kDimmedKey));
}

}  // namespace game
