// The game on a phone, whose app the tests script.

#include <fmt/format.h>

#include "EconomyTest.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Template.h"
#include "game/data/Tables.h"
#include "game/economy/platform/AdManager.h"
#include "game/economy/platform/MakerDataAnalyse.h"
#include "game/economy/platform/SdkManager.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/WeaponDataManager.h"
#include "support/Mutations.h"

using namespace game;
using engine::Value;

namespace {

using Texts = std::vector<std::string>;

// The app's side of the bridge. It writes down each call as the method and its arguments in JSON,
// such as pay["s001","",0,0], and answers with a default Value. The first argument of a call is
// not recorded.
struct ScriptedHost : engine::Host {
    std::optional<Value> Call(std::string_view, std::string_view method, const std::vector<Value>& arguments) override {
        calls.push_back(std::string(method) + Value::Array(arguments).Dump());
        return Value();
    }

    Texts calls;
};

// The text is a std::string so that it can hold zero bytes. The two names are bare pointers, and
// what they point to has to outlive the message.
struct Message {
    const char* node;
    const char* operation;
    std::string text;
};

constexpr const char* kReceiver = "BuyCallBackManager";
// Names no pack, so it can only pay for the purchase that is waiting.
const Message kPaid{"SDKManager", "paySuccess", R"({"param": "", "msg": "ok"})"};

class Phone : public EconomyTest {
protected:
    // The host goes into the options before Launch runs the game, because the game calls it while
    // starting.
    void SetUp() override {
        options.application.host = host;
        Launch();
        SdkManager::GetInstance().m_type = SdkManager::EN_SdkType::e_sdkpay;
        // Both events go into one list, so that the tests check their order as well as their
        // number.
        m_listener.Listen(EventName::BUYSTATE, [this] { m_events.push_back("state"); });
        m_listener.Listen(EventName::SDKPAYHANDLE, [this](Kind kind, EN_PAYSTATE state) {
            m_events.push_back(
                fmt::format("{} {}", static_cast<int>(kind), state == EN_PAYSTATE::e_success ? "paid" : "failed"));
        });
        // Also empties the log, so a test sees only the calls it causes itself. A failure here
        // skips the test's body.
        ASSERT_EQ(TakeCalls(), Texts{"initPay[]"});
    }

    // Runs two frames after posting, so the tests look at what the message has led to and not at
    // the moment it was posted.
    void Send(const Message& message) {
        engine::HostBridge::Post(message.node, message.operation, message.text);
        Game().Step();
        Game().Step();
    }
    // Hands over the log and leaves it empty: each check covers what happened since the last one.
    Texts TakeCalls() { return std::exchange(host->calls, {}); }
    Texts TakeEvents() { return std::exchange(m_events, {}); }

    // Shared with the application's options; the test keeps its own pointer to read the calls.
    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();

private:
    engine::Listener m_listener;
    Texts m_events;
};

}  // namespace

TEST_F(Phone, EachResultPathGrantsOncePerStartedPurchase) {
    // Each result with the events expected from a whole round of the loop, in which that result is
    // sent three times and the others once.
    const std::pair<Message, Texts> paths[] = {
        {kPaid, {"1 paid"}},
        {{kReceiver, "BuyCallBack", "1|1|0.99|card|0"}, {"state", "1 paid"}},
        {{kReceiver, "SdkPayResult", "succeed|1"}, {"state", "1 paid"}},
    };
    int bought = 0;
    for (const auto& [paid, events] : paths) {
        SCOPED_TRACE(paid.operation);
        // Comes before any purchase was started, so it must grant nothing; the count is checked
        // after the purchase has been opened.
        Send(paid);
        Packs().ShopBuy(Kind::e_SmallGold);
        EXPECT_EQ(TakeCalls(), Texts{R"(pay["s001","",0,0])"});
        EXPECT_EQ(TimesBought(Kind::e_SmallGold), bought);
        Send(paid);
        // The payment is reported again by all three paths. Only the first report after the start
        // may count, whichever path repeats it.
        for (const auto& repeat : paths) Send(repeat.first);
        EXPECT_EQ(TimesBought(Kind::e_SmallGold), ++bought);
        EXPECT_EQ(TakeEvents(), events);
    }
}

