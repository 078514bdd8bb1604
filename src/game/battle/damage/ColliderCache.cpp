/*
 * Maps a collider's node ID to the node that owns it, and separately to the one that takes its
 * damage. Add fills both maps, the hit tests look roots up in the second, and Clear drops what
 * ends with the battle.
 */
#include "game/battle/damage/ColliderCache.h"

#include "game/battle/damage/DamageHandler.h"
#include "game/battle/damage/SimpleDamage.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/covers/BlindageDamage.h"

namespace game {

using namespace engine;

ColliderCache& ColliderCache::Instance() {
    static ColliderCache instance;
    return instance;
}

void ColliderCache::Add(Node* collider, Node* root) {
    if (!m_colliders.try_emplace(collider->Id(), root).second) return;
    // Decided once, at the first Add, so the root needs its damage component by then; later calls
    // for the same collider change nothing.
    if (root->Get<DamageHandler>() || root->Get<SimpleDamage>() || root->Get<BlindageDamage>()) {
        m_damages.emplace(collider->Id(), root);
    }
}

Node* ColliderCache::GetRoot(Node* collider) const {
    const auto entry = m_colliders.find(collider->Id());
    return entry != m_colliders.end() ? entry->second.Get() : collider;
}

Node* ColliderCache::GetRootDamages(const Node* collider) const {
    const auto entry = m_damages.find(collider->Id());
    return entry != m_damages.end() ? entry->second.Get() : nullptr;
}

void ColliderCache::Clear() {
    const auto endsWithBattle = [](const Roots::value_type& entry) {
        // Living enemy roots stay registered; roots that are gone or have no EnemyModel are
        // dropped.
        return !entry.second || !entry.second->Get<EnemyModel>();
    };
    std::erase_if(m_colliders, endsWithBattle);
    std::erase_if(m_damages, endsWithBattle);
}

}  // namespace game
