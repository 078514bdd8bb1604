// Losing a battle, the revival, and the ways out.

#include "BattleTest.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/HostBridge.h"
#include "engine/ui/Ui.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/audio/SingleAudioSource.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/items/ItemManager.h"

namespace {

using namespace engine;
using namespace game;

// The kidnapper is the only enemy, so killing him wins the battle and shooting the hostage loses
// it.
const WaveRow kKidnapping{.kind = Kind::Kidnapper, .spawn = 3, .person = Kind::Hostage, .personPlaces = "45"};

class DefeatTest : public BattleTest {
protected:
    // Sends the event for a loss in which the role has not died, so no revival is offered and the
    // fail board comes straight up.
    void LoseByTheClock() {
        EventBus::Send(EventName::GAMEFAIL_NODEAD);
        Game().UntilShown("resultFailImage");
        Game().Wait(0.1f);
    }

    void ExpectOneLossAndARunningMenu() {
        Game().UntilShown("resultFailImage");
        // Six seconds leave room for a late second board, a late win or a clock that starts again,
        // each of which is checked next.
        Game().Wait(6);
        EXPECT_EQ(playtest::FindAll("resultFailImage").size(), 1u);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(seen["won"], 0);
        Game().Tap("resultFailImage/exit");
        Game().UntilScene("MenuScene");
        EXPECT_EQ(Save().loadFailNum(), 1);
        // The board holds the time scale at 0, and a menu that kept it would stand still.
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(DefeatTest, AShotHostageLosesOnceEvenIfTheLastEnemyFallsToo) {
    Begin({kKidnapping}, Mode::SAVE_PEOPLE);
    ASSERT_TRUE(UntilLoaded(Person(1)));
    Shoot(Head(Person(1)));
    // The last enemy falls right after the hostage, when a win could still slip in; `seen["won"]`
    // must stay 0.
    Kill(Enemy(1));
    Game().UntilShown("featureText");
    EXPECT_EQ(Game().TextOf("featureText"), "Hostages die, game fails");
    ExpectOneLossAndARunningMenu();
}

TEST_F(DefeatTest, NoRevivalIsSoldInABattleThatIsAlreadyLost) {
    Begin({kKidnapping}, Mode::SAVE_PEOPLE);
    ASSERT_TRUE(UntilLoaded(Person(1)));
    mortal = true;
    HurtRole(1e6f);
    // The role is already down but the offer is not up yet when the hostage dies. The loss must
    // cancel an offer that is still on its way.
    Game().Wait(0.5f);
    Shoot(Head(Person(1)));
    EXPECT_FALSE(Game().WaitFor([] { return Shows("ReBornPresent(Clone)"); }, 5));
    ExpectOneLossAndARunningMenu();
}

TEST_F(DefeatTest, NoEnemyOrSoundCarriesOverWhicheverWayABattleIsLeft) {
    const std::vector<WaveRow> rows{{.spawn = 1}, {.spawn = 2}, {Kind::Drone, 3}, {Kind::Shambler, 4}};
    const auto effectsPlaying = [] {
        return std::ranges::count_if(Scene::FindComponents<SoundSource>(), [](const SoundSource* source) {
            // Counts looping sounds only, since a single shot ends by itself, and leaves out
            // sources that share a node with a SingleAudioSource.
            return source->IsPlaying() && source->Loops() && !source->GetNode()->Get<SingleAudioSource>();
        });
    };
    // All the ways out run in one game, one after another, so whatever one battle leaves behind
    // would also turn up in the next.
    for (const char* wayOut : {"gotoWeaponButton", "gotoEquipButton", "retry", "resultFailImage/exit"}) {
        SCOPED_TRACE(wayOut);
        Begin(rows);
        std::set<const EnemyModel*> fielded;
        for (int row = 1; row <= std::ssize(rows); ++row) {
            ASSERT_TRUE(UntilLoaded(Enemy(row)));
            fielded.insert(&Enemy(row));
        }
        // The set holds addresses, so this fails if two rows were given the same enemy object.
        EXPECT_EQ(fielded.size(), rows.size());
        Kill(Enemy(1));
        // Takes nine tenths of his health, 90 out of 100, which starts the heartbeat. Asserting
        // that it plays makes sure there is a loop for the loss to stop.
        HurtRole(static_cast<float>(Role().Hero_CurHP()) * 0.9f);
        ASSERT_TRUE(AudioMusicManager::CheckIsPlayingEffect(GameDefine::fight_heart));

        LoseByTheClock();
        EXPECT_EQ(effectsPlaying(), 0);
        Game().Tap(wayOut);
        Game().UntilScene("loading");
        // Checked again in the loading scene, as leaving the board could start a sound anew.
        EXPECT_EQ(effectsPlaying(), 0);
        EXPECT_FALSE(Scene::FindComponent<HitPoint>()) << "an enemy is still on show";
        ASSERT_TRUE(Game().WaitFor([] { return Scene::Name() != "loading"; }, 5));
        Game().Wait(1);
    }
}

TEST_F(DefeatTest, AWonBattleCannotBeLost) {
    Begin({kKidnapping}, Mode::SAVE_PEOPLE);
    // The win comes first here. The dead hostage and the fail event after it must neither open the
    // fail board nor keep back the award.
    Kill(Enemy(1));
    Shoot(Head(Person(1)));
    EventBus::Send(EventName::GAMEFAIL_NODEAD);
    Game().UntilShown("awardNode_1");
    EXPECT_EQ(seen["fail board"], 0);
}

TEST_F(DefeatTest, TwoEscapesLoseOnce) {
    // Two fugitives run to different ends, so the battle is given two reasons to fail but may
    // record one loss.
    Begin({{Kind::Fugitive, 1, "41|42"}, {Kind::Fugitive, 2, "45|44"}}, Mode::DARK_KILL);
    ASSERT_TRUE(Until([] { return Shows("featureText"); }, 60));
    EXPECT_EQ(Game().TextOf("featureText"), "Assassination target reaches the end, the game fails");
    ExpectOneLossAndARunningMenu();
}

TEST_F(DefeatTest, TheBombKillsEveryoneAndOffersNoRevival) {
    Begin({{Kind::Bomber, 1, "22"}}, Mode::BUST);
    mortal = true;
    ASSERT_TRUE(UntilSeen("no revival"));
    // The bomb takes the role's health to 0 as well, yet unlike an ordinary death it must lead to
    // no offer.
    EXPECT_EQ(Role().Hero_CurHP(), 0);
    EXPECT_FALSE(Game().WaitFor([] { return Shows("ReBornPresent(Clone)"); }, 5));
    ExpectOneLossAndARunningMenu();
}

TEST_F(DefeatTest, ARetryCostsEnergyKeepsTheBuffAndWithoutEnergyOpensTheOffer) {
    Begin({kLatecomer});
    EnergyMgr& energy = EnergyMgr::Instance();
    // Leaves the price of one retry and 1 more: from 50 it uses 44, which leaves 6. The first
    // retry brings that to 1, too little for the second.
    energy.UseEnergy(energy.getCurrentEnergy() - kEnergy - 1);
    Profile().m_battlebuffID = 603;

    LoseByTheClock();
    EXPECT_EQ(Game().TextOf("Energy/Text"), "-5");
    Game().Tap("retry");
    Game().UntilScene("loading");
    Game().UntilScene("PlayScene_Range");
    Game().Wait(4);
    EXPECT_EQ(energy.getCurrentEnergy(), 1);
    EXPECT_EQ(Profile().m_battlebuffID, 603);
    EXPECT_EQ(Time::Scale(), 1);

    LoseByTheClock();
    Game().Tap("retry");
    Game().UntilShown("BuyEnergyBoard(Clone)");
    // The retry that cannot be paid for stays in the battle scene with the offer on top.
    EXPECT_EQ(Scene::Name(), "PlayScene_Range");
}

TEST_F(DefeatTest, TheShortcutsOpenFromLevelFiveAndUseUpTheBuff) {
    // The level just below the limit comes first; the same game then goes on to level 5 by way of
    // the menu.
    level = 4;
    Begin({kLatecomer});
    LoseByTheClock();
    EXPECT_FALSE(IsUsable("gotoShopButton"));
    Game().Tap("resultFailImage/exit");
    Game().UntilScene("MenuScene");

    level = 5;
    Begin({kLatecomer});
    Profile().m_battlebuffID = 603;
    LoseByTheClock();
    Game().Tap("gotoShopButton");
    // Both are read straight after the tap, before the menu loads, so the buff is gone as soon as
    // the shortcut is used.
    EXPECT_TRUE(GlobalData::m_exitToShop);
    EXPECT_EQ(Profile().m_battlebuffID, 0);
    Game().UntilScene("MenuScene");
}

TEST_F(DefeatTest, TheFirstRevivalIsCheaperAndAnIgnoredOfferClosesAfterNineSeconds) {
    Begin({kLatecomer});
    const int full = Role().Hero_CurHP();
    const int medkits = ItemManager::instance().getItemNumById(GameDefine::IntCURE_ID);
    Die();
    EXPECT_EQ(Game().TextOf("clockTime"), "0 0 : 0 9 Auto Off");
    EXPECT_FALSE(Shows("ButtonReborn"));
    Game().Tap("ButtonFirstReborn");
    // The offer closes at once, but time stays at 0 until the receipt has been confirmed with
    // shopSure.
    ASSERT_TRUE(Game().WaitFor([] { return !Shows("ReBornPresent(Clone)"); }, 1));
    Game().Wait(1);
    EXPECT_EQ(Time::Scale(), 0) << "the receipt covers the controls";

    // While getting up the role must be safe, or this would kill it with no offer to follow.
    HurtRole(1e6f);
    TapWhenReady("shopSure");
    // Long enough for the blow struck before the confirmation to have shown itself; full health
    // means that it had no effect.
    Game().Wait(8);
    EXPECT_EQ(Role().Hero_CurHP(), full);
    EXPECT_EQ(ItemManager::instance().getItemNumById(GameDefine::IntCURE_ID), medkits + 2);
    EXPECT_TRUE(Game().Reachable("fireButton"));

    Die();
    EXPECT_TRUE(Shows("ButtonReborn") && !Shows("ButtonFirstReborn"));
    // Brackets the nine seconds: no board after 8.5 s, and the board within 1 s more.
    Game().Wait(8.5f);
    EXPECT_FALSE(Shows("resultFailImage"));
    Game().UntilShown("resultFailImage", 1);
    ExpectOneLossAndARunningMenu();
}

// The fail board puts RETRY where REVIVE stood. A tap meant for REVIVE that lands as the clock runs out does not start
// the level again; one made once the board has been in view a moment does.
TEST_F(DefeatTest, ATapThatComesAsTheOfferRunsOutDoesNotRetry) {
    Begin({kLatecomer});
    Die();
    // Has to be read while the offer is up, since the button is gone once the clock has run out.
    const Vec2 revive = Game().RequirePoint("ButtonFirstReborn");
    const int energy = EnergyMgr::Instance().getCurrentEnergy();
    Game().UntilShown("resultFailImage", 10);
    const Node* hit = Ui::HitTest(revive);
    // Makes sure that the old point now lies on the retry button. Without this the tap could miss
    // everything and the test would pass for nothing.
    ASSERT_TRUE(hit && hit->IsUnder(Scene::Find("resultFailImage/retry")));
    Game().TapAt(revive);
    Game().Wait(1);
    EXPECT_EQ(Scene::Name(), "PlayScene_Range");
    // The early tap costs no energy. The second tap, a second later at the same point, starts the
    // level and takes 5.
    EXPECT_EQ(EnergyMgr::Instance().getCurrentEnergy(), energy);

    Game().TapAt(revive);
    Game().UntilScene("loading", 1);
    EXPECT_EQ(EnergyMgr::Instance().getCurrentEnergy(), energy - kEnergy);
}

TEST_F(DefeatTest, APurchaseHoldsTheOffersClockUntilItIsCancelled) {
    // Answers each call with an empty value, so the purchase is neither confirmed nor refused
    // until the test posts a message itself.
    struct SilentHost : Host {
        std::optional<Value> Call(std::string_view, std::string_view, const std::vector<Value>&) override {
            return Value();
        }
    };
    // The options are set ahead of Begin, which is the first call here to touch the game.
    options.application.host = std::make_shared<SilentHost>();
    options.application.assetFolders.push_back(DefaultAssetFolder() + "/../tests/game/battle/paying");
    Begin({kLatecomer});
    Die();
    Game().Tap("ButtonFirstReborn");
    // Longer than the whole nine seconds of the offer, so a clock that ran during the purchase
    // would have closed it. The text still shows 9.
    Game().Wait(12);
    EXPECT_EQ(Game().TextOf("clockTime"), "0 0 : 0 9 Auto Off");
    EXPECT_FALSE(IsUsable("ButtonFirstReborn"));

    HostBridge::Post("SDKManager", "payCancel", "");
    Game().Wait(0.1f);
    EXPECT_TRUE(IsUsable("ButtonFirstReborn"));
    // Once the purchase is cancelled the clock runs again, and the offer ends in a loss within the
    // nine seconds it had left.
    Game().UntilShown("resultFailImage", 9);
    EXPECT_TRUE(Profile().m_IsGameOver);
}

}  // namespace
