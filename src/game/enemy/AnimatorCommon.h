#pragma once

#include <map>
#include <memory>

namespace engine {
struct AnimatorController;
}

namespace game {

/// The animator controller of each enemy type.
class AnimatorCommon {
public:
    static AnimatorCommon& Instance();

    /// Loads them all, so that no battle waits for one.
    void Init();
    /// An unknown type gets the soldiers' controller.
    std::shared_ptr<const engine::AnimatorController> GetAnimator(int type);
    void Clear() { m_animtorDict.clear(); }

private:
    std::map<int, std::shared_ptr<const engine::AnimatorController>> m_animtorDict;
};

}  // namespace game
