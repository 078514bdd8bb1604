// The weapon screen, the equipment screen and the bag.

#include "MenuTest.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"
#include "game/economy/platform/SdkManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/equipment/EquipManager.h"
#include "game/menu/equipment/EquipUIData.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/profile/VipManage.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/items/ItemManager.h"
#include "support/ProfileTest.h"

using namespace game;

namespace {

// Drives the weapon, equipment and bag screens by tapping their controls, then checks both what is
// shown and what the profile and save hold. The fixtures read part and equipment levels out of
// configuration ids, set gold to an exact sum and change single table cells, so each test makes
// its own prices, odds and materials. Most tests enter the menu first and then alter tables or the
// profile before opening the screen they examine. Purchases can be split into an order and a later
// payment, which lets a test move to another screen in between.
constexpr int kGun = 1101;
constexpr int kGrenade = 401;
constexpr int kSteel = 301;

// Ids end in a two-digit level. For a gun part, the gun comes first, then the part, then the
// level: 1101240 is gun 1101, part 2, level 40. For equipment, 202040 is item 202 at level 40.
// Taking the id modulo 100 therefore gives the level.
class Armory : public MenuTest {
protected:
    static WeaponDataManager& Guns() { return WeaponDataManager::instance(); }
    static ItemManager& Bag() { return ItemManager::instance(); }
    static int PartLevel(int gun, int part) { return Guns().GetPartConfigID(gun, part) % 100; }
    static int EquipLevel(int slot) { return Profile().P_playerData.m_equipID[slot] % 100; }
    // MoneyChange takes a difference, not a total. With 500 held and 100 wanted, the change passed
    // is -400.
    static void SetGold(int count) { Profile().MoneyChange(count - Profile().GoldMoney()); }
    static bool IsUsable(const char* button) { return engine::Scene::Find(button)->Get<engine::Button>()->IsUsable(); }

    // Leaves the parts screen open on the first gun, kGun. Tests that need the gun's info screen
    // must tap BackBtn first.
    void OpenParts() {
        EnterMenu();
        TapAndWait("Imagefuc1");
        Game().Tap("upgradeButton");
    }

    /// Starts a purchase whose payment is still to come.
    void Order(const char* button) {
        // The payment type has to be set before the tap, because the tap is what starts the
        // purchase.
        SdkManager::GetInstance().m_type = SdkManager::EN_SdkType::e_sdkpay;
        Game().Tap(button);
        Game().Wait(0.1f);
    }
    // Stands in for the payment service's answer. The pack's enum number travels as text in the
    // first argument, so the callback names the pack but neither the part nor the gun it was
    // bought for.
    void Pay(EN_KindType pack) {
        SdkManager::GetInstance().BuyCallBack(std::to_string(static_cast<int>(pack)), "1", "0", "", "");
    }

    /// Makes the first upgrade of the goggles need two pieces of steel.
    static void RequireSteelForGoggles() {
        // The cost row is found through the first goggles row, 201001, instead of being written
        // out as an id. The tables must already be loaded, so call this after EnterMenu.
        const int costId = equip_up::Instance().getIntById(201001, "cost_ID");
        SetCell(cost::Instance(), costId, "cost_type", 1);
        SetCell(cost::Instance(), costId, "obj_ID_1", kSteel);
        SetCell(cost::Instance(), costId, "obj_nub_1", 2);
    }
};

// Answers each host call with an empty value and never reports a payment, so in these tests the
// payment comes from Pay.
struct SilentHost : engine::Host {
    std::optional<engine::Value> Call(std::string_view, std::string_view, const std::vector<engine::Value>&) override {
        return engine::Value();
    }
};

class ArmoryOnPhone : public Armory {
protected:
    ArmoryOnPhone() { options.application.host = std::make_shared<SilentHost>(); }
};

}  // namespace

