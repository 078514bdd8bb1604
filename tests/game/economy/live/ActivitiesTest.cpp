/*
 * Checks the limited-time activities: which entries of their document open, how play counts
 * towards tasks, and what a claim pays. Some tests hand a document straight to the manager, others
 * go through the menu and its window, where an overlay folder can replace the shipped document. In
 * both cases a document is requested first, then opened, and its task states are set up before
 * play is counted or a claim is made. The later tests feed altered documents and require that no
 * claim lowers a holding and that the window can still be used.
 */
#include <filesystem>
#include <fstream>

#include "LiveTest.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "game/economy/live/UDActMgr.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "support/Mutations.h"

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
        // Replaces whole values by key. The keys not named keep their shipped values, so each test
        // states only what matters to it.
        for (const std::string& key : changed.Keys()) element.Set(key, changed[key]);
        return element;
    }

    // Brings a document into play without the window. The order is fixed: the request fills the
    // lists, OpenAct picks the live entries, and only then are there tasks to initialise and
    // refresh.
    static void Start(std::vector<Value> elements) {
        Activities().RequestAct(Value::Array(std::move(elements)));
        Activities().OpenAct();
        Activities().InitTaskState();
        Activities().RefreshTaskState();
    }
};

TEST_F(ActivitiesTest, OnlyLiveEntriesOpenAndTheBestRatiosApply) {
    Launch();
    // Only the first element is live. The second is switched off and the third is past its
    // deadline, and these two wait; the fourth is a notice. Their ratio of 9 must not count. The
    // first also gives its id and ratio as text, which has to be read as numbers.
    Start({Element(R"({"active_ID": "7", "DropRate": "1.5", "ExpRate": 0.5, "Description": "a&b"})"),
           Element(R"({"active_ID": 8, "Status": 0, "DropRate": 9})"),
           Element(R"({"active_ID": 9, "Deadline": "2026-03-03 08:00", "DropRate": 9})"),
           Element(R"({"active_ID": 10, "Classify": 3, "DropRate": 9})")});
    ASSERT_EQ(Activities().m_openActList.size(), 1u);
    EXPECT_EQ(Activities().m_waitActList.size(), 2u);
    EXPECT_EQ(Activities().m_openNoticeList.size(), 1u);
    EXPECT_EQ(Activities().m_openActList[0]->m_id, 7);
    // An ampersand in a description stands for a line break.
    EXPECT_EQ(Activities().m_openActList[0]->m_description, "a\nb");

    Activities().ReadLocal();
    EXPECT_EQ(GlobalData::m_dropRatio, 1.5f);
    // The entry's 0.5 is below the normal ratio, so 1 stays: an activity can raise a ratio but not
    // lower it.
    EXPECT_EQ(GlobalData::m_expRatio, 1);
    engine::Platform::SetClock({2050, 1, 1});
    // Reading again with the clock in 2050 closes the activity, now past its deadline, and the
    // drop ratio falls back from 1.5 to 1.
    Activities().ReadLocal();
    EXPECT_TRUE(Activities().m_openActList.empty());
    EXPECT_EQ(GlobalData::m_dropRatio, 1);
}

TEST_F(ActivitiesTest, ABadDocumentLeavesTheRunningActivitiesAlone) {
    Launch();
    Start({Element("{}")});
    // One bad element makes the whole document invalid, even beside a good one or when it is
    // switched off itself. The last case holds only good elements, but the same one 50 times.
    const Value bad[] = {Value::Object(),
                         Value::Array({Value(3)}),
                         Value::Array({Element(R"({"Deadline": "soon"})")}),
                         Value::Array({Element("{}"), Element(R"({"Status": 0, "StartTime": null})")}),
                         Value::Array({Element(R"({"Reward2": null})")}),
                         Value::Array({Element(R"({"Mode": "x"})")}),
                         Value::Array(std::vector(50, Element("{}")))};
    for (const Value& document : bad) {
        EXPECT_ANY_THROW(Activities().RequestAct(document)) << document.Dump();
        // The refusal has to come before anything is replaced, so the activity started above is
        // still the open one.
        EXPECT_EQ(Activities().m_openActList.size(), 1u);
    }
}

