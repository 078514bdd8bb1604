/*
 * Builds a throw from two movements that run side by side: the node goes straight to the target
 * while its core rises and sinks back. Both last lobTime, so the core is at rest again as the node
 * arrives, and the end of the core's sequence calls `land`.
 */
#include "game/enemy/weapons/Lobbed.h"

#include "engine/scene/Node.h"
#include "engine/services/Tweens.h"

namespace game {

using engine::Ease;
using engine::Tweens;

void Lobbed::OnCreate() {
    m_core = GetNode()->Child(0);
    m_coreRest = m_core->LocalPosition();
}

void Lobbed::OnDisable() {
    m_core->SetLocalPosition(m_coreRest);
}

void Lobbed::Lob(const engine::Vec3& target, std::function<void()> land) {
    // World up is turned into the node's own frame, so that a tilted node still lobs its core
    // straight up.
    const engine::Vec3 rise = GetNode()->ToLocalPoint(GetNode()->Position() + engine::kUp * lobHeight);
    Tweens::Move(*GetNode(), target, lobTime).Eased(Ease::Linear);
    Tweens::Sequence(*m_core)
        .Then(Tweens::MoveLocal(*m_core, m_coreRest + rise, lobTime / 2).Eased(Ease::OutQuad))
        .Then(Tweens::MoveLocal(*m_core, m_coreRest, lobTime / 2).Eased(Ease::InCubic))
        .OnComplete(std::move(land));
}

}  // namespace game
