#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace game {

/// Keeps the newest few bullet marks and impact effects in the world, and hands older ones back to the pool.
class DecalManager {
public:
    static DecalManager& Instance();

    void Add(engine::Node* decal) { Keep(m_Decals, decal, m_MaxDecals); }
    void AddEffect(engine::Node* eff) { Keep(m_DecalsEffect, eff, m_MaxDecalsEff); }
    /// Forgets them all, and returns none to the pool.
    void Clear();
    /// Hides the impact effects that are playing.
    void HideEffects();

private:
    using List = std::vector<engine::Handle<engine::Node>>;

    static constexpr std::size_t m_MaxDecals = 5;
    static constexpr std::size_t m_MaxDecalsEff = 5;

    static void Keep(List& list, engine::Node* node, std::size_t limit);

    List m_Decals;  ///< Oldest first.
    List m_DecalsEffect;
};

}  // namespace game
