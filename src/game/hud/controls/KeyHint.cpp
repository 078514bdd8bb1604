#include "game/hud/controls/KeyHint.h"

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
    // The key of a dimmed control is still worth reading.
    m_group->SetOpacity(std::sqrt(m_control->Opacity()));
}

}  // namespace game