TEST_F(ActivitiesTest, AChapterPaysOnceAndTheNextStartsTomorrow) {
    EnterMenu();
    OpenActivity(1);
    Game().Tap("Root/CloseButton");
    // Together these three finish the first chapter: 20 kills, chapter 2 and 5 headshots.
    Activities().StatisticsData(EN_CDTYPE::KillEnemy, 20);
    Activities().StatisticsData(EN_CDTYPE::Act_Chapter, 2);
    Activities().StatisticsData(EN_CDTYPE::HeadShoot, 5);

    OpenActivity(1);
    EXPECT_TRUE(Shows("ActItem_1/Red"));
    EXPECT_EQ(Game().TextOf("ChapterItem_2/TitleText"), "Chapter 2 will open at zero");
    // Read just before the claim, so the difference of 1500 is the reward alone.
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
    // Only the three headshots of the new day count. Had the five from the day before been carried
    // over, this would show 8.
    EXPECT_EQ(Game().TextOf("ChapterItem_2/TaskItem_1/Progress"), "3/15");
}

TEST_F(ActivitiesTest, BattlesCountTowardsATaskThatCanThenBeClaimed) {
    EnterMenu();
    OpenActivity(2);
    Win(3);
    Win(2);
    EXPECT_TRUE(Shows("PresentCenter/TipImg"));
    OpenActivity(2);
    // The wins of 3 and 2 add up across battles to 5 of the 150 that the second task needs.
    EXPECT_EQ(Game().TextOf("TaskItem_2/UncompleteButton"), "5/150");
    const int gold = Profile().GoldMoney();
    Game().Tap("TaskItem_1/GetButton");
    EXPECT_EQ(Profile().GoldMoney(), gold + 300);
    // The key joins the activity's id and the task's index. The index counts from 0, so the task
    // shown as TaskItem_1 is stored under 0.
    EXPECT_EQ(Store().GetInt("2taskStates0"), UDActMission::Claimed);
}

TEST_F(ActivitiesTest, AGunOfferLeadsToTheShopAndPaysItsOwner) {
    EnterMenu();
    OpenActivity(5);
    Game().Tap("GotoButton");
    Game().Wait(1);
    EXPECT_FALSE(Shows("ActivityCanvas"));
    // Unlocks the gun directly instead of buying it, so the diamonds measured below are not
    // touched by a price.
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
    // Brings each of the five slots close to its highest level. Five further upgrades are still
    // possible, so that task starts at 0; six are not, so it is given 6 of 6 and can be claimed.
    for (int slot = 0; slot < 5; ++slot) Profile().m_playerData->UpgradeEquip(slot, 38);
    EXPECT_EQ(UDActMgr::SpecialProcess(EN_CDTYPE::UpgradeEquip, 5), 0);
    EXPECT_EQ(UDActMgr::SpecialProcess(EN_CDTYPE::UpgradeEquip, 6), 6);
}

TEST_F(ActivitiesTest, AnUnreadableDocumentClosesTheWindowOnceAndThenSaysSo) {
    const std::filesystem::path overlay = testing::TempDir() + "parapet-activities-" + std::to_string(getpid());
    std::filesystem::create_directories(overlay);
    // Cut off after the first brace, so it cannot be parsed. The temporary stream closes at the
    // end of the statement, and the file is complete before the game reads it.
    std::ofstream(overlay / "activities.json") << "[{";
    // Added before the game starts, so that this document is found in place of the shipped one.
    options.application.assetFolders.push_back(overlay);
    EnterMenu();

    Game().Tap("PresentCenter");
    Game().Tap("ActToggle");
    // The first failure closes the window without a word. The second visit keeps it open and shows
    // the message.
    EXPECT_FALSE(engine::Scene::Find("ActivityCanvas"));

    Game().Tap("PresentCenter");
    Game().Tap("NoticeToggle");
    EXPECT_EQ(Game().TextOf("buySuccessText"), "Please check the network");
    Game().Wait(0.5f);
    Game().Tap("confirm");
    // The gifts do not depend on the document and must still be on sale after the message is
    // closed.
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
    // With the first gift gone, the selection has to move on to the next, or the window would go
    // on describing a gift that can no longer be bought.
    EXPECT_TRUE(Shows("GiftItem_2/Select"));
    EXPECT_NE(Game().TextOf("DesNameText"), first);
}

/// An element's rewards are Reward1 to this.
constexpr int kMostRewards = 8;