TEST_F(Phone, EveryFailureIsAnnouncedAndEndsThePurchase) {
    // Some of these name no pack, or one that is no number, and yet each must end as "12 failed":
    // the pack comes from the waiting purchase. A paySuccess with an empty list for its text
    // counts as a failure too.
    const Message failures[] = {
        {"SDKManager", "payCancel", ""},        {"SDKManager", "payFailed", ""},
        {"SDKManager", "paySuccess", "[]"},     {kReceiver, "SdkPayResult", "cancel|12"},
        {kReceiver, "SdkPayResult", "fail"},    {kReceiver, "BuyCallBack", "12|0"},
        {kReceiver, "BuyCallBack", "twelve|1"},
    };
    for (const Message& failure : failures) {
        SCOPED_TRACE(failure.operation + failure.text);
        PushManager::Instance().ShowPoint(Kind::e_NewBiePre, true);
        Game().Step();
        Game().Tap("BuyButton");
        Send(failure);
        // A payment that arrives after the failure finds no purchase waiting, so no "12 paid" may
        // follow.
        Send(kPaid);
        EXPECT_EQ(TakeEvents(), (Texts{"state", "12 failed"}));
        EXPECT_EQ(Offered(), Kind::e_Null);
        // The offer must not leave the game paused or slowed when it closes.
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
    EXPECT_EQ(TimesBought(Kind::e_NewBiePre), 0);
}

TEST_F(Phone, APurchaseThatCannotStartFailsAtOnce) {
    Packs().ShopBuy(Kind::e_AWP);  // It has no store code.
    // With the gold at its limit the small gold pack is refused, and it adds no event to the list
    // below.
    SetGold(GameDefine::MONEY_UP_LINE);
    Packs().ShopBuy(Kind::e_SmallGold);  // Its dialog is the only answer.
    // Without a host there is nobody to ask for payment, so this purchase has to fail by itself,
    // too.
    engine::HostBridge::SetHost(nullptr);
    Packs().ShopBuy(Kind::e_CheapReborn);
    EXPECT_EQ(TakeEvents(), (Texts{"state", "7 failed", "state", "33 failed"}));
    EXPECT_EQ(TakeCalls(), Texts{});
}

// While pack 33 waits, neither the same pack again nor pack 13 may reach the app, hence the single
// pay call. The result for 13 is answered with a failure of 13 and leaves 33 waiting, so the
// payment that names no pack still goes to 33.
TEST_F(Phone, ASecondPurchaseCannotTakeTheFirstOnesPayment) {
    Packs().ShopBuy(Kind::e_CheapReborn);
    Packs().ShopBuy(Kind::e_CheapReborn);
    Packs().ShopBuy(Kind::e_BestPre);
    Send({kReceiver, "SdkPayResult", "succeed|13"});
    Send(kPaid);
    EXPECT_EQ(TakeCalls(), Texts{R"(pay["s008","",0,0])"});
    EXPECT_EQ(TakeEvents(), (Texts{"state", "13 failed", "33 paid"}));
    EXPECT_EQ(TimesBought(Kind::e_BestPre), 0);
}

TEST_F(Phone, EveryRealMoneyPackHasAStoreCode) {
    for (int row = 1; row < static_cast<int>(Kind::e_Max); ++row) {
        const auto kind = static_cast<Kind>(row);
        if (Packs().GetKindsById(kind).goodUnit != GameDefine::EN_UnitType::UnitRMB) continue;
        // A pack without a store code would fail at once here, the payment would find nothing
        // waiting, and the count would stay at 0.
        Packs().ShopBuy(kind);
        Send(kPaid);
        EXPECT_EQ(TimesBought(kind), 1) << row;
    }
}

// The payment comes frames after the tap, so the pack and the callback have to be kept until then.
// The callback must run and the offer must be gone once the grenades are granted.
TEST_F(Phone, AQueuedPurchaseSurvivesTheWaitForPayment) {
    SetDiamonds(0);
    bool reported = false;
    PopUiManager::GetInstance().ShowDiamondGift(Packs().GetKindsById(Kind::e_AntitankPre), [&] { reported = true; });
    Game().Step();
    Game().Tap("BuyButton");
    Send(kPaid);
    EXPECT_EQ(Held(GameDefine::IntGRENADE_ID), 10);
    EXPECT_TRUE(reported);
    EXPECT_EQ(Offered(), Kind::e_Null);
}

TEST_F(Phone, ATopLevelGoesToThePartThatItWasBoughtFor) {
    WeaponDataManager& guns = WeaponDataManager::instance();
    guns.ChoosePart(WeaponDataManager::GunSight);
    BuyManager::OnceUpgrade = BuyManager::kUpgradeGunPart;
    Packs().ShopBuy(Kind::e_OnceMaxLevel);
    // Weapon and part are both changed before the payment arrives; an upgrade that read the
    // current choice at that time would go to the wrong part.
    guns.weponChange(1);
    guns.ChoosePart(WeaponDataManager::Barrel);
    Send(kPaid);
    EXPECT_EQ(guns.GetPartCanUpCount(1101, WeaponDataManager::GunSight), 0);
    // The sum is 13 * 39 = 507. An upgrade given to any other part of these two weapons as well
    // would make it smaller.
    EXPECT_EQ(guns.GetWeaponCanUpCount(1101) + guns.GetWeaponCanUpCount(1102), 13 * 39);
}

TEST_F(Phone, HostileMessagesGrantNothingAndBreakNothing) {
    // Among these are missing fields, numbers too large for an int, bytes that are not UTF-8, and
    // JSON of the wrong shape. The text with a zero byte is given its length, or it would end at
    // that byte. The 100000 open brackets would exhaust the stack of a parser that recursed
    // without a limit.
    const std::string texts[] = {
        "",
        "|",
        "||||||||",
        "succeed",
        "succeed|",
        "succeed|-1",
        "succeed|99999999999999999999",
        "1|1",
        "999|1",
        "\xff\xfe{%s}",
        std::string("1\0|1", 4),
        std::string(1 << 20, '|'),
        std::string(100000, '['),
        "null",
        "{}",
        "1e999",
        R"({"shopPush": 5, "failPush": null, "": [[], 1, "x"]})",
        R"({"shopPush": [{"missionid": {}, "rate": "high", "payPoint": 12}]})",
        R"({"shopPush": [{"missionid": "all", "rate": 1e300, "payPoint": [-1, 0, 46, 1.5, "12", 99999999999, null, [12]]}]})",
    };
    const std::pair<const char*, Texts> receivers[] = {
        {"SDKManager",
         {"onInit", "initPaySuc", "initPayFailed", "paySuccess", "payCancel", "payFailed", "Pay", "GetID"}},
        {kReceiver,
         {"BuyCallBack", "SdkPayResult", "MusicCallBack", "NetWorkCallBack", "OnResumeCallBack", "OnPauseCallBack"}},
        {"AdManager", {"GetChannel", "OnBannerPlayed", "OnBannerClosed", "OnRewardVideoPlayed"}},
        {"AndroidInterface", {"OnAdPlayed"}},
    };
    const auto before = std::pair(Profile().GoldMoney(), Profile().Diamonds());
    // Every text goes to every operation, including those that expect another format. No purchase
    // is waiting, so even a well-formed result has nothing to pay for.
    for (const std::string& text : texts) {
        for (const auto& [node, operations] : receivers) {
            for (const std::string& operation : operations) Send({node, operation.c_str(), text});
        }
        // NetWorkCallBack has just received the text as a table of offers, so this asks whether a
        // damaged table can open a pop-up.
        PushManager::Instance().PushPoint("shopPush", "all");
        EXPECT_EQ(Offered(), Kind::e_Null);
    }
    EXPECT_EQ(std::pair(Profile().GoldMoney(), Profile().Diamonds()), before);
    EXPECT_FALSE(IsShown("shopSure"));
    EXPECT_EQ(TakeCalls(), Texts{});
}

namespace {

/// Damages a text from the app: its JSON, or the fields between its bars.
std::string Mangle(Mutator& mutator, const std::string& text) {
    // A lone number such as "3" is valid JSON, but it goes on to the fields below, where it can
    // also gain bars and more fields.
    if (const auto document = Value::TryParse(text); document && !document->IsNumber()) {
        return mutator.Pick(5) == 0 ? mutator.Truncate(*document) : mutator.Mutate(*document).Dump();
    }
    // The last entry has a bar of its own, so it adds a field when the text is joined.
    static const Texts kFields = {"",      "-1", "0",       "1",    "13",       "12", "99", "99999999999999999999",
                                  "1e999", "x",  "succeed", "fail", "\xff\xfe", " 1", "1|1"};
    Texts fields = engine::Split(text, '|');
    // Pick includes its upper bound, so this makes one to three changes.
    for (int change = mutator.Pick(2); change >= 0; --change) {
        const int field = mutator.Pick(static_cast<int>(fields.size()));
        // An index one past the end appends a field: for "succeed|1", index 2 makes a third one.
        // This also covers a text that splits into no fields at all.
        if (field == static_cast<int>(fields.size())) fields.emplace_back();
        fields[field] = kFields[mutator.Pick(static_cast<int>(kFields.size()) - 1)];
    }
    // Sometimes drops fields from the end, down to none, which gives an empty text.
    if (mutator.Pick(4) == 0) fields.resize(mutator.Pick(static_cast<int>(fields.size())));
    return engine::Join(fields, "|");
}

}  // namespace

// Each round may start one purchase, sends one to three damaged messages, asks for an offer, and
// then compares the purchase counts with those from before. The round clears its pop-up and its
// waiting purchase, so that nothing carries over into the next.
TEST_F(Phone, MangledMessagesGrantOnlyWhatWasBoughtAndOnce) {
    // The cell is a quoted one whose inner quotes are doubled: {""a""} becomes {"a"} here, and the
    // outer quotes are cut off where the seed is made.
    const std::string offers = engine::Replace(Sample::Instance().get(0, "Sample"), "\"\"", "\"");
    const Message seeds[] = {
        kPaid,
        {kReceiver, "BuyCallBack", "1|1|0.99|card|0"},
        {kReceiver, "SdkPayResult", "succeed|1"},
        {kReceiver, "SdkPayResult", "cancel|12"},
        {kReceiver, "MusicCallBack", "1"},
        {kReceiver, "NetWorkCallBack", offers.substr(1, offers.size() - 2)},
        {kReceiver, "NetWorkCallBack",
         R"({"shopPush": [{"missionid": "all", "rate": 1, "payPoint": [13, 12]}],
             "failPush": [{"missionid": "all", "rate": 1, "payPoint": [43]}, {"missionid": 3, "rate": 1, "payPoint": [15]}]})"},
        {"AdManager", "GetChannel", "3"},
    };
    const char* points[] = {"shopPush", "failPush", "enterPush", "returnPush", "endnessPush", "successPush"};
    std::vector<Kind> forMoney;
    for (int row = 1; row < static_cast<int>(Kind::e_Max); ++row) {
        const auto kind = static_cast<Kind>(row);
        if (Packs().GetKindsById(kind).goodUnit == GameDefine::EN_UnitType::UnitRMB) forMoney.push_back(kind);
    }
    // The counts stand in the order of forMoney, so one index serves for both lists.
    const auto bought = [&] {
        std::vector<int> counts;
        for (Kind kind : forMoney) counts.push_back(TimesBought(kind));
        return counts;
    };

    Mutator mutator(5);
    int granted = 0, offersShown = 0;
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        const std::vector<int> before = bought();
        // An index into forMoney, or -1 for a round without a purchase, in which no count may
        // change.
        const int started = mutator.Pick(2) == 0 ? mutator.Pick(static_cast<int>(forMoney.size()) - 1) : -1;
        if (started >= 0) Packs().ShopBuy(forMoney[started]);
        std::string sent;
        for (int message = mutator.Pick(2); message >= 0; --message) {
            const Message& seed = seeds[mutator.Pick(std::size(seeds) - 1)];
            const Message mangled{seed.node, seed.operation, Mangle(mutator, seed.text)};
            // Kept for the failure messages, with each text cut to 200 bytes.
            sent += fmt::format("{}.{}({}) ", mangled.node, mangled.operation, mangled.text.substr(0, 200));
            Send(mangled);
        }
        PushManager::Instance().PushPoint(points[mutator.Pick(std::size(points) - 1)], std::to_string(round % 5));
        const Kind offered = Offered();
        offersShown += offered != Kind::e_Null;
        // An offer that is shown must be a pack the table really has, not a number taken over from
        // a damaged message.
        EXPECT_TRUE(offered == Kind::e_Null || Packs().GetKindsById(offered).kindId == offered) << sent;
        if (auto* popUp = engine::Scene::FindComponent<PresentModel>()) popUp->GetNode()->DestroyNow();
        Send({"SDKManager", "payCancel", ""});  // Ends whatever purchase is still waiting.

        const std::vector<int> after = bought();
        for (std::size_t kind = 0; kind < forMoney.size(); ++kind) {
            // The bracket is 1 only for the pack that was started, and only if its count rose.
            // From 2 it may thus stay at 2, as the damaged message need not pay, or go to 3; 4
            // fails, and so does a change to any other pack.
            EXPECT_EQ(after[kind], before[kind] + (static_cast<int>(kind) == started && after[kind] > before[kind]))
                << static_cast<int>(forMoney[kind]) << " after " << sent;
        }
        for (std::size_t kind = 0; kind < forMoney.size(); ++kind) granted += after[kind] - before[kind];
        // Nothing is checked in these logs; they are emptied so that they do not grow over the
        // rounds.
        TakeCalls();
        TakeEvents();
    }
    // Both ways were tried often enough to mean something.
    EXPECT_GT(granted, 5);
    EXPECT_GT(offersShown, 20);
}

