#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "game/core/GlobalData.h"
#include "game/core/Logger.h"
#include "game/core/PauseGameManager.h"
#include "game/core/util/Bezier.h"
#include "game/core/util/GameCommomHandle.h"
#include "game/core/util/Tools.h"
#include "game/data/Tables.h"
#include "support/EngineTest.h"

namespace game {

struct LogCaller {
    static int Complain() {
        Logger::LogError("trouble");
        return __LINE__ - 1;
    }
};

namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TimeRunsAgainWhenTheLastPauseEnds) {
    PauseGameManager& pause = PauseGameManager::Instance();
    engine::Time::SetScale(0.2f);
    pause.ResumeGame();
    EXPECT_EQ(engine::Time::Scale(), 1);
    pause.PauseGame();
    pause.PauseGame();
    pause.ResumeGame();
    EXPECT_EQ(engine::Time::Scale(), 0);
    pause.ResumeGame();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(UtilitiesTest, LevelsAreLabelledWithinTheirDifficulty) {
    for (const auto& [number, label] : {std::pair{1, "Simple1-1"},
                                        {20, "Simple4-5"},
                                        {40, "Simple8-5"},
                                        {43, "Difficult1-3"},
                                        {80, "Difficult8-5"}}) {
        EXPECT_EQ(GlobalData::GetLevel(number), label);
    }
}

TEST_F(UtilitiesTest, TheNextSceneFollowsModeAndLevel) {
    GlobalData::SetLevelNum(7);
    GlobalData::SetModeType(EN_MODETYPE::E_Infinite);
    EXPECT_EQ(GlobalData::m_nextScene, "PlayScene_Base");
    GlobalData::SetModeType(EN_MODETYPE::E_Adventure);
    EXPECT_EQ(GlobalData::m_nextScene, "PlayScene_" + level::Instance().getById(7, "playscene"));
}

TEST_F(UtilitiesTest, StatTextsShowNoBinaryNoise) {
    EXPECT_EQ(Tools::getPercentToFloat(0), "0%");
    EXPECT_EQ(Tools::getPercentToFloat(0.07f), "7%");
    EXPECT_EQ(Tools::getPercentToFloat(0.125f), "12.5%");
    EXPECT_EQ(Tools::GetTwoValueAdd(0.1f, 0.2f), "0.3");
    EXPECT_EQ(Tools::GetTwoValueAdd(100, 20), "120");
}

TEST_F(UtilitiesTest, CurveHandlesAreRelativeToTheirEnds) {
    const Bezier arc({0, 0, 0}, {0, 4, 0}, {0, 4, 0}, {10, 0, 0});
    EXPECT_TRUE(engine::Near(arc.GetPointAtTime(0.5f), {5, 3, 0}));
    EXPECT_TRUE(engine::Near(arc.GetPointAtTime(1), {10, 0, 0}));
}

TEST_F(UtilitiesTest, AStepwiseMoveArrivesAndOutlivesItsNode) {
    engine::Node* node = engine::Node::Create("mover");
    int arrivals = 0;
    GameCommomHandle::GetInstance().LerpPosition(node, {10, 0, 0}, 1, 0.1f, [&] { ++arrivals; });
    app.Step();
    EXPECT_EQ(node->LocalPosition().x, 10);
    node->DestroyNow();
    app.Run(2);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(UtilitiesTest, LogLinesNameTheirCallerAndErrorsCountWhileTheLogIsOff) {
    std::vector<std::string> lines;
    engine::SetLogObserver([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Logger::EnableLog = false;
    Logger::LogWarning("unheard");
    const int line = LogCaller::Complain();
    engine::SetLogObserver(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("] trouble @ LogCaller.Complain():第" + std::to_string(line) + "行")) << lines[0];
    expectedErrors = 1;
}

}  // namespace
}  // namespace game
