/*
 * Checks small helpers on a bare engine, without starting the whole game: nested pauses, level
 * labels, scene choice, number texts, curves, stepwise moves and the logger. Much of what they
 * work on is static, such as the time scale, the mode and the log settings, so each test sets the
 * values it depends on. The log tests put an observer in place, collect the lines and take the
 * observer away before they check them.
 */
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

// Stands outside the unnamed namespace and has a fixed name, since the log line is expected to
// read "LogCaller.Complain()".
struct LogCaller {
    static int Complain() {
        Logger::LogError("trouble");
        // Gives the line of the LogError call, so the two statements have to stay on neighbouring
        // lines.
        return __LINE__ - 1;
    }
};

namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TimeRunsAgainWhenTheLastPauseEnds) {
    PauseGameManager& pause = PauseGameManager::Instance();
    engine::Time::SetScale(0.2f);
    // A resume without a pause sets the scale to 1 but must not be counted. If the count fell to
    // -1, two pauses and one resume would bring it to 0 and time would run too early.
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
    // The labels fit 40 levels to a difficulty, in 8 groups of 5. Level 20 ends the fourth group,
    // 4-5; level 43 is the third of the second difficulty, 1-3. Level 40 still belongs to the
    // first.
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
    // The level number is set first, as the scene name is expected right after the mode is set.
    // The endless mode ignores the level.
    GlobalData::SetModeType(EN_MODETYPE::E_Infinite);
    EXPECT_EQ(GlobalData::m_nextScene, "PlayScene_Base");
    GlobalData::SetModeType(EN_MODETYPE::E_Adventure);
    EXPECT_EQ(GlobalData::m_nextScene, "PlayScene_" + level::Instance().getById(7, "playscene"));
}

TEST_F(UtilitiesTest, StatTextsShowNoBinaryNoiseAndEveryDigitTheyHave) {
    // The texts show the short decimal of the float with its point moved two places, and no
    // exponent. 0.07f is stored as roughly 0.0700000003 yet has to read 7%.
    const std::pair<float, const char*> percents[] = {{0, "0%"},
                                                      {0.07f, "7%"},
                                                      {0.125f, "12.5%"},
                                                      {1, "100%"},
                                                      {-0.25f, "-25%"},
                                                      {1.234567e-7f, "0.00001234567%"},
                                                      {12345.67f, "1234567%"},
                                                      {0.3333333f, "33.33333%"}};
    for (const auto& [value, shown] : percents) EXPECT_EQ(Tools::getPercentToFloat(value), shown) << value;
    EXPECT_EQ(Tools::GetTwoValueAdd(0.1f, 0.2f), "0.3");
    EXPECT_EQ(Tools::GetTwoValueAdd(100, 20), "120");
    // Near 1 a float moves in steps of about 1e-7, so a sum made in float would lose the 1e-10 and
    // read "1".
    EXPECT_EQ(Tools::GetTwoValueAdd(1, 1e-10f), "1.0000000001");
    EXPECT_EQ(Tools::GetTwoValueAdd(1.5f, -1.5f), "0");
    EXPECT_EQ(Tools::GetTwoValueAdd(3e20f, 0), "300000000000000000000");
}

TEST_F(UtilitiesTest, CurveHandlesAreRelativeToTheirEnds) {
    // The second handle is added to the end point, which puts it at (10, 4, 0). Halfway, x is
    // 0.375 x 10 + 0.125 x 10 = 5 and y is 0.375 x 4 x 2 = 3. Taken as an absolute point, it would
    // give an x of 1.25.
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
    // Running on after the node is gone must not touch it, and the callback has to have come
    // exactly once in all.
    app.Run(2);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(UtilitiesTest, LogLinesNameTheirCallerAndErrorsCountWhileTheLogIsOff) {
    std::vector<std::string> lines;
    // The observer holds a reference to `lines`, so it has to be removed before the test returns.
    engine::SetLogObserver([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const int line = LogCaller::Complain();
    Logger::EnableLog = false;
    Logger::LogWarning("unheard");
    LogCaller::Complain();
    engine::SetLogObserver(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("] trouble @ LogCaller.Complain():第" + std::to_string(line) + "行")) << lines[0];
    // With the log off the warning vanishes, but the error still arrives, without time stamp or
    // caller.
    EXPECT_EQ(lines[1], "trouble") << "no line is built while the log is off";
    expectedErrors = 2;
}

/// Counts how often it is turned into text.
struct Costly {
    // Points to the test's counter, because the formatter sees the message as const and can't
    // count in it.
    int* conversions;
};

}  // namespace
}  // namespace game

// A specialisation has to stand in a namespace that encloses fmt and come before its first use,
// which is why `game` is closed above and opened again below.
template <>
struct fmt::formatter<game::Costly> : fmt::formatter<std::string_view> {
    auto format(const game::Costly& message, format_context& context) const {
        ++*message.conversions;
        return fmt::formatter<std::string_view>::format("costly", context);
    }
};

namespace game {
namespace {

TEST_F(UtilitiesTest, AMessageBecomesTextOnlyWhenItsLevelIsWritten) {
    using enum LogSystem::LogLevel;
    struct Case {
        bool enabled;
        LogSystem::LogLevel lowest;
        int conversions;  ///< Of an info, a warning and an error.
        int lines;
    };
    // With Warning as the lowest level the info is dropped before it is formatted, which leaves 2
    // conversions and 2 lines. With the log off only the error is converted.
    for (const Case& c : {Case{true, Info, 3, 3}, {true, Warning, 2, 2}, {true, Error, 1, 1}, {false, Info, 1, 0}}) {
        std::vector<std::string> lines;
        engine::SetLogObserver([&](engine::LogLevel, std::string_view line) {
            // Lets through only the lines of this test's own messages.
            if (line.find("costly") != std::string_view::npos) lines.emplace_back(line);
        });
        Logger::EnableLog = c.enabled;
        Logger::LogLv = c.lowest;
        int conversions = 0;
        Logger::Log(Costly{&conversions});
        Logger::LogWarning(Costly{&conversions});
        Logger::LogError(Costly{&conversions});
        engine::SetLogObserver(nullptr);
        EXPECT_EQ(conversions, c.conversions) << c.enabled << static_cast<int>(c.lowest);
        // While the log is off the error's bare text still reaches the count.
        EXPECT_EQ(static_cast<int>(lines.size()), c.enabled ? c.lines : 1);
        if (!c.enabled) {
            EXPECT_EQ(lines.at(0), "costly");
        }
    }
    // These settings are static and would otherwise carry over into later tests.
    Logger::EnableLog = true;
    Logger::LogLv = Info;
    // One error in each of the four cases, the one with the log off included.
    expectedErrors = 4;
}

TEST_F(UtilitiesTest, ALineWithAContextNamesItsObject) {
    engine::Node* root = engine::Node::Create("Canvas");
    engine::Node* button = engine::Node::Create("closeButton");
    button->SetParent(root);
    std::vector<std::string> lines;
    engine::SetLogObserver([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The last argument decides whether the line opens with its bracketed head; the object's path
    // is added at the end either way.
    Logger::Log(42, button, false);
    Logger::LogWarning("no picture", button, true);
    Logger::Log("plain");
    engine::SetLogObserver(nullptr);
    // An assertion, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("42") && lines[0].ends_with(" <" + button->Path() + ">")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("[") && lines[1].ends_with(" <" + button->Path() + ">")) << lines[1];
    EXPECT_EQ(lines[2].find('<'), std::string::npos) << lines[2];
    root->DestroyNow();
}

}  // namespace
}  // namespace game
