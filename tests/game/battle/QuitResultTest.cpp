// A game that stops during the first level's ending leaves no better record than the fight had earned.

#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/core/GameDefine.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/bot/TutorialFollower.h"
#include "playtest/pilot/Pilot.h"
#include "support/KillAndRelaunch.h"

namespace {

using engine::Value;
using namespace playtest;

constexpr int kStepAfterTheFirstLevel = 12;

/// The state and stars of the first level, the state of the second, and whether the King's escape counts as played.
Value Record() {
    game::SaveManager& save = game::SaveManager::Instance();
    return Value::Array({Value(save.loadLevelStatusForLevel(1)), Value(save.loadLevelStarForLevel(1)),
                         Value(save.loadLevelStatusForLevel(2)),
                         Value(save.IsGuidSpecial(game::GameDefine::GUID_BOSS_1_1_1))});
}

bool ShowsTheEscape() {
    return engine::Scene::Find("fadeImage") != nullptr;
}

/// A moment of the first level's last fight at which the player quits.
struct Moment {
    const char* name;
    std::function<bool()> reached;
};

const Moment kMoments[] = {
    {"BeforeTheWarningGoes", [] { return PresentedStep() == kStepAfterTheFirstLevel - 1; }},
    {"AsTheKingFights", [] { return PresentedStep() == 0 && engine::Scene::Find("BossUI") != nullptr; }},
    {"AsTheScreenDarkens", ShowsTheEscape},
    {"AsTheWordsAreTyped", [] { return engine::Scene::Find("fadeImage/dressing") != nullptr; }},
};

class QuitResultTest : public testing::TestWithParam<Moment> {
protected:
    QuitResultTest() { lives.options.tutorial = true; }
    KillAndRelaunch lives{"quit-result"};
};

TEST_P(QuitResultTest, AQuitInTheFirstLevelsLastFightLeavesItUnwonAndTheEscapeToComeAgain) {
    lives.Prepare([](Session& session) {
        FollowTutorial(session, GetParam().reached);
        return Value(session.Quit());
    });
    const Value found = lives.Live([](Session& session) {
        Pilot(session).GoHome();
        const Value afterTheQuit = Record();
        // The fight again, to its end.
        static bool escaped = false;
        engine::FrameLoop::AddSystem(engine::Phase::Commit, [] { escaped = escaped || ShowsTheEscape(); });
        FollowTutorial(session, [] { return PresentedStep() >= kStepAfterTheFirstLevel; });
        return Value::Array({afterTheQuit, Value(escaped), Record()});
    });
    EXPECT_EQ(found.At(0).Dump(), Value::Array({Value(1), Value(0), Value(0), Value(false)}).Dump())
        << "the record after the quit";
    EXPECT_TRUE(found.At(1).AsBool()) << "the King gets away in the fight that follows";
    EXPECT_EQ(found.At(2).Dump(), Value::Array({Value(2), Value(3), Value(1), Value(true)}).Dump())
        << "the record after that fight";
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitResultTest, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });

}  // namespace