/// What a claim may only raise: gold, diamonds, energy and each item of the bag.
std::vector<int> Holdings() {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    std::vector<int> held{profile.GoldMoney(), profile.Diamonds(), EnergyMgr::Instance().m_myData->m_curEnergy};
    const CSVReader& bag = items::Instance();
    // Goes through the bag's table in row order, so the same index means the same holding in two
    // snapshots.
    for (int row = 0; row < bag.num(); ++row)
        held.push_back(ItemManager::instance().getItemNumById(bag.getInt(row, "items_ID")));
    return held;
}

/// Starts the activities of `document` afresh, does much of everything, and claims each task that is done.
/// Gives the number of claims, or none when the document is refused.
std::optional<int> ClaimEverything(const Value& document, const std::string& cause) {
    // Progress and claims from an earlier round are stored under these keys. Left in place, they
    // would make tasks of the next document count as claimed already.
    for (const std::string& key : engine::SettingsStore::Get().Keys()) {
        if (engine::Contains(key, "task") || engine::Contains(key, "chapter")) engine::SettingsStore::Get().Remove(key);
    }
    UDActMgr& activities = UDActMgr::Instance();
    try {
        activities.RequestAct(document);
    } catch (const std::exception&) {
        // Kept apart from 0, which means that the document was accepted but nothing in it could be
        // claimed.
        return std::nullopt;
    }
    activities.OpenAct();
    activities.InitTaskState();
    activities.RefreshTaskState();
    // Counts 1000 of each kind of deed, from the first type up to Act_Strength, so that as many
    // tasks as possible are done.
    for (int type = 0; type <= static_cast<int>(EN_CDTYPE::Act_Strength); ++type) {
        activities.StatisticsData(static_cast<EN_CDTYPE>(type), 1000);
    }
    int claims = 0;
    for (const auto& act : activities.m_openActList) {
        for (int entry = 1; entry <= kMostRewards; ++entry) {
            // A snapshot for each reward entry, so a loss in one cannot be hidden by the gain from
            // another.
            const std::vector<int> before = Holdings();
            for (int task = 0; task < std::ssize(act->m_mission.m_tasksStates); ++task) {
                // A successful claim adds 1 and a refused one 0. Entries that an activity lacks
                // are tried as well.
                claims += activities.Claim(*act, task, 1, entry);
            }
            const std::vector<int> after = Holdings();
            for (std::size_t i = 0; i < before.size(); ++i) EXPECT_GE(after[i], before[i]) << i << " of " << cause;
        }
    }
    activities.ReadLocal();
    return claims;
}

TEST_F(ActivitiesTest, HostileRewardsTakeNothingAway) {
    // Each once took gold or diamonds away, or wrapped an item's count round to a negative one.
    const char* rewards[] = {
        R"([{"type": 2, "ID": 9999, "nub": -500}])",
        R"([{"type": 1, "ID": 8888, "nub": -2147483648}])",
        R"([{"type": 4, "ID": 401, "nub": 3}, {"type": 4, "ID": 401, "nub": 2147483647}])",
    };
    EnterMenu();
    for (const char* reward : rewards) {
        // The doubled braces are literal ones for fmt, and only the last pair takes the reward.
        const Value element = Element(fmt::format(R"({{"active_ID": 2, "Mode": 2, "Reward1": {}}})", reward).c_str());
        // A refused document gives an empty optional, which compares as less than any number. This
        // therefore also fails if the reward was never claimed, when the check for losses would
        // prove nothing.
        EXPECT_GT(ClaimEverything(Value::Array({element}), reward), 0) << reward;
    }
}

TEST_F(ActivitiesTest, MangledDocumentsTakeNothingAway) {
    EnterMenu();
    const Value shipped = *engine::Resources::ReadJson(engine::Resources::kDocument, "activities");
    Mutator mutator(7);
    int accepted = 0, claims = 0;
    // Stops at the first failure, so the log shows the one document that caused it.
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        // Each round starts from the shipped document again, so the changes do not pile up until
        // nothing is readable.
        const Value document = mutator.Mutate(shipped);
        // Tests whether there is a value, not whether it is above 0: a document without a claim
        // still counts as accepted.
        if (const auto claimed = ClaimEverything(document, document.Dump())) {
            ++accepted;
            claims += *claimed;
        }
    }
    // Guards against an empty success. If nearly every document were refused, hardly a claim would
    // have been checked.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(claims, 1000);
}