TEST_F(Phone, TheHostSetsTheMusicTheOffersAndTheChannel) {
    Send({kReceiver, "MusicCallBack", "0"});
    EXPECT_TRUE(Profile().P_playerinfo.m_IsMusicClose);
    // With rate 1 and a single pack in the list the outcome leaves nothing to chance: pack 13 has
    // to be the one offered.
    Send({kReceiver, "NetWorkCallBack", R"({"shopPush": [{"missionid": "all", "rate": 1, "payPoint": [13]}]})"});
    PushManager::Instance().PushPoint("shopPush", "all");
    EXPECT_EQ(Offered(), Kind::e_BestPre);

    Send({"AdManager", "GetChannel", "3"});
    Game().Wait(3.2f);
    EXPECT_EQ(AdManager::Get()->switchBannerTime, 31);
    Send({"AdManager", "GetChannel", "4"});
    Send({"AdManager", "OnBannerClosed", ""});
    EXPECT_EQ(AdManager::Get()->switchBannerTime, 60);
}

TEST_F(Phone, SomeChannelsGetThePrivacyNotice) {
    // The channel arrives before the menu is entered, so the menu's screens are built with it
    // known.
    Send({"AdManager", "GetChannel", "2"});
    playtest::EnterMenu(Game());
    for (const char* control : {"BackBtn", "aboutButton", "privacybtn", "confirmbtn"}) {
        Game().Wait(1);
        Game().Tap(control);
    }
    // The privacy button can be reached again, so the notice that was confirmed no longer covers
    // it.
    EXPECT_TRUE(Game().Reachable("privacybtn"));
    EXPECT_FALSE(IsShown("moregamesbtn"));
}

