#include "MenuTest.h"
#include "game/core/EventName.h"
#include "game/menu/map/ItemChooseManager.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/VipManage.h"
#include "game/profile/items/ItemManager.h"

namespace {

using namespace game;

class ItemBoardTest : public MenuTest {
protected:
    void OpenBoard() {
        OpenMap(1);
        TapAndWait("battleStart");
    }

    /// A player who is past the tutorial stays on its last step.
    static void SetTutorialGift(int gift) {
        SetCell(guide::Instance(), guide::Instance().num(), "BUFF", gift);
        engine::Scene::FindComponent<ItemChooseManager>()->RefreshPrice();
    }

    static int Grenades() { return ItemManager::instance().getItemNumById(GameDefine::IntGRENADE_ID); }
    static int Offer(int number, const char* column) { return item_shop::Instance().getIntById(number, column); }
    static int HealthInBattle() { return engine::EventBus::Ask(EventName::GETPLAYERDATA)->HeroData1()->hero_total_HP; }
};

TEST_F(ItemBoardTest, GrenadesLastAndABuffServesOneBattle) {
    OpenBoard();
    SetDiamonds(100);
    Game().Tap("itemChooseBoard_2/buy");
    Game().Tap("itemChooseBoard_4/buy");
    Game().UntilShown("bufferBoard", 1);
    const std::string grenades = std::to_string(Offer(2, "item_number"));
    EXPECT_EQ(Game().TextOf("battleItem_2/itemNumBoard"), grenades);
    EXPECT_EQ(Profile().Diamonds(), 100 - Offer(2, "out_price") - Offer(4, "out_price"));

    // The roll is replaced by a buff whose effect is known.
    constexpr int kHealthBuff = 601;
    const int plainHealth = Profile().m_playerData->hero_total_HP;
    SetTutorialGift(kHealthBuff);
    Game().Tap("itemChooseBoard_4/buy");
    StartBattle();
    EXPECT_GT(HealthInBattle(), plainHealth);
    EXPECT_EQ(Game().TextOf("item_2/Text"), grenades);

    QuitBattle();
    Game().Tap("battleStart");
    EXPECT_FALSE(IsShown("bufferBoard"));
    StartBattle();
    EXPECT_EQ(HealthInBattle(), plainHealth);
    EXPECT_EQ(Game().TextOf("item_2/Text"), grenades);
}

TEST_F(ItemBoardTest, AFreeOfferCostsNothingEvenToAPlayerWithDiamonds) {
    OpenBoard();
    SetDiamonds(100);
    SetTutorialGift(2);
    EXPECT_EQ(Game().TextOf("itemChooseBoard_2/buy"), "Free");
    Game().Tap("itemChooseBoard_2/buy");
    EXPECT_EQ(Grenades(), Offer(2, "item_number"));
    EXPECT_EQ(Profile().Diamonds(), 100);
}

TEST_F(ItemBoardTest, AVipPaysTheDiscountRoundedDownAndAShortageOpensTheOffer) {
    OpenBoard();
    SetCell(item_shop::Instance(), 2, "out_price", 16);
    VipManage::GetInstance().SetIsBuyVip(true);
    SetDiamonds(23);
    EXPECT_EQ(Game().TextOf("itemChooseBoard_2/buy"), "12.8");

    Game().Tap("itemChooseBoard_2/buy");
    Game().Tap("itemChooseBoard_2/buy");
    EXPECT_EQ(Profile().Diamonds(), 11);
    EXPECT_EQ(Grenades(), Offer(2, "item_number"));
    EXPECT_EQ(Offered(), EN_KindType::e_BigDiamond);
}

TEST_F(ItemBoardTest, BackClosesTheBoardBeforeTheMap) {
    OpenBoard();
    TapAndWait("BackBtn");
    EXPECT_TRUE(Game().Reachable("battleStart"));
    TapAndWait("BackBtn");
    EXPECT_FALSE(IsShown("LevelCanvas"));
}

}  // namespace
