// The timing of effects.

#include "BattleTest.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/world/LineRenderer.h"
#include "engine/scene/Template.h"
#include "game/battle/effects/CommomEffect.h"
#include "game/battle/effects/DecalManager.h"
#include "game/battle/effects/EnemyEffectSheet.h"
#include "game/battle/effects/LaserOwer.h"
#include "game/battle/effects/PlayEffectView.h"
#include "game/battle/effects/ShockScreenCtrl.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/profile/items/ItemManager.h"

namespace {

using namespace engine;
using namespace game;

class EffectsTest : public BattleTest {
protected:
    // Each test here runs inside a battle that has already begun, since the effects hang on the
    // role, the camera and the battle's scene.
    void SetUp() override { Begin({kLatecomer}); }
};

TEST_F(EffectsTest, EverySheetEffectAppearsAndGoes) {
    for (const auto& [id, path] : EnemyEffectSheet::EffectSheet()) {
        Node* holder = Node::Create("holder");
        // Played for 0.2 s and looked for again after 0.3 s, on a holder of its own, so the one
        // child counted can only be this effect.
        PlayEffectView::Play(id, 0.2f, kZero, kNoRotation, holder);
        EXPECT_EQ(holder->ChildCount(), 1) << id;
        Game().Wait(0.3f);
        EXPECT_EQ(holder->ChildCount(), 0) << id;
    }
}

TEST_F(EffectsTest, ATableEffectShowsForItsTimeAndAMissingOneIsSkipped) {
    CommomEffect smoke;
    smoke.CreateEffect(*Role().GetNode(), 2);
    smoke.ShowEffect(true, 0);
    // Row 2 lasts two seconds: it must still show at 1.9 s and be gone at 2.1 s.
    Game().Wait(1.9f);
    EXPECT_TRUE(Shows("ef_cowboy_zadiyanwu(Clone)"));
    Game().Wait(0.2f);
    EXPECT_FALSE(Shows("ef_cowboy_zadiyanwu(Clone)"));

    CommomEffect missing;
    missing.CreateEffect(*Role().GetNode(), 999);
    missing.ShowEffect(true, 0);
    Game().Step();
    // Id 999 is the one the table lacks; skipping it is allowed one reported error.
    expectedErrors = 1;
}

// A row's sound "-1" is no sound: the shared source, which would keep the last clip that it played, stays silent.
TEST_F(EffectsTest, ATableEffectWithoutASoundPlaysNone) {
    const SoundSource& shared = *Scene::FindComponent<AudioMusicManager>()->GetNode()->Require<SoundSource>();
    AudioMusicManager::PlayEffectByID("fight_rocket");
    ASSERT_TRUE(shared.IsPlaying());
    // The rocket is played so that the source has a last clip to repeat, and must fall silent
    // first, or the checks below would hear it instead of the smoke.
    ASSERT_TRUE(Game().WaitFor([&] { return !shared.IsPlaying(); }, 10));

    CommomEffect smoke;
    smoke.CreateEffect(*Role().GetNode(), 2);
    ASSERT_EQ(EffectInfo(2).m_effectVoice, "-1");
    // Hiding is checked as well as showing, since either could set the source off again.
    for (const bool show : {true, false}) {
        smoke.ShowEffect(show, 0);
        Game().Step();
        EXPECT_FALSE(shared.IsPlaying()) << show;
    }
}

// One tracer is reused for all 30 shots, put back at the origin each time, so anything it carried
// over from an earlier flight would show as a growing miss.
TEST_F(EffectsTest, ATracerFliesToItsHitHoweverLongTheBattle) {
    Node& tracer = *Instantiate("effect/BulletLine");
    for (int shot = 0; shot < 30; ++shot) {
        tracer.SetPosition(kZero);
        tracer.SetActive(true);
        EventBus::SendTo(&tracer, EventName::PROJECTEND, Vec3(0, 0, 420));
        // The tracer switches itself off on arrival, which is the sign waited for; it must then
        // stand within 8 units of the 420 it was sent to.
        ASSERT_TRUE(Game().WaitFor([&] { return !tracer.IsActive(); }, 3));
        ASSERT_NEAR(tracer.Position().z, 420, 8) << "shot " << shot;
    }
}

TEST_F(EffectsTest, ALaserEndsAtWhatItMeetsAndGoesOutWithItsHolder) {
    // A boss's gun is scaled with him; its line, drawn in the gun's space, must still end at the floor.
    for (const float scale : {1.f, 2.f}) {
        Node* gun = Muzzle({0, 7, 5}, {0, 0, 5});
        gun->SetLocalScale(Vec3{scale});
        LaserOwer& holder = *gun->Add<LaserOwer>();
        const LineRenderer& line = *Instantiate("effect/Laser2", gun)->Require<LineRenderer>();
        holder.SetLaserScope();
        holder.Shoot(1);
        Game().Step();
        // The line's points are in the gun's space, so its length is scaled back before it is
        // compared with the 7 units down to the floor: at scale 2 the point must lie at 3.5.
        EXPECT_NEAR(line.Point(1).z * scale, 7, 0.01f) << scale;
        holder.Shoot(-1);
        EXPECT_FALSE(line.IsRunning()) << scale;
        // Removed at once, so that the first gun and its laser are gone before the scaled one is
        // made.
        gun->DestroyNow();
    }
}

TEST_F(EffectsTest, TheBiggerShakeIsShownAndTheSmallerResumesAfterIt) {
    ShockScreenCtrl& shakes = ShockScreenCtrl::Instance();
    shakes.AddShock(1, 0);
    Game().Wait(1);
    shakes.AddShock(2, 2);
    Game().Wait(1);
    EXPECT_TRUE(Shows("BigShake") && !Shows("SmallShake"));
    // One second after the first look the big shake has run out, and the small one shows without
    // being added again.
    Game().Wait(1);
    EXPECT_TRUE(!Shows("BigShake") && Shows("SmallShake"));
    shakes.RemoveShock(2);
    EXPECT_FALSE(Shows("SmallShake"));
}

TEST_F(EffectsTest, TheAirstrikeShakesTheCameraAndLeavesItWhereItWas) {
    const Node& camera = *Scene::Find("Main Camera");
    // The camera settles before its place of rest is read, or its own movement would pass for a
    // shake.
    Game().Wait(2);
    const Vec3 rest = camera.LocalPosition();
    ItemManager::instance().AddItem(GameDefine::IntAVATARBOMB_ID, 1);
    TapWhenReady("BigSkill");
    EXPECT_TRUE(Game().WaitFor([&] { return std::abs(camera.LocalPosition().y - rest.y) > 0.06f; }, 1.5f));
    Game().Wait(4);
    EXPECT_LT(Distance(camera.LocalPosition(), rest), 0.001f);
}

TEST_F(EffectsTest, TheSixthImpactSendsTheFirstBackToThePool) {
    std::vector<Node*> impacts;
    for (int i = 0; i < 6; ++i) impacts.push_back(ResoucesLoading::Instance().Instantiate(ResoucesLoading::EF_DIMIAN));
    for (Node* impact : impacts) {
        DecalManager::Instance().AddEffect(impact);
        // Each impact is added twice on purpose: a repeat must not take a second place. If it did,
        // the six would make twelve entries, and the second impact would be sent back along with
        // the first.
        DecalManager::Instance().AddEffect(impact);
    }
    EXPECT_FALSE(impacts[0]->IsActive());
    EXPECT_TRUE(impacts[1]->IsActive());
}

TEST_F(EffectsTest, HealingShowsForThreeSecondsFromTheFirstMedkit) {
    // The second medkit comes at 2 s and must not start the time again: the effect still shows at
    // 2.9 s and is gone at 3.1 s, where a restart would have kept it until 5 s.
    for (const float wait : {2.f, 0.9f}) {
        EventBus::Send(EventName::SKILLADDHP);
        Game().Wait(wait);
    }
    EXPECT_TRUE(Shows("role_healing(Clone)"));
    Game().Wait(0.2f);
    EXPECT_FALSE(Shows("role_healing(Clone)"));
}

TEST_F(EffectsTest, ARevivalGlowsForThreeSecondsAndTheStreaksEndPutOutEveryRoleEffect) {
    EventBus::Send(EventName::ROLEEFFECT, GameDefine::E_EffectType::E_Resurgence);
    EventBus::Send(EventName::ROLEEFFECT, GameDefine::E_EffectType::E_Vectory);
    Game().Wait(2.9f);
    EXPECT_TRUE(Shows("role_revival(Clone)"));
    Game().Wait(0.2f);
    EXPECT_FALSE(Shows("role_revival(Clone)"));

    EXPECT_TRUE(Shows("victory(Clone)"));
    // The close names E_BulletLine, yet the victory effect goes out too: the type sent does not
    // pick which effect ends.
    EventBus::Send(EventName::ROLEEFFECTCLOSE, GameDefine::E_EffectType::E_BulletLine);
    EXPECT_FALSE(Shows("victory(Clone)"));
}

}  // namespace
