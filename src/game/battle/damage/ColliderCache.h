#pragma once

#include <unordered_map>

#include "engine/scene/Node.h"

namespace game {

/// Which figure or prop a collider's node belongs to, so that no hierarchy is searched during a hit.
class ColliderCache {
public:
    static ColliderCache& Instance();

    /// A collider keeps its first root.
    void Add(engine::Node* collider, engine::Node* root);
    /// The collider itself when it has no root.
    engine::Node* GetRoot(engine::Node* collider) const;
    /// Null unless its root takes damage.
    engine::Node* GetRootDamages(const engine::Node* collider) const;
    /// Forgets all but the enemies, which outlive the battle in the pool.
    void Clear();

private:
    using Roots = std::unordered_map<engine::ObjectId, engine::Handle<engine::Node>>;

    Roots m_colliders;
    Roots m_damages;
};

}  // namespace game
