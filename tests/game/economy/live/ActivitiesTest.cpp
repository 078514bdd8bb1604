#include <filesystem>
#include <fstream>

#include "LiveTest.h"
#include "engine/platform/Resources.h"
#include "game/economy/live/UDActMgr.h"
#include "game/menu/WeaponDataManager.h"

using namespace game;
using engine::Value;

namespace {

class ActivitiesTest : public LiveTest {
protected:
    static UDActMgr& Activities() { return UDActMgr::Instance(); }

    void OpenActivity(int id) {
        Game().Tap("PresentCenter");
        Game().Tap("ActToggle");
        Game().Tap("ActItem_" + std::to_string(id));
    }

    /// The shipped document's first element, which is in chapters, with some of its keys changed.
    static Value Element(const char* changes) {
        Value element = engine::Resources::ReadJson(engine::Resources::kDocument, "activities")->At(0);
        const Value changed = Value::Parse(changes);
        for (const std::string& key : changed.Keys()) element.Set(key, changed[key]);
        return element;
    }

    static void Start(std::vector<Value> elements) {
        Activities().RequestAct(Value::Array(std::move(elements)));
        Activities().OpenAct();
        Activities().InitTaskState();
        Activities().RefreshTaskState();
    }
};

TEST_F(ActivitiesTest, OnlyLiveEntriesOpenAndTheBestRatiosApply) {
    Launch();
    Start({Element(R"({"active_ID": "7", "DropRate": "1.5", "ExpRate": 0.5, "Description": "a&b"})"),
           Element(R"({"active_ID": 8, "Status": 0, "DropRate": 9})"),
           Element(R"({"active_ID": 9, "Deadline": "2026-03-03 08:00", "DropRate": 9})"),
           Element(R"({"active_ID": 10, "Classify": 3, "DropRate": 9})")});
    ASSERT_EQ(Activities().m_openActList.size(), 1u);
    EXPECT_EQ(Activities().m_waitActList.size(), 2u);
    EXPECT_EQ(Activities().m_openNoticeList.size(), 1u);
    EXPECT_EQ(Activities().m_openActList[0]->m_id, 7);
    EXPECT_EQ(Activities().m_openActList[0]->m_description, "a\nb");

    Activities().ReadLocal();
    EXPECT_EQ(GlobalData::m_dropRatio, 1.5f);
    EXPECT_EQ(GlobalData::m_expRatio, 1);
    engine::Platform::SetClock({2050, 1, 1});
    Activities().ReadLocal();
    EXPECT_TRUE(Activities().m_openActList.empty());
    EXPECT_EQ(GlobalData::m_dropRatio, 1);
}

TEST_F(ActivitiesTest, ABadDocumentLeavesTheRunningActivitiesAlone) {
    Launch();
    Start({Element("{}")});
    const Value bad[] = {Value::Object(),
                         Value::Array({Value(3)}),
                         Value::Array({Element(R"({"Deadline": "soon"})")}),
                         Value::Array({Element(R"({"Reward2": null})")}),
                         Value::Array({Element(R"({"Mode": "x"})")}),
                         Value::Array(std::vector(50, Element("{}")))};
    for (const Value& document : bad) {
        EXPECT_ANY_THROW(Activities().RequestAct(document)) << document.Dump();
        EXPECT_EQ(Activities().m_openActList.size(), 1u);
    }
}

TEST_F(ActivitiesTest, AChapterPaysOnceAndTheNextStartsTomorrow) {
    EnterMenu();
    OpenActivity(1);
    Game().Tap("Root/CloseButton");
    Activities().StatisticsData(EN_CDTYPE::KillEnemy, 20);
    Activities().StatisticsData(EN_CDTYPE::Act_Chapter, 2);
    Activities().StatisticsData(EN_CDTYPE::HeadShoot, 5);

    OpenActivity(1);
    EXPECT_TRUE(Shows("ActItem_1/Red"));
    EXPECT_EQ(Game().TextOf("ChapterItem_2/TitleText"), "Chapter 2 will open at zero");
    const int gold = Profile().GoldMoney();
    Game().Tap("ChapterItem_1/GetButton");
    Game().Tap("confirm");
    EXPECT_EQ(Profile().GoldMoney(), gold + 1500);
    EXPECT_FALSE(Shows("ActItem_1/Red"));
    EXPECT_FALSE(Activities().Claim(*Activities().m_openActList[0], 0, 2, 1));

    // The window stays shut on the next day: the menu alone must start the chapter.
    ReturnOn(kTuesday.AddDays(1));
    Activities().StatisticsData(EN_CDTYPE::HeadShoot, 3);
    OpenActivity(1);
    EXPECT_TRUE(Shows("ChapterItem_1/GotButton"));
    EXPECT_EQ(Game().TextOf("ChapterItem_2/TaskItem_1/Progress"), "3/15");
}

TEST_F(ActivitiesTest, BattlesCountTowardsATaskThatCanThenBeClaimed) {
    EnterMenu();
    OpenActivity(2);
    Win(3);
    Win(2);
    EXPECT_TRUE(Shows("PresentCenter/TipImg"));
    OpenActivity(2);
    EXPECT_EQ(Game().TextOf("TaskItem_2/UncompleteButton"), "5/150");
    const int gold = Profile().GoldMoney();
    Game().Tap("TaskItem_1/GetButton");
    EXPECT_EQ(Profile().GoldMoney(), gold + 300);
    EXPECT_EQ(Store().GetInt("2taskStates0"), UDActMission::Claimed);
}

TEST_F(ActivitiesTest, AGunOfferLeadsToTheShopAndPaysItsOwner) {
    EnterMenu();
    OpenActivity(5);
    Game().Tap("GotoButton");
    Game().Wait(1);
    EXPECT_FALSE(Shows("ActivityCanvas"));
    WeaponDataManager::instance().weaponUnLock(1205);
    Open("BackBtn");

    OpenActivity(5);
    const int diamonds = Profile().Diamonds();
    Game().Tap("Mode3/GetButton");
    EXPECT_EQ(Profile().Diamonds(), diamonds + 80);
    EXPECT_TRUE(Shows("Mode3/GotButton"));
}

TEST_F(ActivitiesTest, AnUpgradeTaskThatIsOutOfReachCountsAsDone) {
    Launch();
    for (int slot = 0; slot < 5; ++slot) Profile().m_playerData->UpgradeEquip(slot, 38);
    EXPECT_EQ(UDActMgr::SpecialProcess(EN_CDTYPE::UpgradeEquip, 5), 0);
    EXPECT_EQ(UDActMgr::SpecialProcess(EN_CDTYPE::UpgradeEquip, 6), 6);
}

TEST_F(ActivitiesTest, AnUnreadableDocumentClosesTheWindowOnceAndThenSaysSo) {
    const std::filesystem::path overlay = testing::TempDir() + "parapet-activities-" + std::to_string(getpid());
    std::filesystem::create_directories(overlay);
    std::ofstream(overlay / "activities.json") << "[{";
    options.application.assetFolders.push_back(overlay);
    EnterMenu();

    Game().Tap("PresentCenter");
    Game().Tap("ActToggle");
    EXPECT_FALSE(engine::Scene::Find("ActivityCanvas"));

    Game().Tap("PresentCenter");
    Game().Tap("NoticeToggle");
    EXPECT_EQ(Game().TextOf("buySuccessText"), "Please check the network");
    Game().Wait(0.5f);
    Game().Tap("confirm");
    Game().Tap("GiftToggle");
    EXPECT_TRUE(Game().Reachable("GiftCenter/BuyButton"));
    std::filesystem::remove_all(overlay);
}

TEST_F(ActivitiesTest, ABoughtGiftLeavesTheList) {
    EnterMenu();
    Game().Tap("PresentCenter");
    const std::string first = Game().TextOf("DesNameText");
    Game().Tap("BuyButton");
    EXPECT_FALSE(Shows("GiftItem_1"));
    EXPECT_TRUE(Shows("GiftItem_2/Select"));
    EXPECT_NE(Game().TextOf("DesNameText"), first);
}

}  // namespace