// Walks the guns from 1101 upwards. The list holds, in order, the one control that each gun should
// show, so every pass expects its own entry visible and the other five hidden.
TEST_F(Armory, EachGunOffersWhatItsOwnershipAllows) {
    EnterMenu();
    Guns().weaponUnLock(1103);
    TapAndWait("Imagefuc1");
    const std::vector<std::string> controls{"dressedImage", "special/pay",    "dressButton",
                                            "buyButton",    "special/xinbin", "special/wujin"};
    for (const std::string& expected : controls) {
        for (const std::string& control : controls) EXPECT_EQ(IsShown(control), control == expected) << expected;
        // Matches both dressedImage and dressButton: only a gun that is carried or can be carried
        // may be upgraded.
        EXPECT_EQ(IsShown("upgradeButton"), expected.starts_with("dress"));
        // Done after this gun's checks, since equipping it changes which control it shows. The
        // first carried weapon then becomes 1103001, which is gun 1103 at level 1.
        if (expected == "dressButton") Game().Tap("dressButton");
        Game().Tap("ButtonWpRight");
    }
    EXPECT_EQ(Profile().GetFirstWeaponIDs(), 1103001);

    Game().Tap("ImageWep4");
    EXPECT_EQ(Guns().getWeaponId(), 1106);
}

// The fourth gun, index 3, is priced at 99 because a fifth off gives 79.2. A price that divides
// evenly would not reveal rounding.
TEST_F(Armory, ALockedGunShowsItsPriceWithTheVipDiscountUnrounded) {
    EnterMenu();
    SetCell(goods::Instance(), wpnConfig::Instance().getIntById(kGun + 3, "wpn_shop_ID"), "price", 99);
    MainFunc::gotoWeapon(0, 3);
    Game().Wait(kSlideSeconds);
    for (const auto& [isVip, shown] : {std::pair{false, "99"}, {true, "79.2"}}) {
        VipManage::GetInstance().SetIsBuyVip(isVip);
        // The label is already on screen, so the refresh event is sent for it to be drawn again
        // with the new VIP state.
        engine::EventBus::Send(EventName::WEAPONUIREFRESH);
        EXPECT_EQ(Game().TextOf("buyButton/diamond/numText"), shown) << isVip;
    }
}

// Compares a promise with its outcome: the power shown under the max toggle must equal, as text,
// the power shown once every part has really been raised.
TEST_F(Armory, MaxToggleShowsThePowerThatUpgradesReach) {
    OpenParts();
    Game().Tap("BackBtn");
    const std::string now = Game().TextOf("info/fireText");
    const float damage = std::stof(Game().TextOf("fire_power/value"));
    Game().Tap("maxToggle");
    const std::string promised = Game().TextOf("info/fireText");
    Game().Tap("curToggle");
    // Switching back must restore the present figure, so the preview has not altered the gun.
    EXPECT_EQ(Game().TextOf("info/fireText"), now);

    Game().Tap("upgradeButton");
    Game().Tap("allButton");
    Game().Tap("shopSure");
    for (const char* control : {"allButton", "onceButton", "upgradeButton", "diamondUpgrade"}) {
        EXPECT_FALSE(IsShown(control)) << control;
    }
    Game().Tap("BackBtn");
    EXPECT_EQ(Game().TextOf("info/fireText"), promised);
    EXPECT_GT(std::stoi(promised), std::stoi(now));
    EXPECT_GT(std::stof(Game().TextOf("fire_power/value")), damage);
}

TEST_F(Armory, FailedPartRollKeepsTheGoldAndOffersMore) {
    OpenParts();
    // A success value of -1 makes the upgrade fail every time. The gold is set to exactly one
    // upgrade's price, so a balance of zero shows that one attempt was paid for.
    SetCell(wpn_parts::Instance(), 1101101, "wpn_success", -1);
    SetGold(wpn_parts::Instance().getIntById(1101101, "wpn_up_gold"));
    Game().Tap("upgradeButton");
    EXPECT_EQ(Profile().GoldMoney(), 0);
    EXPECT_EQ(PartLevel(kGun, 1), 1);
    // The saved count goes up for a failed attempt too, although the part stays at level 1.
    EXPECT_EQ(Save().loadWeaponUpNum(), 1);
    EXPECT_NE(Offered(), EN_KindType::e_Null);
}

