// What the crouch button shows against what the hero does, when something cuts in while he goes down or fires.

#include <fmt/format.h>

#include "HudTest.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/hud/FeatureUI.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/menu/PopUiManager.h"
#include "game/player/actions/ActionManager.h"
#include "game/player/camera/FPSCameraController.h"

namespace {

using namespace game;
using engine::EventBus::Send;

/// Something that takes the battle from the player for a moment, and gives it back.
struct CutIn {
    const char* name;
    std::function<void()> begin;
    std::function<void()> end;
};

void SetControls(bool on) {
    EnemyBornManager& spawner = *EnemyBornManager::Instance();
    spawner.CamCtl()->SetEnabled(on);
    spawner.Joy()->SetActive(on);
    Send(EventName::GIVEUPFIRE);
}

const CutIn kCutIns[] = {
    // A boss's entrance takes the camera and the controls, and stops the firing.
    {"BossEntrance", [] { SetControls(false); }, [] { SetControls(true); }},
    // The ride of the last bullet begins: it lets go of the trigger.
    {"KillCamera", [] { Send(EventName::FIREUP); }, [] {}},
    // The close-up of a unit that ends the level: the battle screen goes, and he crouches as it ends.
    {"CloseUp", [] { FeatureUI::Create()->SetTarget(engine::Scene::Find("Player"), 0.5f, "caption"); }, [] {}},
    // An offer that pauses the game.
    {"PopUp", [] { PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_Item, true); },
     [] {
         if (engine::Node* popUp = engine::Scene::Find("PresentModel(Clone)"))
             PopUiManager::GetInstance().RemovePopUI(popUp->Root());
     }},
    // The first level's boss makes his escape: the hero stops firing and goes down.
    {"ForcedCrouch", [] { Send(EventName::PLAYER_DOWN_ACTION); },
     [] { BattleUIManager::Instance()->HideEventMask(true, BattleUIManager::HideMaskType::E_commom); }},
};

class Stance : public HudTest {
protected:
    static ActionManager& Actions() { return *engine::Scene::FindComponents<ActionManager>().front(); }
    static bool Crouches() { return Actions().IsActing(GameDefine::RoleActionType::E_Crouch); }
    static CrouchButtonPress& Button() { return *Part("crouchButton").Require<CrouchButtonPress>(); }
    void ExpectAgreement(const std::string& when) { EXPECT_EQ(Button().getCrouchStatus(), Crouches()) << when; }
};

class StanceTest : public Stance, public testing::WithParamInterface<CutIn> {};

TEST_P(StanceTest, TheCrouchButtonShowsWhatTheHeroDoesAndStillWorks) {
    Begin();
    // The cut-in comes as C asks him down (-1), a few frames later while he goes down, or while he only fires.
    bool armed = false;
    Listen(EventName::CROUCH, [&](bool down) {
        if (down && std::exchange(armed, false)) GetParam().begin();
    });
    for (const int frames : {-1, 0, 1, 2, 4, 8, 99}) {
        const bool asksDown = frames != 99;
        const std::string when = !asksDown ? "while firing" : fmt::format("{} frames after C", frames);
        StandUp();
        ASSERT_FALSE(Crouches());
        engine::Input::FeedKey("space", true);
        Wait(0.3f);
        armed = frames == -1;
        if (asksDown) Game().Key("c");
        for (int frame = 0; frame < frames && asksDown; ++frame) Game().Step();
        if (frames >= 0) GetParam().begin();
        Wait(2);
        GetParam().end();
        ASSERT_EQ(engine::Time::Scale(), 1) << when << ": the battle is given back";
        engine::Input::FeedKey("space", false);
        Wait(1.5f);
        ExpectAgreement(when);

        if (!Crouches()) Key("c", 1);
        EXPECT_TRUE(Crouches()) << when << ": C takes him down";
        ExpectAgreement(when + ", then C");
    }
}

/// The Shield King's entrance, which takes the camera and the controls for a few seconds, beginning a few frames
/// after C is pressed (before it, when negative) while fire is held.
class EntranceTest : public Stance, public testing::WithParamInterface<int> {
protected:
    /// As the spawner does when the unit's delay is over.
    static void Activate(EnemyModel& unit) {
        unit.SetEnemy_CurrentHp(unit.enemy_HP);
        unit.SetLoaded(true);
        unit.m_animator->GetNode()->SetActive(true);
    }
};

TEST_P(EntranceTest, TheKingsEntranceLeavesTheHeroAndTheButtonAgreed) {
    Begin({{.kind = Kind::King, .spawn = 10, .places = "25", .delay = 9999}});
    EnemyModel& king = Enemy(1);
    StandUp();
    engine::Input::FeedKey("space", true);
    Wait(0.3f);
    const int frames = GetParam();
    for (int frame = std::min(frames, 0); frame <= std::max(frames, 0); ++frame) {
        if (frame == 0) Game().Key("c");
        if (frame == frames) Activate(king);
        Game().Step();
    }
    ASSERT_TRUE(Until([] { return !Shows("joyStickControl"); }, 2));
    ASSERT_TRUE(Until([] { return Shows("joyStickControl"); }, 15));
    engine::Input::FeedKey("space", false);
    Wait(1);
    ExpectAgreement("after the entrance");
    if (!Crouches()) Key("c", 1);
    EXPECT_TRUE(Crouches()) << "C takes him down";
}

INSTANTIATE_TEST_SUITE_P(Frames, EntranceTest, testing::Values(-2, 0, 1, 3, 13));

INSTANTIATE_TEST_SUITE_P(CutIns, StanceTest, testing::ValuesIn(kCutIns),
                         [](const testing::TestParamInfo<CutIn>& info) { return info.param.name; });

}  // namespace