TEST_F(Phone, TheChannelButtonsAreFoundWhileStillHidden) {
    Send({"AdManager", "GetChannel", "1"});
    // All three buttons start inactive, so a search that passes over inactive nodes would miss
    // them and leave them hidden.
    const char* screen = R"({"name": "links", "Menu": {}, "children": [
        {"name": "contactus", "active": false}, {"name": "privacybtn", "active": false},
        {"name": "moregamesbtn", "active": false}]})";
    engine::Node* links = engine::Instantiate(engine::Template::FromJson("links", Value::Parse(screen)));
    Game().Step();
    for (const char* button : {"contactus", "privacybtn", "moregamesbtn"}) {
        EXPECT_TRUE(links->FindDescendant(button)->IsActiveSelf()) << button;
    }
    links->DestroyNow();
}

TEST_F(Phone, AnalyticsReachTheHost) {
    // Without a name nothing is sent: the list below has two calls for the three made here.
    MakerDataAnalyse::custom(std::nullopt, std::nullopt);
    MakerDataAnalyse::custom("won", std::map<std::string, std::string>{{"level", "3"}});
    MakerDataAnalyse::pay("12", "5.99", "1", "0", "card");
    // This pay call carries five texts and reports a payment; the one that starts a purchase has
    // the same method name but four arguments.
    EXPECT_EQ(TakeCalls(), (Texts{R"(custom["won",{"level":"3"}])", R"(pay["12","5.99","1","0","card"])"}));
}

TEST_F(Phone, TheBackKeyQuitsUnlessThePlayerIsTyping) {
    engine::Instantiate("common/CdKeyBoard");
    Game().Step();
    Game().Tap("InputField");
    Game().Type("ab");
    Game().Key("backspace");
    // The first escape only ends the typing and keeps the text, which is "ab" less one letter.
    // With the field no longer in use, the second one asks to quit.
    Game().Key("escape");
    EXPECT_EQ(Game().TextOf("InputField/Text"), "a");
    EXPECT_FALSE(engine::Platform::IsQuitRequested());
    Game().Key("escape");
    EXPECT_TRUE(engine::Platform::IsQuitRequested());
}
