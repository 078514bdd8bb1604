#pragma once

#include <map>

namespace engine {
struct TreeAsset;
}

namespace game {

/// The behaviour tree of each enemy type.
class AIBehaviorTreeCache {
public:
    static AIBehaviorTreeCache& Instance();

    /// Loads them all, so that no battle waits for one.
    void Init();
    /// Null for an unknown type.
    const engine::TreeAsset* Get(int type);
    void Clear() { m_dicTree.clear(); }

private:
    std::map<int, const engine::TreeAsset*> m_dicTree;
};

}  // namespace game
