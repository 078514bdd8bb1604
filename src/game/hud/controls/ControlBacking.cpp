/*
 * Follows the named sibling's opacity as a plain yes or no: anything above 0 shows the disc in
 * full, so a dimmed control keeps its whole backing.
 */
#include "game/hud/controls/ControlBacking.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace game {

using namespace engine;

void ControlBacking::Describe(ComponentType<ControlBacking>& type) {
    type.Field("control", &ControlBacking::m_control);
}

void ControlBacking::OnFirstFrame() {
    m_picture = GetNode()->Parent()->Require<Graphic>(m_control);
    m_own = GetNode()->Require<Graphic>();
}

void ControlBacking::OnLateFrame() {
    m_own->SetOpacity(m_picture->Opacity() > 0 ? 1 : 0);
}

}  // namespace game
