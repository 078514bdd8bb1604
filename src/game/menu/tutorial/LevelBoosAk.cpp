/*
 * Compares the unit's health late in each frame with two separate thresholds: the one given to
 * setBlood, which sends a guide code, and one near a tenth, which starts the escape by writing to
 * the behaviour tree. A dead or unloaded unit triggers neither.
 */
#include "game/menu/tutorial/LevelBoosAk.h"

#include "engine/base/Time.h"
#include "engine/behaviour/BehaviourTree.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/ai/SharedTypes.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

void LevelBoosAk::setBlood(int percent, int startCode) {
    blood1 = percent;
    blood1_guide = startCode;
}

void LevelBoosAk::OnCreate() {
    m_model = GetNode()->Require<EnemyModel>();
    m_special = SaveManager::Instance().IsGuidSpecial(GameDefine::GUID_BOSS_1_1_1);
}

void LevelBoosAk::OnLateFrame() {
    if (!m_model->Loaded() || m_model->Enemy_CurrentHp() <= 0) return;
    // With 30 percent of 2000 HP, the event goes out on each frame below 600. The default of 0
    // never sends it, as the HP here is above zero.
    if (m_model->Enemy_CurrentHp() < blood1 * 0.01 * m_model->enemy_HP) {
        engine::EventBus::Send(EventName::GUIDE_START, blood1_guide);
    }
    if (IsTimeToFlee()) BeginEscape();
}

bool LevelBoosAk::IsTimeToFlee() const {
    constexpr float kJustUnderATenth = 0.099999994f;
    // A running guide only delays the escape, since the test is made again on the next frame.
    return !m_special && !m_inspecial && GlobalData::levelNum() == 1 && m_model->enemy_type == EnemyModel::KINGSHIELD &&
           m_model->Enemy_CurrentHp() < m_model->enemy_HP * kJustUnderATenth && !GuideManager::Instance().isGuide();
}

void LevelBoosAk::BeginEscape() {
    const std::string partingBlow = "1304";
    // Makes IsTimeToFlee false from now on, so the skill and the event are set off once.
    m_inspecial = true;
    m_model->SetState(EnemyModel::E_ENEMY_STATE::Invincible);

    engine::BehaviourTree& tree = *m_model->m_behaviorTree;
    tree.Get<SharedFloatDic>("m_skillCdTime")[partingBlow] = engine::Time::Now();
    tree.Set("m_curSkillId", partingBlow);
    tree.Set(GameDefine::GUIDSPECIAL, 1);
    engine::EventBus::Send(EventName::PLAYER_DOWN_ACTION);
}

}  // namespace game
