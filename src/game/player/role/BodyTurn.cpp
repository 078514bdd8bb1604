/*
 * Eases the figure's world rotation toward its parent's in each late frame, from a facing stored
 * between frames.
 */
#include "game/player/role/BodyTurn.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"

namespace game {

using namespace engine;

void BodyTurn::Describe(ComponentType<BodyTurn>& type) {
    type.Field("m_rate", &BodyTurn::m_rate);
}

void BodyTurn::OnEnable() {
    m_facing = GetNode()->Parent()->Rotation();
}

void BodyTurn::OnLateFrame() {
    // At the default rate and 60 frames a second, this covers 18 / 60 = 0.3 of what remains.
    m_facing = Slerp(m_facing, GetNode()->Parent()->Rotation(), m_rate * Time::Delta());
    GetNode()->SetRotation(m_facing);
}

}  // namespace game
