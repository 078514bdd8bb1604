/*
 * Fills a level's board from the `level` table and MissionInfo: unmet unlock conditions, title and
 * briefing, three objectives, gold and experience. RefreshInfo runs the four parts for one level
 * number, and the condition part clears the lock panel before it writes. The next-level button
 * finds its own board through the node tree, fills it the same way, and then makes that level the
 * current one.
 */
#include "game/menu/map/InfoBoardManager.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "game/battle/rules/MissionInfo.h"
#include "game/data/Tables.h"
#include "game/menu/Widgets.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using namespace Widgets;

/// The columns `condition_N_type` of `level`.
enum Condition : int { EndOfList = -1, LevelCleared = 1, HeroLevel = 2, TotalStars = 3 };

// The columns read are condition_2 to condition_4.
constexpr int kFirstConditionColumn = 2;
constexpr int kConditionCount = 3;

/// Empty when the condition is met.
std::string WhatIsMissing(int type, int needed) {
    // `needed` is read by type: a level number, a hero level or a number of stars.
    SaveManager& save = SaveManager::Instance();
    if (type == LevelCleared && save.loadLevelStatusForLevel(needed) != LevelData::FinishLevel) {
        return fmt::format("Mission Completed {} Unlock", GlobalData::GetLevel(needed));
    }
    if (type == HeroLevel && PlayerDataManager::GetInstance().GetPlayerLevel() < needed) {
        return fmt::format("Role Level Reached {} LV", needed);
    }
    if (type == TotalStars && save.GetAllStarCount() < needed) {
        return fmt::format("Get the total number of stars to reach {}", needed);
    }
    // A type outside the three tested above also ends here, so it counts as met.
    return {};
}

void WriteCondition(const engine::Node* board, int line, std::string text) {
    Write(board, fmt::format("levelLockPanel/condition_{}", line), std::move(text));
}

}  // namespace

void InfoBoardManager::RefreshInfo(int levelNum) {
    JudgeConditionFinish(levelNum);
    RefreshTitleInfo(levelNum);
    RefreshTargetInfo(levelNum);
    RefreshAwardInfo(levelNum);
}

void InfoBoardManager::JudgeConditionFinish(int levelNum) {
    HideConditionLock();
    const CSVReader& levels = level::Instance();
    int line = 0;
    for (int column = kFirstConditionColumn; column < kFirstConditionColumn + kConditionCount; ++column) {
        const int type = levels.getIntById(levelNum, fmt::format("condition_{}_type", column));
        // The first -1 ends the list, so a condition in a later column is not read.
        if (type == EndOfList) return;

        const int needed = levels.getIntById(levelNum, fmt::format("condition_{}_param", column));
        const std::string missing = WhatIsMissing(type, needed);
        if (missing.empty()) continue;
        // Counts unmet conditions only, so the lines have no gaps: if column 2 is met and columns
        // 3 and 4 are not, those two fill condition_1 and condition_2 and begin with "1." and
        // "2.".
        ++line;
        ShowConditionLock();
        WriteCondition(GetNode(), line, fmt::format("{}.{}", line, missing));
    }
}

void InfoBoardManager::RefreshTitleInfo(int levelNum) {
    engine::EventBus::Send(EventName::CURCHAPTER, GlobalData::getLevelPageEx(levelNum));
    Write(GetNode(), "Image/info_text", level::Instance().getById(levelNum, "name"));
    Write(GetNode(), "unlockInfo/briefing/briefingText", level::Instance().getById(levelNum, "briefing"));
}

void InfoBoardManager::RefreshTargetInfo(int levelNum) {
    int objective = 0;
    for (const char* number : {"One", "Two", "Three"}) {
        // The word is used twice in the path, as in missionOne/missionTextOne, while the
        // objective's number runs along from 1 to 3.
        Write(GetNode(), fmt::format("unlockInfo/target/mission{0}/missionText{0}", number),
              MissionInfo::GetMissionInfo(levelNum, ++objective));
    }
}

void InfoBoardManager::RefreshAwardInfo(int levelNum) {
    const auto amount = [&](int award) { return engine::ToText(MissionInfo::GetMissonAward(levelNum, award)); };
    Write(GetNode(), "unlockInfo/award/coinBoard/coinNumber", amount(MissionInfo::Gold));
    Write(GetNode(), "unlockInfo/award/expBoard/expNumber", amount(MissionInfo::Experience));
}

void InfoBoardManager::HideConditionLock() {
    Show(GetNode(), "levelLockPanel", false);
    // Clears every line, because JudgeConditionFinish writes only as many as there are unmet
    // conditions and the last level's text would stay in the rest.
    for (int line = 1; line <= kConditionCount; ++line) WriteCondition(GetNode(), line, "");
}

void InfoBoardManager::ShowConditionLock() {
    Show(GetNode(), "levelLockPanel", true);
}

void NextLevelManager::Describe(engine::ComponentType<NextLevelManager>& type) {
    type.Operation("RefreshNextLeve", &NextLevelManager::RefreshNextLeve);
}

void NextLevelManager::RefreshNextLeve() {
    const int next = GlobalData::nextLevelNum();
    if (next == -1) return;  // The last level opens none (docs/decisions.md).
    GetNode()->Parent()->Parent()->Require<InfoBoardManager>("nextLevelBoard")->RefreshInfo(next);
    GlobalData::SetLevelNum(next);
}

}  // namespace game
