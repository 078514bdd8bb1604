#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The board beside the map: the chosen level's name, objectives and rewards. It keeps no state.
class InfoBoardManager : public engine::Component {
public:
    void RefreshInfo(int levelNum);

    /// Lists the unlock conditions that are not met, on a panel that covers the way to the battle.
    void JudgeConditionFinish(int levelNum);
    void RefreshTitleInfo(int levelNum);
    void RefreshTargetInfo(int levelNum);
    void RefreshAwardInfo(int levelNum);
    void HideConditionLock();
    void ShowConditionLock();
};

/// A button beside a second info board, "nextLevelBoard": chooses and shows the level that the current one unlocks.
class NextLevelManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<NextLevelManager>& type);

    /// Does nothing on the last level.
    void RefreshNextLeve();
};

}  // namespace game
