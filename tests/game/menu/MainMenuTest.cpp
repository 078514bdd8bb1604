/*
 * Walks through the main menu and the screens and pop-ups it opens, checking that each leads back
 * to an intact menu. EnterMenu starts each test; taps and drags then drive the game, and the
 * results are read from the scene, the profile and the static menu pointers of MainFunc.
 * TapAndWait is used where a slide must end before the next step, a plain Tap where the test wants
 * to act during one. Tests that write to the profile directly send PLAYERDATACHANGE themselves so
 * that the menu redraws.
 */
#include <fmt/format.h>
#include "MenuTest.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/profile/VipManage.h"
#include "game/profile/energy/EnergyMgr.h"

namespace {

using namespace game;
using Pop = PopUiManager::EN_PopType;

class MainMenuTest : public MenuTest {
protected:
    // Looks the hero up by name on each call and dereferences the result, so it can be used only
    // while a search finds him.
    static engine::Node& Hero() { return *engine::Scene::Find("UIPlayer"); }

    // Reachable asks more than IsShown: a control that is drawn but covered by a leftover panel
    // fails here. The gun's camera and the settings must be gone as well.
    void ExpectMainMenu() {
        EXPECT_EQ(MainFunc::m_currentMenu, MainFunc::m_mainMenu);
        for (const char* control : {"SceneButton", "Imagefuc1", "Imagefuc6", "PresentVip", "PlayerDetailButton"}) {
            EXPECT_TRUE(Game().Reachable(control)) << control;
        }
        EXPECT_TRUE(IsShown("UIPlayer"));
        EXPECT_FALSE(IsShown("GunCamera") || IsShown("SettingPanel"));
    }
};

TEST_F(MainMenuTest, EveryScreenOpensAndHasAWayBack) {
    EnterMenu();
    // The hero's place is compared exactly after each return, so a small drift left by any one
    // screen is caught.
    const engine::Vec3 heroPlace = Hero().LocalPosition();
    for (const char* entry : {"SceneButton", "InfiniteButton", "Imagefuc1", "Imagefuc2", "Imagefuc3", "Imagefuc4",
                              "Imagefuc5", "Imagefuc6", "weaponCard_0", "weaponCard_1"}) {
        SCOPED_TRACE(entry);
        TapAndWait(entry);
        EXPECT_FALSE(IsShown("MainCanvas"));
        EXPECT_TRUE(MainFunc::m_currentMenu->IsActive());
        TapAndWait("BackBtn");
        ExpectMainMenu();
        EXPECT_EQ(Hero().LocalPosition(), heroPlace);
    }
}

TEST_F(MainMenuTest, OnlyTheSecondAndThirdCardsCoverAnEmptySlot) {
    EnterMenu();
    const std::string word = language::Instance().get(64, "word");
    // An empty word would equal a blank label, and the check on slots 1 and 2 would pass with
    // nothing written on the cards.
    ASSERT_FALSE(word.empty());
    // A weapon ID of 0 marks a slot as empty. The first card then loses its icon but gets neither
    // cover nor text, unlike the other two.
    for (int slot = 0; slot < 3; ++slot) Profile().P_weaponData[slot].m_weaponID = 0;
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    for (const int slot : {0, 1, 2}) {
        const engine::Node& card = *engine::Scene::Find(fmt::format("weaponCard_{}", slot));
        EXPECT_EQ(card.FindDescendant("PanelCover")->IsActive(), slot > 0) << slot;
        EXPECT_EQ(card.FindDescendant("TextNoWeapon2")->Require<engine::Text>()->GetText() == word, slot > 0) << slot;
        EXPECT_FALSE(card.FindDescendant("goodIcon")->Require<engine::Image>()->IsEnabled()) << slot;
    }
}

TEST_F(MainMenuTest, TheVipButtonTakesItsOwnedLookAndStaysUsable) {
    EnterMenu();
    game::VipManage::GetInstance().SetIsBuyVip(true);
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    // Owning VIP swaps the button's effects but must not disable it.
    EXPECT_TRUE(engine::Scene::Find("PresentVip")->Require<engine::Button>()->IsInteractable());
    EXPECT_TRUE(IsShown("PresentVip/ef_vip_tex"));
    EXPECT_FALSE(IsShown("PresentVip/uief_libaotubiao-liuguang"));
}

TEST_F(MainMenuTest, EveryOfferButtonOpensItsPack) {
    EnterMenu();
    const std::pair<const char*, EN_KindType> offers[]{{"PresentVip", EN_KindType::e_VIPPre},
                                                       {"PresentOffer", EN_KindType::e_NewBiePre},
                                                       {"CheapGift", EN_KindType::e_CheapGift},
                                                       {"PanelTop/Gold", EN_KindType::e_BigGOld},
                                                       {"PanelTop/Diamond", EN_KindType::e_BigDiamond}};
    for (const auto& [button, pack] : offers) {
        Game().Tap(button);
        EXPECT_EQ(Offered(), pack) << button;
        // Each pack opens in a window of the same name, so it is removed before the next tap;
        // otherwise it could cover the next button or be found in place of the new one.
        PopUiManager::GetInstance().RemovePopUI(engine::Scene::Find("PresentModel(Clone)"));
    }
}

TEST_F(MainMenuTest, TheAutomaticOffersComeOnceADayAndAfterTwoDefeats) {
    EnterMenu();
    PopUiManager& popUps = PopUiManager::GetInstance();
    // Fires one automatic trigger, notes the pack it offered and clears the window, so that the
    // next call starts with none open.
    const auto offerOf = [&](void (PopUiManager::*trigger)()) {
        (popUps.*trigger)();
        const EN_KindType pack = Offered();
        popUps.RemovePopUI(engine::Scene::Find("PresentModel(Clone)"));
        return pack;
    };
    // The first call of the day offers VIP, and the second, on the same day, offers nothing.
    EXPECT_EQ(offerOf(&PopUiManager::ShowVIPPresentOrDiamondByAuto), EN_KindType::e_VIPPre);
    EXPECT_EQ(offerOf(&PopUiManager::ShowVIPPresentOrDiamondByAuto), EN_KindType::e_Null);

    // One defeat is recorded before each call: the first brings nothing, the second the pack, and
    // the third nothing again, since the count starts over.
    for (const EN_KindType expected : {EN_KindType::e_Null, EN_KindType::e_ELITE, EN_KindType::e_Null}) {
        Save().saveFailNum();
        EXPECT_EQ(offerOf(&PopUiManager::ShowOldManAndBestPowerPresentByAuto), expected);
    }
}

TEST_F(MainMenuTest, TapsDuringASlideLeaveOneScreenShown) {
    EnterMenu();
    // Three taps arrive without a wait between them. The last one decides, and neither the shop
    // nor the main menu may stay active beneath the role screen.
    Game().Tap("Imagefuc5");
    Game().Tap("Imagefuc5");
    TapAndWait("Imagefuc6");
    EXPECT_TRUE(MainFunc::m_roleCanvas->IsActive());
    EXPECT_FALSE(MainFunc::m_shopMenu->IsActive() || MainFunc::m_mainMenu->IsActive());
    TapAndWait("BackBtn");

    // Back is tapped while the detail panel is still coming in; the panel must close all the same.
    Game().Tap("PlayerDetailButton");
    TapAndWait("BackBtn");
    EXPECT_FALSE(IsShown("PanelInfo"));
    ExpectMainMenu();
}

TEST_F(MainMenuTest, TheHeroDetailTurnsTheHeroAndClosesWithBack) {
    EnterMenu();
    Game().Tap("PlayerDetailButton");
    Game().Wait(1);
    EXPECT_EQ(Game().TextOf("hpInfoPanel"), std::to_string(Profile().m_playerData->hero_total_HP));
    Game().Tap("statisTab");
    EXPECT_EQ(Game().TextOf("maxLevelPanel"), "1-1");

    // A drag of 90 units to the left turns the hero by about 90 degrees, from his resting 180 to
    // about 270. Closing the panel brings him back to 180.
    Game().Drag({400, 360}, {310, 360}, 0.5f);
    EXPECT_NEAR(Hero().LocalEulerAngles().y, 270, 15);
    TapAndWait("BackBtn");
    EXPECT_NEAR(Hero().LocalEulerAngles().y, 180, 0.1f);
    ExpectMainMenu();
}

TEST_F(MainMenuTest, LeavingTheRoleScreenMidTurnLetsTheHeroFinishHisTurn) {
    EnterMenu();
    engine::Node& hero = Hero();  // The weapon screen hides him from a search by name.
    // Taken before the role screen opens, because these are the values he must have again at the
    // end.
    const engine::Vec3 place = hero.LocalPosition(), size = hero.LocalScale();
    // Starts him a quarter turn from his resting 180, so that the turn is still under way when the
    // weapon screen replaces the role screen 0.3 seconds later.
    hero.SetLocalEulerAngles({0, 90, 0});
    Game().Tap("Imagefuc6");
    Game().Wait(0.3f);
    Game().Tap("carried_0");
    Game().Wait(1.2f);
    EXPECT_NEAR(hero.LocalEulerAngles().y, 180, 0.1f);
    EXPECT_NEAR(glm::distance(hero.LocalPosition(), place), 0, 0.01f);
    EXPECT_NEAR(glm::distance(hero.LocalScale(), size), 0, 0.01f);
}

TEST_F(MainMenuTest, TheRoleScreenLeadsToWhatTheHeroCarries) {
    EnterMenu();
    TapAndWait("Imagefuc6");
    TapAndWait("worn_3");
    EXPECT_EQ(Game().TextOf("equipName"), equip::Instance().getById(204, "equip_name"));
    // The upgrade is made on the gear screen; the role screen must show the new level when it is
    // next opened.
    Game().Tap("diamondUpgrade");
    TapAndWait("BackBtn");

    TapAndWait("Imagefuc6");
    EXPECT_EQ(Game().TextOf("worn_3/level"), "Lv.2");
    TapAndWait("carried_0");
    EXPECT_TRUE(IsShown("weaponInfoPanel"));
    // Back from the weapon screen leads straight to the main menu, though it was opened from the
    // role screen.
    TapAndWait("BackBtn");
    ExpectMainMenu();
}

TEST_F(MainMenuTest, TheShownGunMostlyShowsItsSideAndFollowsADrag) {
    EnterMenu();
    TapAndWait("Imagefuc1");
    // The turntable's up axis serves as the barrel's direction. It stays level, so a small z means
    // that the gun is seen from the side.
    const auto barrel = [] { return engine::Scene::Find("turntable")->Up(); };
    const engine::Vec3 start = barrel();
    int sideOn = 0;
    // 63 steps of 0.1 seconds make 6.3 seconds, about one turn of two pi. At an even speed |z|
    // would be below 0.5 for a third of it, some 21 steps; more than 40 proves that the gun
    // lingers side-on.
    for (int tenth = 0; tenth < 63; ++tenth) {
        Game().Wait(0.1f);
        sideOn += std::abs(barrel().z) < 0.5f;
    }
    EXPECT_GT(sideOn, 40);
    EXPECT_GT(glm::dot(barrel(), start), 0.99f) << "a whole turn takes two pi seconds";

    const engine::Vec3 before = barrel();
    Game().Drag({500, 360}, {320, 360}, 0.3f);
    // A dot product below -0.85 means a turn of more than 148 degrees, so the drag of 180 units
    // has to bring the gun nearly half way round.
    EXPECT_LT(glm::dot(barrel(), before), -0.85f);
    EXPECT_NEAR(barrel().y, 0, 0.01f);
}

TEST_F(MainMenuTest, AShortcutFromADefeatOpensItsScreenOverTheMap) {
    // Set before EnterMenu, since the shortcut is taken on arrival. The request must be cleared
    // afterwards, or the next visit would open the gear again.
    GlobalData::m_isExitFormBattle = GlobalData::m_exitToEquip = true;
    EnterMenu();
    EXPECT_TRUE(IsShown("EquipCanvas") && IsShown("UIPlayer"));
    EXPECT_FALSE(IsShown("LevelCanvas") || IsShown("MainCanvas") || GlobalData::m_exitToEquip);
}

TEST_F(MainMenuTest, TheTopBarFollowsTheProfile) {
    EnterMenu();
    EXPECT_FALSE(IsShown("timeText"));
    // The countdown is hidden while energy is full and appears once some is spent.
    EnergyMgr::Instance().UseEnergy(10);
    SetDiamonds(1234);
    Game().Step();
    const int limit = EnergyMgr::Instance().m_myData->m_recoverLimit;
    EXPECT_EQ(Game().TextOf("TextVit"), std::to_string(limit - 10) + " / " + std::to_string(limit));
    EXPECT_EQ(Game().TextOf("TextDiamond"), "1234");
    EXPECT_TRUE(IsShown("timeText"));
}

using PopUpTest = MenuTest;

TEST_F(PopUpTest, OffersTakeTurnsAndSuitThePrice) {
    EnterMenu();
    PopUiManager& popUps = PopUiManager::GetInstance();
    const auto takeOffer = [&] {
        const int pack = static_cast<int>(Offered());
        popUps.RemovePopUI(engine::Scene::Find("PresentModel(Clone)"));
        return pack;
    };
    // Each kind keeps its own turn: the rocket offer begins with pack 15 although the antitank
    // offer has just shown it, and then each goes on to its own second pack, 27 and 26.
    const std::pair<Pop, int> turns[]{{Pop::e_OldMan, 17},           {Pop::e_OldMan, 16},
                                      {Pop::e_OldMan, 17},           {Pop::e_AntitankProAndItem, 15},
                                      {Pop::e_RocketProAntItem, 15}, {Pop::e_AntitankProAndItem, 26},
                                      {Pop::e_RocketProAntItem, 27}};
    for (const auto& [kind, pack] : turns) {
        popUps.ShowPopUI(kind, true);
        EXPECT_EQ(takeOffer(), pack);
    }
    // The prices sit on both sides of each limit: up to 660 gives pack 5, up to 1875 pack 25, and
    // anything above pack 6.
    for (const auto& [price, pack] : {std::pair{660.f, 5}, {661.f, 25}, {1875.f, 25}, {1876.f, 6}}) {
        popUps.ShowDiamondGift(price);
        EXPECT_EQ(takeOffer(), pack);
    }
}

TEST_F(PopUpTest, TimeStandsUntilTheLastPausingPopUpCloses) {
    EnterMenu();
    PopUiManager& popUps = PopUiManager::GetInstance();
    // With the VIP pack recorded as bought, its pop-up does not open. The custom dialog does not
    // open through ShowPopUI either, only through ShowPresentPopUI with its text, so time keeps
    // running.
    Save().saveVIPPresent();
    popUps.ShowPopUI(Pop::e_Vip, true);
    popUps.ShowPopUI(Pop::e_CustomDialog, true);
    EXPECT_EQ(engine::Time::Scale(), 1) << "nothing opened";

    popUps.ShowPopUI(Pop::e_NetError, true);
    popUps.ShowPopUI(Pop::e_FailBuyBoard, true);
    popUps.ShowPresentPopUI(Pop::e_CustomDialog, "Please check the network");
    EXPECT_EQ(Game().TextOf("DialogBoard(Clone)/CurUi/PanelBg/shopSuccess"), "Please check the network");
    // Three pop-ups are open and each tap closes one. Time must stand still after the first two
    // and run again only after the third.
    for (const float scaleAfter : {0.f, 0.f, 1.f}) {
        TapAndWait("confirm");
        EXPECT_EQ(engine::Time::Scale(), scaleAfter);
    }
}

TEST_F(PopUpTest, ALevelUpShowsBothLevelsAndRaisesTheEnergyLimit) {
    EnterMenu();
    PopUiManager& popUps = PopUiManager::GetInstance();
    // Health and limit are read before the experience is added, as the levels gained change both.
    const int healthBefore = Profile().m_playerData->hero_total_HP;
    const int limitBefore = EnergyMgr::Instance().m_myData->m_recoverLimit;
    while (Profile().GetPlayerLevel() < 10) Profile().AddExp(Profile().m_playerData->hero_MaxEXP);

    // Nine levels were gained at once, and a single pop-up covers them all, from 1 to 10.
    popUps.ShowPopUI(Pop::e_LevelUp, false);
    Game().Wait(kSlideSeconds);
    EXPECT_EQ(Game().TextOf("bmBeforeLvup"), "1");
    EXPECT_EQ(Game().TextOf("bmAfterLvup"), "10");
    EXPECT_EQ(Game().TextOf("hpbeforfText"), std::to_string(healthBefore));
    EXPECT_EQ(Game().TextOf("hpafterText"), std::to_string(Profile().m_playerData->hero_total_HP));
    const int limit = EnergyMgr::Instance().m_myData->m_recoverLimit;
    EXPECT_GT(limit, limitBefore);
    EXPECT_EQ(Game().TextOf("energyafterText"), std::to_string(limit));
    Game().Tap("confirm");
    EXPECT_FALSE(IsShown("lvUpBg"));
}

}  // namespace
