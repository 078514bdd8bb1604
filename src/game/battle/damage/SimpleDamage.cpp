/*
 * Wears a prop down hit by hit and, at zero health, swaps its intact look for splinters until
 * `NEWLEVEL` restores it. The item row named by `m_itemId` supplies the starting health and goes
 * along with the explosion event. Breaking switches off only the renderers and the collider, not
 * the node itself.
 */
#include "game/battle/damage/SimpleDamage.h"

#include "engine/base/Random.h"
#include "engine/render/world/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMostBonus = 4;

}  // namespace

void SimpleDamage::Describe(ComponentType<SimpleDamage>& type) {
    type.Field("m_itemId", &SimpleDamage::m_itemId);
}

void SimpleDamage::OnCreate() {
    for (Renderer* renderer : GetNode()->GetAllInChildren<Renderer>()) m_renders.push_back(renderer);
    Listen(EventName::NEWLEVEL, &SimpleDamage::ResetBlidage);
    ListenOn(GetNode(), EventName::DAMAGE, &SimpleDamage::Damage);

    m_itemData = std::make_shared<ItemUseData>();
    m_itemData->LoadDataById(m_itemId);
    m_MaxHealth = m_CurrentHealth = m_itemData->Item_HP;
    // The prop is its own root, so a lookup by its collider leads back to this node.
    ColliderCache::Instance().Add(GetNode(), GetNode());
}

void SimpleDamage::Damage(const std::shared_ptr<DamageInfo>& damage) {
    // Drums do not set each other off, and a broken prop takes no more hits, so `Die` runs once
    // until the next reset.
    if (damage->m_type == DamageType::OilExplosion || isDie()) return;
    BattleUtil::AttackStu stats;
    GetDamage(damage, stats);
    // Subtracting an amount below 0 would heal the prop.
    if (damage->m_damageF > 0) m_CurrentHealth = std::max(m_CurrentHealth - damage->m_damageF, 0.f);
    if (isDie()) Die();
}

void SimpleDamage::GetDamage(const std::shared_ptr<DamageInfo>& damage, BattleUtil::AttackStu& attackStu) const {
    BattleUtil::Instance().GetAttackStu(damage, attackStu);
    // The bonus of 0 to 4 applies to each kind of attack, with a defence of 0: 10 and a roll of 3
    // give 13.
    damage->m_damageF = attackStu.Against(0) + static_cast<float>(Random::Range(0, kMostBonus + 1));
}

void SimpleDamage::Die() {
    if (!IsRunning()) return;
    if (GetNode()->Layer() == Layers::Crate) {
        GameStatistics::addCrateCount(1);
        EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, DamageType::OilExplosion, m_itemData);
    }
    Disappear();
}

void SimpleDamage::ResetBlidage() {
    m_CurrentHealth = m_MaxHealth;
    GetNode()->SetActive(true);
    SetPresent(true);
}

void SimpleDamage::SetPresent(bool present) {
    for (const Handle<Renderer>& renderer : m_renders) renderer->SetEnabled(present);
    GetNode()->Require<Collider>()->SetEnabled(present);
    if (Node* splinters = GetNode()->Find("splinters")) splinters->SetActive(!present);
}

}  // namespace game
