/*
 * Plays the board of items offered before a battle through taps, and checks what a purchase does
 * to the diamonds, the stock of grenades and the hero's health. Each test opens the board from the
 * map first, then sets up the player's diamonds or changes cells of the game's tables. Expected
 * prices and amounts are mostly read from the same shop table, so they follow its values. One test
 * counts pixels of the drawn picture instead of reading the scene.
 */
#include "MenuTest.h"
#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "game/core/EventName.h"
#include "game/menu/map/ItemChooseManager.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/VipManage.h"
#include "game/profile/items/ItemManager.h"
#include "support/WindowSizes.h"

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
        // The gift is written into the guide table's last row, and the board is then told to read
        // it again. The board must already be open, as its manager is looked up in the scene and
        // used unchecked.
        SetCell(guide::Instance(), guide::Instance().num(), "BUFF", gift);
        engine::Scene::FindComponent<ItemChooseManager>()->RefreshPrice();
    }

    static int Grenades() { return ItemManager::instance().getItemNumById(GameDefine::IntGRENADE_ID); }
    static int Offer(int number, const char* column) { return item_shop::Instance().getIntById(number, column); }
    // Works in battle, where something answers the event with the hero's data.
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
    // One balance pays for both offers, so the 100 must cover their sum.
    EXPECT_EQ(Profile().Diamonds(), 100 - Offer(2, "out_price") - Offer(4, "out_price"));

    // The roll is replaced by a buff whose effect is known.
    constexpr int kHealthBuff = 601;
    // Read before the buff is bought, as the measure for both battles.
    const int plainHealth = Profile().m_playerData->hero_total_HP;
    SetTutorialGift(kHealthBuff);
    Game().Tap("itemChooseBoard_4/buy");
    StartBattle();
    EXPECT_GT(HealthInBattle(), plainHealth);
    EXPECT_EQ(Game().TextOf("item_2/Text"), grenades);

    QuitBattle();
    // The second battle starts without buying again: the buff must be gone, while the grenades,
    // none of them thrown, keep their number.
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
    // Compared with the offer's amount alone, which counts on a profile that starts without
    // grenades.
    EXPECT_EQ(Grenades(), Offer(2, "item_number"));
    EXPECT_EQ(Profile().Diamonds(), 100);
}

// Drawn at every shape of window, the free offer's button shows its word and no diamond beside it, as a paid offer's
// button does.
TEST_F(ItemBoardTest, AFreeOffersButtonShowsNoPriceIcon) {
    OpenBoard();
    SetTutorialGift(2);
    const auto diamondPixels = [this](const engine::Picture& picture, std::string_view button) {
        // Boxes count y from the bottom and the picture's rows from the top, hence the flip below.
        // Two pixels are left off at each edge.
        const engine::Box box = *engine::Ui::ScreenBox(*engine::Scene::Find(button));
        int count = 0;
        for (int y = int(box.min.y) + 2; y < int(box.max.y) - 2; ++y) {
            for (int x = int(box.min.x) + 2; x < int(box.max.x) - 2; ++x) {
                const glm::u8vec4 pixel = picture.At(x, picture.size.y - 1 - y);
                // Bright blue alone passes: (90, 150, 220) counts, while white fails because its
                // blue does not exceed its red by 70.
                if (pixel.b > 170 && pixel.b > pixel.r + 70 && pixel.g > 110) ++count;
            }
        }
        return count;
    };
    for (const WindowSize& window : kWindowSizes) {
        SCOPED_TRACE(window.width);
        engine::Screen::SetSize(window.width, window.height);
        engine::Ui::UpdateLayout();
        Game().Step();
        const engine::Picture picture = ScreenPicture();
        // Stops before a picture of another size is read at places that do not fit it.
        ASSERT_EQ(picture.size, glm::ivec2(window.width, window.height));
        EXPECT_EQ(diamondPixels(picture, "itemChooseBoard_2/buy"), 0);
        // Shows that the count does find a diamond; without this, the 0 above would prove nothing.
        EXPECT_GT(diamondPixels(picture, "itemChooseBoard_3/buy"), 40) << "the paid offer's diamond is not drawn";
        EXPECT_EQ(Game().TextOf("itemChooseBoard_2/buy"), "Free");
    }
    engine::Screen::SetSize(kWindowSizes[0].width, kWindowSizes[0].height);
    engine::Ui::UpdateLayout();
}

TEST_F(ItemBoardTest, AVipPaysTheDiscountRoundedDownAndAShortageOpensTheOffer) {
    OpenBoard();
    SetCell(item_shop::Instance(), 2, "out_price", 16);
    VipManage::GetInstance().SetIsBuyVip(true);
    // The discount makes 16 into 12.8, charged as 12. The first tap leaves 11, where rounding up
    // would leave 10, and 11 is too little for the second tap, which opens the offer of diamonds.
    // With 24 both would succeed.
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
    // The first step back must uncover the map's own button, and the second leaves the map.
    EXPECT_TRUE(Game().Reachable("battleStart"));
    TapAndWait("BackBtn");
    EXPECT_FALSE(IsShown("LevelCanvas"));
}

}  // namespace