/// The activity window, reading its document from a file that the test writes.
class ActivityWindowTest : public ActivitiesTest {
protected:
    // Starts with a copy of the shipped document, so the game finds a readable one until Browse
    // writes its own. The folder has to be registered here, before a test launches the game.
    ActivityWindowTest() {
        std::filesystem::create_directories(overlay);
        std::filesystem::copy_file(engine::DefaultAssetFolder() + "/activities.json", overlay / "activities.json");
        options.application.assetFolders.push_back(overlay);
    }
    ~ActivityWindowTest() override { std::filesystem::remove_all(overlay); }

    /// Opens the window on `document`, taps each entry of both tabs and closes it again. Gives the entries tapped.
    int Browse(const std::string& document) {
        // Replaces the file's content before the window opens, so that this visit is the one that
        // reads it.
        std::ofstream(overlay / "activities.json") << document;
        Game().Tap("PresentCenter");
        int tapped = 0;
        for (const char* tab : {"ActToggle", "NoticeToggle"}) {
            // On the first visit, a document that is refused closes the window once.
            if (!Game().WaitFor([&] { return Game().Reachable(tab) != nullptr; }, 3)) Game().Tap("PresentCenter");
            Game().Tap(tab);
            Game().Wait(0.5f);
            // Later on it says so, and the window stays.
            if (engine::Node* confirm = Game().Reachable("confirm")) Game().Tap(*confirm);
            // The entries are gathered before any is tapped, since a tap may change the tree that
            // is being walked.
            std::vector<engine::Node*> entries;
            engine::Scene::VisitActive([&](engine::Node& node) {
                if (node.Name().starts_with("ActItem_") || node.Name().starts_with("NoticeItem_"))
                    entries.push_back(&node);
                return true;
            });
            for (engine::Node* entry : entries) {
                // An entry without a point to touch cannot be tapped by a player either. It is
                // passed over and not counted.
                if (!Game().TouchPoint(*entry)) continue;
                Game().Tap(*entry);
                ++tapped;
            }
        }
        Game().Wait(0.5f);
        if (engine::Node* confirm = Game().Reachable("confirm")) Game().Tap(*confirm);
        if (engine::Node* close = Game().Reachable("Root/CloseButton")) Game().Tap(*close);
        // Whatever the document held, the menu has to be usable again, and the next call relies on
        // that.
        EXPECT_TRUE(Game().WaitFor([&] { return Game().Reachable("PresentCenter") != nullptr; }, 5)) << document;
        return tapped;
    }

    // Initialised before the constructor's body runs, although it stands last in the class, so the
    // body can already use the path.
    const std::filesystem::path overlay = testing::TempDir() + "parapet-window-" + std::to_string(getpid());
};

TEST_F(ActivityWindowTest, ElementsThatNameWhatTheGameLacksShowWithoutThem) {
    // Each once logged an error for a picture or an icon that does not exist.
    const char* changes[] = {
        R"({"PictureID": "presentUI"})",
        R"({"Reward1": [{"type": 4, "ID": -1, "nub": 3}]})",
        R"({"Reward1": [{"type": 1, "ID": -1, "nub": 3}]})",
        R"({"Reward1": [{"type": 6, "ID": 1, "nub": 1}]})",
    };
    EnterMenu();
    for (const char* change : changes) {
        Value element = Element(change);
        element.Set("active_ID", 1);
        // The entry must still be listed and react to a tap. Only the picture or reward that does
        // not exist may be left out.
        EXPECT_EQ(Browse(Value::Array({element}).Dump()), 1) << change;
    }
}

TEST_F(ActivityWindowTest, MangledDocumentsShowWithoutAnError) {
    EnterMenu();
    const Value shipped = *engine::Resources::ReadJson(engine::Resources::kDocument, "activities");
    Mutator mutator(11);
    int tapped = 0;
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        // Every eighth round (7, 15, 23, 31 and 39) writes a document that has been cut short. The
        // other 35 write a changed one that is still well-formed.
        tapped += Browse(round % 8 == 7 ? mutator.Truncate(shipped) : mutator.Mutate(shipped).Dump());
    }
    // Makes sure that enough entries were really opened, since a window that stayed empty would
    // pass each round.
    EXPECT_GT(tapped, 30);
}

}  // namespace
