/*
 * Builds one hidden child for each sheet entry and switches it by id. Derived components call Init
 * once with their own sheet, and from then on SetEff and GetEff work on the map it filled.
 */
#include "game/battle/effects/EffectOnEnemy.h"

#include "engine/scene/Template.h"
#include "game/battle/effects/EnemyEffectSheet.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyModel.h"

namespace game {

using namespace engine;

void EffectHolder::Init(const std::vector<EnemyEffectItem>& sheet) {
    for (const EnemyEffectItem& item : sheet) {
        Node* effect = Instantiate(item.Path, GetNode());
        // An entry whose template gives no node is left out, so its id later behaves like an
        // unknown one.
        if (!effect) continue;
        effect->SetName(item.Id);
        effect->SetLocalPose(kZero, kNoRotation);
        effect->SetActive(false);
        m_effect[item.Id] = effect;
    }
}

bool EffectHolder::SetEff(const std::string& id, bool shown) {
    Node* effect = GetEff(id);
    if (effect) effect->SetActive(shown);
    return effect != nullptr;
}

Node* EffectHolder::GetEff(const std::string& id) const {
    const auto entry = m_effect.find(id);
    // Null covers both an id that was never held and a node that is gone.
    return entry != m_effect.end() ? entry->second.Get() : nullptr;
}

void EffectOnEnemy::OnCreate() {
    ListenOn(GetNode(), EventName::ENEMY_EFFECT_INVICCIBLE, &EffectOnEnemy::SetInVicciBle);
    Init(EnemyEffectSheet::EnemyEffctSheet());
    for (const auto& [id, effect] : m_effect) effect->Add<InviccibleEffect>();
}

void EffectOnEnemy::SetInVicciBle(EnemyModel* enemy, int state) {
    enemy->SetState(static_cast<EnemyModel::E_ENEMY_STATE>(state));
    // Reads the state back from the enemy, so the effect follows what the model holds and not what
    // was asked for.
    SetEff("wudi", enemy->State() == EnemyModel::E_ENEMY_STATE::Invincible);
}

}  // namespace game
