/*
 * Looks up cover and path points under the spawner's Blindage node, searches node trees by name,
 * and readies a unit's agent. The entry "3" leads to the node "blindage_3", and a missing spawner
 * or an empty attack_pos gives null.
 */
#include "game/enemy/ai/Places.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Node.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"

namespace game {

std::string PlaceName(std::string_view number) {
    return "blindage_" + std::string(number);
}

engine::Node* FindPlace(std::string_view number) {
    EnemyBornManager* spawner = EnemyBornManager::Instance();
    const engine::Node* places = spawner ? spawner->Blindage() : nullptr;
    return places ? places->Find(PlaceName(number)) : nullptr;
}

engine::Node* FirstPlace(const EnemyModel& unit) {
    return unit.attack_pos.empty() ? nullptr : FindPlace(unit.attack_pos.front());
}

// Tests a child before its subtree, and that subtree before the next sibling. The root's own name
// is not tested.
engine::Node* FindHangPoint(const engine::Node& root, std::string_view name) {
    for (engine::Node* child : root.Children()) {
        if (child->Name() == name) return child;
        if (engine::Node* below = FindHangPoint(*child, name)) return below;
    }
    return nullptr;
}

void ReadyAgent(EnemyModel& unit) {
    unit.m_navMeshAgent->SetSpeed(unit.enemy_speed);
    unit.m_navMeshAgent->SetRadius(0.1f);
}

}  // namespace game
