/*
 * Plays the mission screen through the real menu, then checks how the mission lists are built from
 * hand-made rows. The first test gathers progress from the save and from won battles, claims a
 * daily and a main-line mission, and moves the clock on by a day to see which progress is dropped.
 * The second leaves the menu out: it fills MissionDataManager, marks awards as claimed, and reads
 * the lists that MissionManager derives from them.
 */
#include "LiveTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/economy/live/MissionManager.h"

using namespace game;

namespace {

using MissionsTest = LiveTest;

TEST_F(MissionsTest, ClaimsMoveAChainOnAndDailyOnesComeBackTomorrow) {
    EnterMenu();
    // 27 stored kills and the three battles of one enemy each make exactly the 30 that the daily
    // mission asks for. The same three wins give the 3/10 read further down.
    Save().addDailyDataByType(GameDefine::DailyDataType::e_killNum, 27);
    level = 2;
    for (int battle = 0; battle < 3; ++battle) Win(1);

    Open("Imagefuc4");
    EXPECT_EQ(Game().TextOf("MissionRow_1/Describe"), "Defeat 30 enemies");
    const int gold = Profile().GoldMoney();
    Game().Tap("MissionRow_1/StatePanel/State1");
    EXPECT_EQ(Profile().GoldMoney(), gold + 800);
    EXPECT_FALSE(Shows("AwardPop/AwardPanel/Award3"));
    // The pop-up shows an icon at its picture's own size, whatever the size of its cell.
    const engine::Node& cell = *engine::Scene::Find("AwardPop/AwardPanel/Award1");
    cell.Require<engine::Rect>()->SetSize({140, 140});
    Game().Tap("AwardPop/closeButton");
    // The claimed mission gives up the top row: its text is now found in row 11.
    EXPECT_EQ(Game().TextOf("MissionRow_11/Describe"), "Defeat 30 enemies");

    EXPECT_TRUE(Shows("Mission2/NewMess"));
    Open("Mission2");
    Game().Tap("MissionRow_1/StatePanel/State1");
    const engine::Node& icon = *cell.Require("Icon");
    EXPECT_EQ(icon.Require<engine::Rect>()->Size(), icon.Require<engine::Image>()->ShownSprite()->Size());
    Game().Tap("AwardPop/closeButton");
    EXPECT_EQ(Game().TextOf("MissionRow_1/Describe"), "Win 10 battles");
    EXPECT_EQ(Game().TextOf("MissionRow_1/StatePanel/State2/State_1"), "3/10");
    Open("BackBtn");
    EXPECT_FALSE(Shows("MissionRow_1"));

    // A new day sets the daily count back to 0/30 and clears the claim of mission 1, while the
    // main-line chain stays at the step it had reached.
    ReturnOn(kTuesday.AddDays(1));
    Open("Imagefuc4");
    EXPECT_EQ(Game().TextOf("MissionRow_1/StatePanel/State2/State_1"), "0/30");
    EXPECT_FALSE(MissionManager::IsMissionAwardGet(1));
    Open("Mission2");
    EXPECT_EQ(Game().TextOf("MissionRow_1/Describe"), "Win 10 battles");
}

TEST_F(MissionsTest, AFinishedChainKeepsItsLastStepAndPinnedRowsStayOnTop) {
    Launch();
    const auto done = [](int id, EN_MissionType kind, int type) {
        return STR_MissionContent{.missionType = kind, .id = id, .type = type};
    };
    using enum EN_MissionType;
    // The daily row after chain 1 has the same type, and must not be taken for its next step.
    MissionDataManager::Instance().m_missionList = {done(901, e_daily, 0), done(902, e_mainLine, 1),
                                                    done(903, e_mainLine, 1), done(904, e_daily, 1),
                                                    done(905, e_mainLine, 2)};
    for (int id : {902, 903, 904}) Save().saveMissionAwardDataById(id, true);

    MissionManager& missions = MissionManager::Instance();
    missions.RefreshCurrentMission(e_null);
    const auto ids = [](const std::vector<STR_MissionContent>& list) {
        std::vector<int> found;
        for (const STR_MissionContent& content : list) found.push_back(content.id);
        return found;
    };
    // Both steps of chain 1 are claimed, so its last one, 903, stands for it, below the unclaimed
    // 905.
    EXPECT_EQ(ids(missions.m_mainMissionList), (std::vector{905, 903}));
    // 904 leads although it is claimed and 901 is not.
    EXPECT_EQ(ids(missions.m_dailyMissionList), (std::vector{904, 901}));
}

}  // namespace