// Part 1 is at level 1 but its diamond price is -1. Part 2 has a valid price of 1 but is already
// at level 40. Each is thus refused for one reason alone, and the unchanged diamond count at the
// end covers the equipment cases as well.
TEST_F(Armory, DiamondUpgradesRefuseTheTopLevelAndAMissingPrice) {
    EnterMenu();
    const int diamonds = Profile().Diamonds();
    SetCell(wpn_parts::Instance(), 1101101, "wpn_up_diamond", -1);
    SetCell(wpn_parts::Instance(), 1101240, "wpn_up_diamond", 1);
    Guns().OnceUpgradeMax(2);
    for (int part : {1, 2}) {
        Guns().ChosePartByWeapon(part);
        EXPECT_FALSE(Guns().QuickPartUpgrade(part));
    }
    // Of 18 times 7 parts one is full, and each of the others has 39 levels to go from 1 to 40:
    // 125 * 39 = 4875. A refused upgrade that raised part 1 after all would lower this sum.
    EXPECT_EQ(Guns().GetAllWeaponUpCount(), (18 * 7 - 1) * 39);

    SetCell(equip_up::Instance(), 201001, "equip_diamond", -1);
    SetCell(equip_up::Instance(), 202040, "equip_diamond", 1);
    EquipManager::OnceUpgradeMax(1);
    TapAndWait("Imagefuc2");
    for (const char* slot : {"equip_0", "equip_1"}) {
        Game().Tap(slot);
        EXPECT_FALSE(IsShown("diamondUpgrade"));
        // The button is hidden, so the operation is called directly to show that it refuses by
        // itself.
        EquipManager::Instance->QuickUpgrade();
    }
    EXPECT_EQ(EquipLevel(0), 1);
    EXPECT_EQ(EquipLevel(1), 40);
    EXPECT_EQ(Profile().Diamonds(), diamonds);
}

// The selection is moved on between each order and its payment. What was selected at the order
// must be raised, not what is selected or open when the payment arrives.
TEST_F(ArmoryOnPhone, LatePaymentRaisesWhatWasSelectedWhenBuying) {
    OpenParts();
    Game().Tap("part/grid/3");
    Order("onceButton");
    Game().Tap("BackBtn");
    Pay(EN_KindType::e_OnceMaxLevel);
    Game().Tap("shopSure");
    EXPECT_EQ(PartLevel(kGun, 3), 40);
    EXPECT_EQ(PartLevel(kGun, 1), 1);

    Game().Tap("upgradeButton");
    Order("allButton");
    Game().Tap("BackBtn");
    // Moves on to gun 1102 and then leaves the screen, so the payment for gun 1101 arrives with
    // neither that gun nor its parts on view.
    Game().Tap("ButtonWpRight");
    TapAndWait("BackBtn");
    const auto power = Profile().m_weaponData[0]->Weapon_all_combat();
    Pay(EN_KindType::e_WEAPONALLMAX);
    Game().Tap("shopSure");
    EXPECT_EQ(Guns().GetWeaponCanUpCount(kGun), 0);
    EXPECT_EQ(PartLevel(kGun + 1, 1), 1);
    EXPECT_GT(Profile().m_weaponData[0]->Weapon_all_combat(), power);
    // The single part counts as one and the whole gun as seven, even though part 3 was already
    // full when the second pack arrived.
    EXPECT_EQ(Save().loadWeaponUpNum(), 1 + 7);

    TapAndWait("Imagefuc2");
    Game().Tap("equip_3");
    Order("onceButton");
    Game().Tap("equip_1");
    TapAndWait("BackBtn");
    Pay(EN_KindType::e_OnceMaxLevel);
    EXPECT_EQ(EquipLevel(3), 40);
    // Five pieces of equipment with one now full leave four, each 39 levels short: 156.
    EXPECT_EQ(EquipManager::GetAllEquipUpCount(), 4 * 39);

    Game().Tap("shopSure");
    TapAndWait("Imagefuc2");
    Order("allButton");
    TapAndWait("BackBtn");
    Pay(EN_KindType::e_EQUIPALLMAX);
    EXPECT_EQ(EquipManager::GetAllEquipUpCount(), 0);
    EXPECT_EQ(EquipLevel(1), 40);
}

