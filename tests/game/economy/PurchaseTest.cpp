/*
 * Makes purchases in the running game and checks the balances, the bag, the purchase counts and
 * the pop-ups left open. Tests launch the game first, set an exact balance, and then buy through a
 * manager or by tapping a control. A shortage of diamonds leads to an offer of a diamond pack, and
 * some purchases wait behind that offer and complete once it is paid. Pop-ups also stop the game
 * clock, so several tests check that the time scale returns to 1. One case keeps a save on disk
 * and makes its writes fail, and the battle cases first play their way into a level.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "EconomyTest.h"
#include "engine/base/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalData.h"
#include "game/core/startup/SaveNotice.h"
#include "game/economy/QuickBuyBoards.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/equipment/EquipManager.h"
#include "game/menu/equipment/EquipUIData.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/menu/weapons/WeaponPartUI.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/ModeData.h"
#include "game/profile/VipManage.h"
#include "game/profile/energy/EnergyMgr.h"
#include "support/ProfileTest.h"

using namespace game;
using Purchase = EconomyTest;
using Unit = GameDefine::EN_UnitType;

TEST_F(Purchase, EveryPackGrantsItsContentsAndCanBePaidFor) {
    Launch();
    // Rows start at 1, since 0 is no pack, and e_Max is the end and not a pack itself.
    for (int row = 1; row < static_cast<int>(Kind::e_Max); ++row) {
        const KindsInfo pack = Packs().GetKindsById(static_cast<Kind>(row));
        SCOPED_TRACE(pack.decribe);
        SetDiamonds(10000);
        // The price is worked out before the purchase, so nothing the purchase changes can enter
        // into it. A pack for 28 diamonds leaves 9972 without a discount, and any diamonds among
        // its contents are added below.
        int diamonds = 10000 - (pack.goodUnit == Unit::UnitDiamond ? BuyManager::DiamondPrice(pack.goodPrice) : 0);
        Packs().GoodBuy(pack.kindId);

        for (const GameDefine::ObjectInfo& content : pack.objList) {
            using enum GameDefine::EN_ObjectType;
            if (content.objectType == ObjectDiamond) diamonds += content.objectNum;
            // Reads as a condition: only an item has to be held. The bag is not emptied between
            // packs, so it may hold more than this pack gave, and the check is for at least that
            // many.
            EXPECT_TRUE(content.objectType != ObjectItem || Held(content.objectId) >= content.objectNum);
            EXPECT_TRUE(content.objectType != ObjectWeapen ||
                        !WeaponDataManager::instance().IsNoHaveGunById(content.objectId));
        }
        EXPECT_EQ(Profile().Diamonds(), diamonds);
        EXPECT_EQ(TimesBought(pack.kindId), 1);
        // A pack that can be bought again must never count as owned, or it could be sold only
        // once.
        EXPECT_EQ(Packs().IsHavedByKindId(pack.kindId), !pack.reBuy);
    }
    // After all packs are bought no gun may be missing, so each gun is either owned from the start
    // or comes in some pack.
    EXPECT_EQ(WeaponDataManager::instance().getWeaponHaveNum(), WeaponDataManager::WEAPONALLNUM);
}

TEST_F(Purchase, AShortageOffersAPackThatCoversThePrice) {
    Launch();
    for (int row = 1; row < static_cast<int>(Kind::e_Max); ++row) {
        const KindsInfo pack = Packs().GetKindsById(static_cast<Kind>(row));
        if (pack.goodUnit != Unit::UnitDiamond) continue;
        // One diamond short, the smallest shortage there is.
        SetDiamonds(static_cast<int>(pack.goodPrice) - 1);
        Packs().GoodBuy(pack.kindId);
        EXPECT_EQ(TimesBought(pack.kindId), 0);
        // The offer's first content must cover the whole price and not just the missing diamond:
        // for a price of 28 with 27 held, it has to bring at least 28.
        EXPECT_GE(Packs().GetKindsById(Offered()).objList.at(0).objectNum, pack.goodPrice);
        // The open offer stops the game clock, and closing it must start the clock again, or the
        // game would stand still behind it.
        EXPECT_EQ(engine::Time::Scale(), 0);
        Game().Step();
        Game().Tap("CloseButton");
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
}

TEST_F(Purchase, AVipPaysFourFifthsRoundedDown) {
    Launch();
    VipManage::GetInstance().SetIsBuyVip(true);
    // Four fifths of 28 are 22.4, rounded down to 22. Holding exactly 22 means that a price
    // rounded up would be refused.
    SetDiamonds(22);
    PushManager::Instance().ShowPoint(Kind::e_AntitankPre, true);  // 28 diamonds.
    Game().Step();
    EXPECT_EQ(Game().TextOf("GiftBoard/BuyButton/Text"), "22");
    Game().Tap("BuyButton");
    EXPECT_EQ(Profile().Diamonds(), 0);
    EXPECT_EQ(Held(GameDefine::IntGRENADE_ID), 10);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(Purchase, APackThatWouldPassTheLimitIsRefused) {
    Launch();
    // The highest balance to which the pack can still be added without passing the limit. One more
    // coin is refused as a whole, with no partial credit, while this balance lands exactly on the
    // limit.
    const int room = GameDefine::MONEY_UP_LINE - Packs().GetKindsById(Kind::e_SmallGold).objList.at(0).objectNum;
    SetGold(room + 1);
    Packs().ShopBuy(Kind::e_SmallGold);
    EXPECT_EQ(Profile().GoldMoney(), room + 1);
    EXPECT_EQ(Game().TextOf("buySuccessText"), "Gold coins have reached the limit and cannot be purchased");
    SetGold(room);
    Packs().ShopBuy(Kind::e_SmallGold);
    EXPECT_EQ(Profile().GoldMoney(), GameDefine::MONEY_UP_LINE);
}

/// With a save on the disk.
class StoredPurchase : public EconomyTest {
protected:
    ~StoredPurchase() override { std::filesystem::remove_all(folder); }

    // The process id keeps apart the folders of test runs that go on at the same time.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("parapet-purchase-" + std::to_string(getpid()));
};

TEST_F(StoredPurchase, NothingIsSoldWhileNothingCanBeStored) {
    // Has to be set before Launch, which starts the game with these options.
    options.application.saveFolder = folder;
    Launch();
    GlobalData::m_isAttenderShow = true;
    // Level 1 finished and level 2 current give the save some progress before the menu opens.
    SaveManager::Instance().saveLevelStatus(1, LevelData::FinishLevel);
    SaveManager::Instance().saveLevelStatus(2, LevelData::CurrentLevel);
    playtest::EnterMenu(Game());
    Game().Wait(0.6f);
    // Steps the game until the store's trouble appears or clears, for at most 1000 frames of 10
    // milliseconds, about ten seconds plus the steps themselves. Gives false when the time runs
    // out.
    const auto untilTrouble = [&](bool failing) {
        // The store writes on a thread of its own, so this waits in real time.
        for (int frame = 0; frame < 1000 && engine::SettingsStore::Get().Trouble().has_value() != failing; ++frame) {
            Game().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return engine::SettingsStore::Get().Trouble().has_value() == failing;
    };
    SetDiamonds(10000);
    SetGold(1000000);
    // About 200 milliseconds of real time for the store's thread to write the new balances while
    // writing still works.
    for (int frame = 0; frame < 20; ++frame) {
        Game().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // No file may grow: each write fails as on a full disk. Nothing tries one before the first purchase, which must
    // find out for itself.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit drops to zero. The hard limit stays, so the process may raise the soft
    // one again at the end. With SIGXFSZ ignored, a write beyond the limit returns an error
    // instead of ending the process.
    const rlimit full{0, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    ASSERT_FALSE(engine::SettingsStore::Get().Trouble().has_value());
    // Builds the expected text anew at each call from the trouble the store reports at that
    // moment, so it follows the store if the reason changes between purchases.
    const auto refusal = [] {
        const auto trouble = engine::SettingsStore::Get().Trouble();
        return (trouble ? SaveNotice::Reason(*trouble) : "") + " Nothing can be bought until the game can save again.";
    };

    // Opens the weapon part screen and adds the materials that the current part asks for, so a
    // lack of materials cannot be the reason for a refusal.
    const auto openParts = [&] {
        MainFunc::back();
        Game().Wait(0.6f);
        Game().Tap("Imagefuc1");
        Game().Wait(0.6f);
        Game().Tap("upgradeButton");
        Game().Wait(0.6f);
        for (const auto& [item, count] : WeaponDataManager::instance().m_curPartData.m_requestMaters) {
            ItemManager::instance().AddItem(item, count);
        }
    };
    // Does the same for the equipment in slot 0, whose requirements are read from a fresh
    // EquipUIData.
    const auto openEquipment = [&] {
        MainFunc::back();
        Game().Wait(0.6f);
        Game().Tap("Imagefuc2");
        Game().Wait(0.6f);
        Game().Tap("equip_0");
        for (const auto& [item, count] : EquipUIData(0).m_nowData.m_request_maters) {
            ItemManager::instance().AddItem(item, count);
        }
    };
    // For a way that starts on the screen where the previous one ended. The order of the list
    // therefore matters: a way with this step cannot be moved without its predecessor.
    const auto nothing = [] {};
    const auto tap = [&](const char* control) { Game().Tap(control); };
    // Every way of buying, each from its own screen: the dialog alone answers, and nothing stored changes.
    struct Way {
        const char* name;
        std::function<void()> prepare, buy;
        /// The offer left open behind the dialog. A refusal from an offer for money closes it, as a failed payment
        /// does.
        Kind leftOpen = Kind::e_Null;
    };
    // The list runs from the menu through the part and equipment screens into a battle, and the
    // last entries need that battle to be running.
    const Way ways[] = {
        // A pack's pop-up and a shop's cell take the diamonds themselves.
        {"a pack's pop-up for diamonds",
         [&] {
             PushManager::Instance().ShowPoint(Kind::e_AntitankPre, false);
             Game().Step();
         },
         [&] { tap("GiftBoard/BuyButton"); }, Kind::e_AntitankPre},
        {"a shop cell for diamonds", nothing,
         [] {
             Packs().ShopBuy(Kind::e_AntitankPre, Unit::UnitDiamond,
                             Packs().GetKindsById(Kind::e_AntitankPre).goodPrice);
         }},
        {"a pack for real money", nothing, [] { Packs().ShopBuy(Kind::e_SmallGold); }},
        {"a pack at its own price", nothing, [] { Packs().GoodBuy(Kind::e_AntitankPre); }},
        {"energy",
         [&] {
             // With the energy used up, a full store cannot be what stops the purchase.
             EnergyMgr::Instance().UseEnergy(EnergyMgr::Instance().getCurrentEnergy());
             EnergyMgr::Instance().ShowBuyBoard("Motivation");
             Game().Step();
         },
         [&] { tap("BuyButton"); }},
        {"an airstrike",
         [&] {
             PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_BuyAvatarBombBoard, true);
             Game().Step();
         },
         [] { engine::Scene::FindComponent<BuyItemTips>()->BuyClick(); }},
        {"a part for gold", openParts, [] { engine::Scene::FindComponent<WeaponPartUI>()->UpgradePart(); }},
        {"a part for diamonds", nothing, [] { engine::Scene::FindComponent<WeaponPartUI>()->DiamondUpgrade(); }},
        // The tap marks the lesson of the button as seen, whatever the purchase does.
        {"a part to the top", [] { GuideManager::Instance().SetGuideModeStatus(1); }, [&] { tap("onceButton"); }},
        {"a piece of equipment for gold", openEquipment, [] { EquipManager::Instance->LevelUp(); }},
        {"a piece of equipment for diamonds", nothing, [] { EquipManager::Instance->QuickUpgrade(); }},
        {"an item before a battle",
         [&] {
             MainFunc::back();
             Game().Wait(0.6f);
             Game().Tap("SceneButton");
             Game().Wait(0.6f);
             Game().Tap("battleStart");
             Game().Wait(0.6f);
         },
         [&] { tap("itemChooseBoard_2/buy"); }},
        {"a buff before a battle", nothing, [&] { tap("itemChooseBoard_4/buy"); }},
        {"special bullets from their button",
         [&] {
             // The energy purchase above used everything up, and this fills the store again before
             // the battle starts.
             EnergyMgr::Instance().AddEnergy(100);
             Game().Tap("itemBattleButton");
             ASSERT_TRUE(Game().WaitFor([&] { return Game().Reachable("pauseButton") != nullptr; }, 30));
             // Turns the buying pop-up off, so that the button buys by itself. The next way then
             // opens the pop-up on purpose.
             Profile().SetIsPopBuyUI(false);
         },
         [&] { tap("ReloadSpecialBullet"); }},
        {"special bullets from their pop-up",
         [&] {
             PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_BuybulletBoard, true);
             Game().Step();
         },
         [] { engine::Scene::FindComponent<BulletClipBuyBoard>()->OnClick(); }},
        // Short of diamonds, the airstrike waits for a top-up, which would pay for it at once.
        {"an airstrike that waits for diamonds",
         [&] {
             // With no diamonds the tap opens an offer and leaves the airstrike waiting. The
             // balance is restored before the snapshot is taken, so only the refused top-up can
             // change anything after it.
             SetDiamonds(0);
             Game().Tap("BigSkill");
             Game().Step();
             Game().Tap("CurUi/buy");
             Game().Step();
             SetDiamonds(10000);
         },
         [&] { tap("BuyButton"); }},
        {"a revival",
         [&] {
             // One point of health is left, so that the battle itself brings the defeat and with
             // it the revival button.
             engine::EventBus::Ask(EventName::GETPLAYERDATA)->SetHero_CurHP(1);
             Game().UntilShown("ButtonFirstReborn", 60);
             Game().Wait(0.5f);
         },
         [&] { tap("ButtonFirstReborn"); }},
    };
    using Stored = std::map<std::string, std::optional<std::string>>;
    // Takes every key of the settings store with its present value, so that two states can be
    // compared without naming what a purchase might touch.
    const auto stored = [] {
        Stored values;
        for (const std::string& key : engine::SettingsStore::Get().Keys()) {
            values[key] = engine::SettingsStore::Get().Show(key);
        }
        return values;
    };
    // Lists the keys that are new or changed, and then those that are gone. The second pass is
    // needed because a removed key does not occur in the later state.
    const auto changes = [&](const Stored& before) {
        std::vector<std::string> keys;
        const Stored after = stored();
        for (const auto& [key, value] : after) {
            if (!before.contains(key) || before.at(key) != value) keys.push_back(key);
        }
        for (const auto& [key, value] : before) {
            if (!after.contains(key)) keys.push_back(key);
        }
        return keys;
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.prepare();
        // Taken after the preparation, whose own changes to balances, materials or lessons are
        // meant to happen.
        const auto before = stored();
        const int gold = Profile().GoldMoney(), diamonds = Profile().Diamonds();
        way.buy();
        Game().Step();
        EXPECT_EQ(Profile().GoldMoney(), gold);
        EXPECT_EQ(Profile().Diamonds(), diamonds);
        EXPECT_EQ(changes(before), std::vector<std::string>{});
        // No offer opens.
        EXPECT_EQ(Offered(), way.leftOpen);
        // The dialog is the answer, once.
        int dialogs = 0;
        // Removes the dialogs one by one and counts them, checking the text of each. A third one
        // ends the test, so a dialog that keeps coming back cannot loop forever.
        while (engine::Node* text = engine::Scene::Find("buySuccessText")) {
            EXPECT_EQ(text->GetInChildren<engine::Text>()->GetText(), refusal());
            PopUiManager::GetInstance().RemovePopUI(text->Root());
            Game().Step();
            ASSERT_LE(++dialogs, 2);
        }
        EXPECT_EQ(dialogs, 1);
        // An offer may still be open behind the dialog. It has to go, or it would cover the next
        // way's controls and be counted as that way's offer.
        if (auto* popUp = engine::Scene::FindComponent<PresentModel>())
            PopUiManager::GetInstance().RemovePopUI(popUp->GetNode()->Root());
        Game().Step();
    }
    // No pack may have been counted as bought, even though nothing was paid for it.
    EXPECT_EQ(TimesBought(Kind::e_SmallGold) + TimesBought(Kind::e_AntitankPre) + TimesBought(Kind::e_CheapReborn), 0);
    EXPECT_EQ(Held(GameDefine::IntAVATARBOMB_ID), 0);

    setrlimit(RLIMIT_FSIZE, &room);
    // The store has to recover without a restart. Only after its trouble has cleared can the next
    // purchase be expected to go through.
    ASSERT_TRUE(untilTrouble(false));
    const int gold = Profile().GoldMoney();
    Packs().ShopBuy(Kind::e_SmallGold);
    EXPECT_GT(Profile().GoldMoney(), gold);
    // The refused top-up let go of the airstrike that waited for it.
    EXPECT_EQ(Held(GameDefine::IntAVATARBOMB_ID), 0);
    expectedErrors = 1;  // The log says it once, as it begins.
}

// Nothing is reported either way, so the pack's pop-up stays behind the dialog, and the next purchase is not held up.
TEST_F(Purchase, AtTheLimitThePacksPopUpStaysAndOnlyTheDialogAnswers) {
    Launch();
    SetGold(GameDefine::MONEY_UP_LINE);
    // Both counters exist before the pop-up opens, so they catch an event sent at any point of the
    // attempt.
    const EventCounter answers(EventName::BUYSTATE), results(EventName::SDKPAYHANDLE);
    PushManager::Instance().ShowPoint(Kind::e_SmallGold, true);
    Game().Step();
    Game().Tap("BuyButton");
    Game().Step();
    EXPECT_EQ(Game().TextOf("buySuccessText"), "Gold coins have reached the limit and cannot be purchased");
    EXPECT_EQ(Offered(), Kind::e_SmallGold);
    EXPECT_EQ(answers.count, 0);
    EXPECT_EQ(results.count, 0);

    // Buys the same pack again with room for it. The refusal before must not have left a purchase
    // pending that blocks this one.
    SetGold(0);
    Packs().ShopBuy(Kind::e_SmallGold);
    EXPECT_EQ(Profile().GoldMoney(), Packs().GetKindsById(Kind::e_SmallGold).objList.at(0).objectNum);
}

TEST_F(Purchase, AQueuedPurchaseThatStaysUnaffordableReportsNothing) {
    Launch();
    KindsInfo dear = Packs().GetKindsById(Kind::e_AntitankPre);
    // Changes only this copy of the pack. The price is beyond what even the offered top-up brings,
    // so the queued purchase stays out of reach after the payment.
    dear.goodPrice = 100000;
    bool reported = false;
    PopUiManager::GetInstance().ShowDiamondGift(dear, [&] { reported = true; });
    Game().Step();
    Game().Tap("BuyButton");
    // The top-up itself goes through once, while the pack behind it is neither delivered nor
    // reported.
    EXPECT_EQ(TimesBought(Kind::e_VeryBigDiamond), 1);
    EXPECT_EQ(Held(GameDefine::IntGRENADE_ID), 0);
    EXPECT_FALSE(reported);
}

TEST_F(Purchase, EnergyIsSoldOrLeadsToTheDiamondOffer) {
    Launch();
    EnergyMgr& energy = EnergyMgr::Instance();
    // The same value holds for both rounds: the first adds the energy, and the second must add
    // nothing.
    const int expected = energy.getCurrentEnergy() + energy.m_myData->m_addEnergy;
    // Enough for exactly one purchase. The first round spends it and opens no offer, and the
    // second finds too little and leads to the big diamond pack.
    SetDiamonds(energy.m_myData->m_needDiamond);
    for (const Kind offer : {Kind::e_Null, Kind::e_BigDiamond}) {
        energy.ShowBuyBoard("Motivation");
        Game().Step();
        Game().Tap("BuyButton");
        EXPECT_FALSE(IsShown("NeedDiamondText"));
        EXPECT_EQ(energy.getCurrentEnergy(), expected);
        EXPECT_EQ(Offered(), offer);
    }
}

TEST_F(Purchase, OffersTakeTheLevelsEntryAndItsFirstUnownedPack) {
    Launch();
    PushManager& offers = PushManager::Instance();
    // Level 5 has an entry of its own, which comes before those for all levels. Level 7 has one
    // too, but its rate of 0 gives no offer, and the general entries do not step in. Level 6 uses
    // the first general entry, whose two packs are offered in turn as each is bought; then nothing
    // follows, so the second general entry with pack 2 is not used.
    offers.GetConfig(engine::Value::Parse(R"({
        "failPush": [{"missionid": "all", "rate": 1, "payPoint": [12, 32]}, {"missionid": "all", "rate": 1, "payPoint": [2]},
                     {"missionid": "5", "rate": 1, "payPoint": [15]}, {"missionid": "7", "rate": 0, "payPoint": [15]}]})"));
    const std::pair<const char*, Kind> steps[] = {{"5", Kind::e_ItemPre},
                                                  {"7", Kind::e_Null},
                                                  {"6", Kind::e_NewBiePre},
                                                  {"6", Kind::e_CheapGift},
                                                  {"6", Kind::e_Null}};
    for (const auto& [level, kind] : steps) {
        offers.PushPoint("failPush", level, true);
        // Ends the test at the first wrong offer, because the later steps depend on which packs
        // have been bought by then.
        ASSERT_EQ(Offered(), kind) << level;
        if (kind == Kind::e_Null) continue;
        Game().Step();
        Game().Tap("BuyButton");
        Game().Tap("shopSure");
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
}

TEST_F(Purchase, TheShopOpensAtAGunAndPagesBackFromThere) {
    Launch();
    playtest::EnterMenu(Game());
    Game().Wait(1);
    MainFunc::GotoShopGood(static_cast<int>(GameDefine::EN_GoodType::GoodWeapen), Kind::e_SVD);
    Game().Wait(0.1f);
    EXPECT_EQ(Game().TextOf("dragEvent/page"), "3 / 4");
    // Three turns from page 3, one more than it takes to reach page 1.
    for (int turn = 0; turn < 3; ++turn) {
        Game().Tap("shopLeftButton");
        Game().Wait(0.6f);
    }

    Game().Tap(*engine::Scene::FindWithTag("AWP_Buy_Icon"));
    EXPECT_FALSE(WeaponDataManager::instance().IsNoHaveGunById(1201));
    const std::vector<engine::Node*>& cells = engine::Scene::Find("scoll3/content")->Children();
    // Just one node still carries the tag, the buy control in the last cell, so the purchase has
    // reordered the cells.
    EXPECT_EQ(engine::Scene::FindAllWithTag("AWP_Buy_Icon"), std::vector{cells.back()->Find("buy")});
    // The cell that had one star shows a better gun now.
    EXPECT_TRUE(cells[1]->Find("starPanel/z_star2")->IsActive());
    EXPECT_FALSE(cells.back()->Find("starPanel/z_star2")->IsActive());
}

class BattlePurchase : public EconomyTest {
protected:
    void SetUp() override {
        Launch();
        // Enters level 2 and then waits for the airstrike button, which shows that the battle's
        // controls can be used.
        playtest::EnterBattle(Game(), 2);
        ASSERT_TRUE(Game().WaitFor([&] { return Game().Reachable("BigSkill"); }, 20));
        Game().Wait(3);
    }

    // Asks for the role at each call instead of keeping it. The answer is dereferenced unchecked,
    // so this may be called only during a battle.
    static PlayerData& Role() { return *engine::EventBus::Ask(EventName::GETPLAYERDATA); }
};

TEST_F(BattlePurchase, AnAirstrikeWaitsForTheDiamondsAndThenFlies) {
    // One diamond short of the airstrike's price of 30. The top-up adds 660 and the waiting
    // airstrike is paid from it at once: 29 + 660 - 30 = 659.
    SetDiamonds(29);
    Game().Tap("BigSkill");
    Game().Tap("CurUi/buy");
    ASSERT_EQ(Offered(), Kind::e_BigDiamond);
    Game().Tap("BuyButton");
    Game().Tap("shopSure");
    EXPECT_EQ(Profile().Diamonds(), 29 + 660 - 30);
    EXPECT_EQ(Game().TextOf("BombNumText"), "1");

    Game().Tap("BigSkill");
    // The strike is used up when it flies, which takes some time after the tap.
    EXPECT_TRUE(Game().WaitFor([] { return Held(GameDefine::IntAVATARBOMB_ID) == 0; }, 5));
}

TEST_F(BattlePurchase, SpecialAmmunitionIsSoldUntilTheBoxIsTicked) {
    Game().Tap("ReloadSpecialBullet");
    Game().Step();
    // Sets the gold to exactly the price on the board, so a correct purchase leaves nothing.
    SetGold(std::stoi(Game().TextOf("priceText")));
    // The box is ticked before buying. The purchase must still go through, and only later reloads
    // skip the pop-up.
    Game().Tap("check");
    Game().Tap("CurUi/buy");
    EXPECT_EQ(Profile().GoldMoney(), 0);
    EXPECT_GT(Held(3101), 0);
    EXPECT_FALSE(Profile().IsPopBuyUI());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(BattlePurchase, TheFirstReviveIsTheCheapOne) {
    // The order of the pairs is the order of the defeats: the first shows the button of the cheap
    // pack, the second that of the regular one.
    for (const auto& [button, kind] :
         {std::pair{"ButtonFirstReborn", Kind::e_CheapReborn}, {"ButtonReborn", Kind::e_ReBornPre}}) {
        Game().Wait(6);  // A revived role cannot be hurt at first.
        // The role is left alive with one point, so the defeat comes through the battle's normal
        // course.
        Role().SetHero_CurHP(1);
        Game().UntilShown(button, 60);
        Game().Wait(0.5f);
        Game().Tap(button);
        Game().Tap("shopSure");
        Game().Wait(1);
        EXPECT_EQ(TimesBought(kind), 1);
        EXPECT_GT(Role().Hero_CurHP(), 0);
    }
}
