/*
 * Shows effects on the role in answer to events. The holders make their effect hidden on the first
 * frame, when they ask for the role's data, and later just switch it on. The components on the
 * effects themselves turn them upright and hide them again after a time.
 */
#include "game/battle/effects/EffectOnRole.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/HitPoint.h"
#include "game/core/EventName.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFlickerInterval = 0.0001f;  ///< Shorter than a frame, even in the kill camera's slow motion.

/// A hidden child of `holder` that stands where `anchor` does.
Node* CreateHidden(const Template* source, Node& holder, const Node& anchor) {
    Node* effect = InstantiateInactive(source, &holder);
    // The anchor's world position is turned into the holder's space, because the effect is the
    // holder's child.
    if (effect) effect->SetLocalPose(holder.ToLocalPoint(anchor.Position()), kNoRotation);
    return effect;
}

// The turn adds to the present rotation, so it must run once for each object: a second call would
// tip the effect over by another 90 degrees.
void StandUpright(Node& effect) {
    effect.Rotate(Euler(-90, 0, 0));
}

}  // namespace

void EffectOnRole::Describe(ComponentType<EffectOnRole>& type) {
    type.Field("m_EffectTemplate", &EffectOnRole::m_EffectTemplate);
    type.Choice("m_curEffctType", &EffectOnRole::m_curEffctType,
                {{"E_Cure", E_EffectType::E_Cure},
                 {"E_Resurgence", E_EffectType::E_Resurgence},
                 {"E_God", E_EffectType::E_God},
                 {"E_Vectory", E_EffectType::E_Vectory},
                 {"E_BulletLine", E_EffectType::E_BulletLine}});
}

void EffectOnRole::OnCreate() {
    Listen(EventName::ROLEEFFECT, &EffectOnRole::EventResurgence);
    Listen(EventName::ROLEEFFECTCLOSE, &EffectOnRole::EventEffectClose);
}

void EffectOnRole::OnFirstFrame() {
    const Handle<PlayerData> role = EventBus::Ask(EventName::GETPLAYERDATA);
    m_effect = CreateHidden(m_EffectTemplate, *GetNode(), *role->GetNode());
    // The streaks do not stand at the role but one unit ahead of the holder.
    if (m_curEffctType != E_EffectType::E_BulletLine) return;
    m_orgPosition = kForward;
    m_effect->SetLocalPosition(m_orgPosition);
}

void EffectOnRole::EventResurgence(E_EffectType kind) {
    if (kind != m_curEffctType) return;
    m_effect->SetActive(true);
    if (kind != E_EffectType::E_BulletLine) return;
    m_effect->SetLocalPosition(m_orgPosition);
    // AlphUpdate flips the node between shown and hidden at each call, starting from the shown
    // state set above.
    Scheduler::Every(this, "AlphUpdate", 0, kFlickerInterval, [this] { AlphUpdate(); });
}

void EffectOnRole::EventEffectClose(E_EffectType kind) {
    // The flicker is cancelled before the node is hidden, or its next flip would show the streaks
    // again.
    if (kind == E_EffectType::E_BulletLine) Scheduler::Cancel("AlphUpdate");
    // Closing E_Cure hides the effect of an E_Cure holder alone, while closing E_BulletLine hides
    // the effect of whichever kind this holder has.
    if (kind == E_EffectType::E_BulletLine || kind == m_curEffctType) m_effect->SetActive(false);
}

void CurePolice::Describe(ComponentType<CurePolice>& type) {
    type.Field("m_cureTemplate", &CurePolice::m_cureTemplate);
}

void CurePolice::OnFirstFrame() {
    const Handle<PlayerData> role = EventBus::Ask(EventName::GETPLAYERDATA);
    const HitPoint* head = role->HitPoint();
    // The effect stands at the hit point when the role has one, and otherwise at the role's own
    // node.
    m_cureObj = CreateHidden(m_cureTemplate, *GetNode(), head ? *head->GetNode() : *role->GetNode());
    // Listens only once the effect is made, because AddHp goes straight to m_cureObj.
    Listen(EventName::SKILLADDHP, &CurePolice::AddHp);
}

void CureCtrl::OnEnable() {
    // Each showing starts the count afresh.
    m_cureTime = Time::Now();
}

void CureCtrl::OnFirstFrame() {
    // Done on the first frame and not in OnEnable, which runs at every showing and would add the
    // turn each time.
    StandUpright(*GetNode());
}

void CureCtrl::OnFrame() {
    if (Time::Now() - m_cureTime > m_cureTimeCount) GetNode()->SetActive(false);
}

void RebornEffect::OnCreate() {
    StandUpright(*GetNode());
}

void RebornEffect::OnEnable() {
    Scheduler::After(this, "HideRebornEffect", m_effecttime, [this] { GetNode()->SetActive(false); });
}

}  // namespace game