TEST_F(ArmoryOnPhone, OnlyTheOnePartPackPlaysTheLevelUpTune) {
    // Gives the name of the clip last set on the music manager's sound source, or an empty name
    // when none is set.
    const auto lastSound = [] {
        const auto* audio = engine::Scene::FindComponent<AudioMusicManager>()->GetNode()->Get<engine::SoundSource>();
        return audio->GetClip() ? audio->GetClip()->name : "";
    };
    OpenParts();
    Order("onceButton");
    Pay(EN_KindType::e_OnceMaxLevel);
    EXPECT_EQ(lastSound(), "UI_levelup_wpn");

    Game().Tap("shopSure");
    Order("allButton");
    // Another sound must have replaced the tune by now; otherwise the last check could not tell an
    // old tune from a new one.
    ASSERT_NE(lastSound(), "UI_levelup_wpn");
    Pay(EN_KindType::e_WEAPONALLMAX);
    // Proves that the pack was delivered, so the missing tune is not just a payment that did
    // nothing.
    EXPECT_EQ(Guns().GetWeaponCanUpCount(kGun), 0);
    EXPECT_NE(lastSound(), "UI_levelup_wpn");
}

// Takes away one requirement at a time: first gold without steel, then steel with one gold too
// few, then both. The first two must leave gold and steel as they were.
TEST_F(Armory, EquipmentChargesNothingUntilEverythingIsThere) {
    EnterMenu();
    RequireSteelForGoggles();
    TapAndWait("Imagefuc2");
    const int price = EquipUIData(0).m_nowData.m_need_gold;
    const int health = Profile().m_playerData->hero_total_HP;
    SetGold(price);
    Game().Tap("upgradeButton");
    EXPECT_EQ(Profile().GoldMoney(), price);
    ASSERT_TRUE(IsShown("DialogBoard(Clone)"));
    // Removed at once so that the board does not stay over the upgrade button for the next tap.
    engine::Scene::Find("DialogBoard(Clone)")->DestroyNow();

    Bag().AddItem(kSteel, 3);
    SetGold(price - 1);
    EXPECT_FALSE(IsShown("canLevelUp_0"));
    Game().Tap("upgradeButton");
    EXPECT_NE(Offered(), EN_KindType::e_Null);
    EXPECT_EQ(Bag().getItemNumById(kSteel), 3);

    SetGold(price);
    EXPECT_TRUE(IsShown("canLevelUp_0"));
    EquipManager::Instance->LevelUp();
    EXPECT_EQ(Profile().GoldMoney(), 0);
    // The upgrade uses two of the three pieces.
    EXPECT_EQ(Bag().getItemNumById(kSteel), 1);
    EXPECT_EQ(Game().TextOf("curEquipLevelText"), "Lv.2");
    EXPECT_GT(Profile().m_playerData->hero_total_HP, health);
}

// The player has the menu of level 2, so a source at level 9 is locked and must leave the item's
// window open, while a source at level 2 must lead to that level's start button.
TEST_F(Armory, MissingMaterialLeadsToALevelThatDropsIt) {
    EnterMenu(2);
    RequireSteelForGoggles();
    SetCell(items::Instance(), kSteel, "items_get", 9);
    TapAndWait("Imagefuc2");
    Game().Tap("materItem(Clone)");
    Game().Tap("ButtonGet");
    EXPECT_TRUE(IsShown("ItemGetUi")) << "level 9 is locked";
    Game().Tap("ItemGetUi/Panel/Button");

    SetCell(items::Instance(), kSteel, "items_get", 2);
    Game().Tap("materItem(Clone)");
    // Opening the window a second time must not leave the first visit's row beside the new one.
    EXPECT_EQ(playtest::FindAll("ButtonGet").size(), 1u);
    TapAndWait("ButtonGet");
    EXPECT_EQ(GlobalData::levelNum(), 2);
    EXPECT_TRUE(Game().Reachable("battleStart"));
    EXPECT_FALSE(IsShown("EquipCanvas"));
}

using EquipmentRows = ProfileTest;

