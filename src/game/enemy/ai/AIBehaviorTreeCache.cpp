/*
 * Loads a type's tree when it is first asked for and keeps the pointer in a map, which Init fills
 * ahead for every row of the unit table.
 */
#include "game/enemy/ai/AIBehaviorTreeCache.h"

#include "engine/behaviour/BehaviourTree.h"
#include "game/enemy/UnitAssets.h"

namespace game {

AIBehaviorTreeCache& AIBehaviorTreeCache::Instance() {
    static AIBehaviorTreeCache instance;
    return instance;
}

void AIBehaviorTreeCache::Init() {
    Clear();
    for (const UnitAssets& assets : kUnitAssets) Get(assets.type);
}

const engine::TreeAsset* AIBehaviorTreeCache::Get(int type) {
    const UnitAssets* assets = FindUnitAssets(type);
    if (!assets) return nullptr;
    const engine::TreeAsset*& tree = m_dicTree[type];
    // The reference is to the map's own slot, new ones starting as null, so this assignment fills
    // the cache.
    if (!tree) tree = engine::TreeAsset::Load(assets->tree);
    return tree;
}

}  // namespace game
