#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// The places that the role may stand at in the current level, from left to right.
class CoversManager : public engine::Component {
public:
    struct CoverPointEntry {
        int index = 0;
        engine::Vec3 targetPosition{0};                ///< Where the role stands.
        engine::Handle<engine::Node> targetTransform;  ///< The cover; its forward points at the role.
        bool ShouldStop = true;
    };

    static void Describe(engine::ComponentType<CoversManager>& type);
    /// The one created last; null outside a battle.
    static CoversManager* Instance() { return m_instance; }

    /// Shows the covers that the level's row lists, hides the others and rebuilds the list. A level that names no
    /// usable cover is logged, and played from where the role stands.
    void AddSceneCovers();
    void AddSceneCover(int index, engine::Node* cover);
    /// Keeps the list in order of `index`; a second entry of one index is dropped.
    void AddByTag(const CoverPointEntry& entry);

    int GetPosListCount() const { return static_cast<int>(m_endPosList.size()); }
    const CoverPointEntry& getItemByIndex(int position) const { return m_endPosList.at(position); }
    const CoverPointEntry& getCurItem() const { return getItemByIndex(curIndex); }
    /// Steps once from `index`, turning back at either end, and leaves the outcome in `curIndex` and `RunDir`.
    const CoverPointEntry& getNextItem(int dir, int index);

    int RunDir() const { return runDir; }
    void SetRunDir(int dir);

    int curIndex = 0;

private:
    void OnCreate() override;
    void IndexBarriers();

    static inline engine::Handle<CoversManager> m_instance;

    int m_RoleID = 0;
    std::map<std::string, engine::Handle<engine::Node>> m_barriers;  ///< By tag.
    std::vector<CoverPointEntry> m_endPosList;
    int runDir = 1;
};

}  // namespace game