TEST_F(EquipmentRows, AreFoundByWhatTheyHoldInFileOrderWhateverTheirIds) {
    // The goggles' later levels under ids of no form, out of order, each level twice: the first row counts.
    ReplaceTable("equip_up",
                 "equip_all_ID,equip_ID,equip_LV,equip_combat_add,hero_HP_add,hero_def_add,hero_crit_add,"
                 "hero_reload_speed_add,hero_item_cool_add,hero_speed_add,hero_item_power_add,equip_gold,"
                 "equip_diamond,equip_success,cost_ID\n"
                 "201001,201,1,0,0,0,0,0,0,0,0,100,3,1,20101\n"
                 "7,201,3,30,10,0,0,0,0,0,0,300,-1,1,20103\n"
                 "5,201,2,15,5,0,0,0,0,0,0,200,4,1,20102\n"
                 "201002,201,2,99,99,0,0,0,0,0,0,999,9,1,20102\n"
                 "201003,201,3,77,77,0,0,0,0,0,0,777,-1,1,20103\n"
                 "202001,202,1,0,0,0,0,0,0,0,0,1,1,1,20101\n"
                 "203001,203,1,0,0,0,0,0,0,0,0,1,1,1,20101\n"
                 "204001,204,1,0,0,0,0,0,0,0,0,1,1,1,20101\n"
                 "205001,205,1,0,0,0,0,0,0,0,0,1,1,1,20101\n");
    // Called after the table is replaced, so the game starts with these rows.
    Start();
    const auto level = [](const EquipUIData::ST_EQUIPINFO& row) { return std::pair{row.m_level, row.m_need_gold}; };
    using Level = std::pair<int, int>;
    const EquipUIData first(0);
    EXPECT_EQ(level(first.m_nowData), Level(1, 100));
    EXPECT_EQ(level(first.m_nextData), Level(2, 200));
    EXPECT_EQ(first.m_nextData.m_hp, 5);
    EXPECT_EQ(level(first.m_maxData), Level(3, 300));
    EXPECT_EQ(first.LevelsLeft(), 2);

    // The carried id is that of the second level 2 row, priced 999 gold and 9 diamonds. The id
    // only tells item and level; the data still comes from the first such row, with 200 gold and 4
    // diamonds.
    Profile().P_playerData.m_equipID[0] = 201002;
    const EquipUIData second(0);
    EXPECT_EQ(level(second.m_nowData), Level(2, 200));
    EXPECT_EQ(second.m_nowData.m_need_diamond, 4);
    EXPECT_EQ(level(second.m_nextData), Level(3, 300));
    // The second slot's item has a single row, so its first level is also its last.
    EXPECT_EQ(EquipUIData(1).LevelsLeft(), 0);
}

// Sells two of five grenades, then the remaining three. The total must come to exactly five
// prices, and the seven pieces of steel must stay untouched.
TEST_F(Armory, BagSellsPartOfAStackAndThenTheRest) {
    EnterMenu();
    Bag().AddItem(kGrenade, 5);
    Bag().AddItem(kSteel, 7);
    const int price = items::Instance().getIntById(kGrenade, "items_sell");
    SetGold(0);
    TapAndWait("Imagefuc3");
    for (const char* control : {"ButtonSellShow", "sellLess", "sellMore", "sellSure"}) Game().Tap(control);
    EXPECT_EQ(Profile().GoldMoney(), 2 * price);
    EXPECT_EQ(Game().TextOf("stack_401"), "3");

    // Asking for more after choosing all must not go past the three that are left.
    for (const char* control : {"ButtonSellShow", "sellAll", "sellMore"}) Game().Tap(control);
    EXPECT_EQ(Game().TextOf("TextSellNum"), "3");
    // Fetched before the sale, because the operation is called on this window after sellSure has
    // finished with it.
    engine::Node* window = engine::Scene::Find("ItemSellUi");
    Game().Tap("sellSure");
    window->CallOperation("sell");  // A second press must not sell the steel.
    EXPECT_EQ(Profile().GoldMoney(), 5 * price);
    EXPECT_FALSE(IsShown("stack_401"));
    EXPECT_EQ(Game().TextOf("TextItemNum1"), "7");

    Game().Tap("itemBtn2");
    EXPECT_FALSE(IsUsable("ButtonSellShow"));
    Game().Tap("itemBtn3");
    TapAndWait("ButtonItemUse");
    EXPECT_TRUE(IsShown("weaponInfoPanel"));
}

TEST_F(Armory, BagColoursItsNamesByQualityAndItsSourceRowsByDifficulty) {
    EnterMenu();
    Bag().AddItem(kSteel, 2);
    SetCell(items::Instance(), kSteel, "items_get", "2|45|-1");
    TapAndWait("Imagefuc3");
    // Qualities 1 to 3 have colours of their own. Both 0 and the unlisted 7 must come out white.
    const std::pair<int, engine::Color> qualities[] = {
        {0, {1, 1, 1, 1}}, {1, {0, 1, 0, 1}}, {2, {0, 0, 1, 1}}, {3, {1, 0, 1, 1}}, {7, {1, 1, 1, 1}}};
    for (const auto& [quality, colour] : qualities) {
        SetCell(items::Instance(), kSteel, "items_value", quality);
        // Tapped after each change of the cell so that the texts are drawn again with the new
        // quality.
        Game().Tap("itemBtn3");
        for (const char* text : {"TextItemName1", "TextItemNum1"}) {
            EXPECT_EQ(engine::Scene::Find(text)->Require<engine::Text>()->GetColor(), colour) << quality << text;
        }
    }

    Game().Tap("ButtonItemGet");
    std::vector<std::string> kinds;
    for (engine::Node* row : playtest::FindAll("TypeText")) kinds.push_back(row->Require<engine::Text>()->GetText());
    // Three sources give two rows: level 2 is normal, 45 is difficult, and -1 yields no row.
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"<color=#00ff00>[Normal]</color>", "<color=#ff0000>[Difficult]</color>"}));
}

// Each round must end on the home menu, since the next one enters the battle from there.
TEST_F(Armory, FailBoardShortcutsOpenTheirScreensWhichLeadBackHome) {
    EnterMenu(4);
    const std::pair<const char*, const char*> shortcuts[] = {
        {"gotoWeaponButton", "partInfo"}, {"gotoEquipButton", "equipBg"}, {"gotoShopButton", "allScoll"}};
    for (const auto& [button, screen] : shortcuts) {
        SCOPED_TRACE(button);
        playtest::EnterBattle(Game(), 5);
        Game().Wait(3);
        engine::EventBus::Send(EventName::GAMEFAIL_NODEAD);
        ASSERT_TRUE(Game().WaitFor([&] { return Game().Reachable(button) != nullptr; }, 10));
        Game().Tap(button);
        Game().UntilScene("MenuScene");
        Game().Wait(kSlideSeconds);
        EXPECT_TRUE(IsShown(screen));
        EXPECT_FALSE(IsShown("LevelCanvas"));

        // An offer may lie on top and is closed first. The weapon shortcut opens the parts, one
        // screen deeper than the others, and so needs one more step back.
        if (Offered() != EN_KindType::e_Null) TapAndWait("CloseButton");
        if (IsShown("partInfo")) TapAndWait("BackBtn");
        TapAndWait("BackBtn");
        EXPECT_TRUE(Game().Reachable("Imagefuc1"));
    }
}

// Gun 1103 is shown while 1101 is carried, so the figures expected are the table's differences
// between those two rows.
TEST_F(Armory, TheOlderPanelComparesTheShownGunWithTheCarriedOne) {
    EnterMenu();
    engine::Instantiate("test/classic_weapons");
    Guns().weaponGotoIndex(2);
    const auto gain = [](const char* column) {
        return wpnConfig::Instance().getIntById(kGun + 2, column) - wpnConfig::Instance().getIntById(kGun, column);
    };
    EXPECT_EQ(Game().TextOf("TextWpName"), wpnConfig::Instance().getById(kGun + 2, "wpn_name"));
    EXPECT_EQ(Game().TextOf("TextPowerUp"), std::to_string(gain("wpn_combat")));
    EXPECT_EQ(Game().TextOf("damage/TextSpeedUp"), std::to_string(gain("fire_power")));
    EXPECT_TRUE(IsShown("ImageLock"));

    // At the top, the parts add damage; the player's guns have no levels of their own to add power.
    const std::string power = Game().TextOf("TextPower");
    const int damage = std::stoi(Game().TextOf("damage/Text"));
    Game().Tap("ButtonMaxComp");
    EXPECT_GT(std::stoi(Game().TextOf("damage/Text")), damage);
    EXPECT_EQ(Game().TextOf("TextPower"), power);

    Guns().weaponGotoIndex(0);
    // The carried gun compared with itself has no gain to show and is not locked, so both marks
    // must be hidden.
    EXPECT_FALSE(IsShown("TextPowerUp") || IsShown("ImageLock"));
}
