// Network time and redeem codes, against a scripted server.

#include "EconomyTest.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/InputField.h"
#include "game/economy/platform/NetTimeManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/energy/EnergyMgr.h"

using namespace game;
using engine::DateTime;

namespace {

// Three binary megabytes (3 × 1048576 = 3145728) of the digit 1. The content alone is plain
// digits, and the redeem test expects a network error for it where other unreadable bodies give an
// unknown error.
const std::string kHuge(3 << 20, '1');
constexpr const char* kNetworkError = "网络连接错误";
constexpr const char* kUnknownError = "未知错误";

class Network : public EconomyTest {
protected:
    void SetUp() override {
        Launch();
        // Both addresses lead to the one scripted server, so its request list holds the traffic
        // for either of them in order of arrival.
        engine::Platform::SetAddresses({server.address, server.address});
        m_listener.Listen(EventName::GETNETTIMERESULT, [this](bool isSuccess) { answers.push_back(isSuccess); });
    }

    /// The server answers at the game's next look, so a few frames are enough.
    void Await(const std::function<bool()>& done) { ASSERT_TRUE(Game().WaitFor(done, 0.5f)); }
    /// A request reaches the server in the frame that sends it.
    void AwaitRequest() { ASSERT_FALSE(server.Requests().empty()); }
    // The loading board stands for a request under way. The tests take its disappearance as the
    // sign that a reply or a timeout has been dealt with.
    static bool IsMasked() { return IsShown("LoadingBoard(Clone)"); }

    // Creates the board only when no input field is shown, so a test can submit several codes in a
    // row on the same board.
    void Submit(const std::string& code) {
        if (!IsShown("InputField")) engine::Instantiate("common/CdKeyBoard");
        Game().Step();
        engine::Scene::Find("InputField")->Require<engine::InputField>()->SetText(code);
        Game().Tap("redeem");
    }
    std::string Outcome() { return Game().TextOf(IsShown("errorText") ? "errorText" : "successText"); }
    // A failed wait ends only Await, since a fatal assertion returns from the function that
    // contains it. The outcome is then still read and compared.
    std::string Redeem(const std::string& code) {
        Submit(code);
        Await([] { return !IsMasked(); });
        return Outcome();
    }

    ScriptedServer server{*network};
    std::vector<bool> answers;

private:
    // Declared after answers and so destroyed before it: the callback's target outlives the
    // listener.
    engine::Listener m_listener;
};

}  // namespace

TEST_F(Network, TheTimeIsReadOrRefused) {
    // The expected times run eight hours ahead of UTC, so 0 becomes 08:00 on 1 January 1970. That
    // shift sets both ends: 253402271999 is the last second of the year 9999 and one more is
    // refused, while -28801 falls one second before local midnight on 1 January 1970.
    const std::pair<std::string, std::optional<DateTime>> replies[] = {
        {"0", DateTime(1970, 1, 1, 8)},
        {"\r\n+86400\n", DateTime(1970, 1, 2, 8)},
        {"4102444800", DateTime(2100, 1, 1, 8)},
        {"253402271999", DateTime(9999, 12, 31, 23, 59, 59)},
        {"253402272000", {}},
        {"-28801", {}},
        {"9223372036854775807", {}},
        {"", {}},
        {"12.5", {}},
        {"<html>\xff", {}},
        {kHuge, {}},
    };
    DateTime& stored = NetTimeManager::Instance().m_netTime;
    for (const auto& [reply, time] : replies) {
        SCOPED_TRACE(reply.substr(0, 20));
        // A copy, because stored is a reference that the reply may change. A refused reply must
        // leave this value in place.
        const DateTime before = stored;
        server.Reply(reply);
        engine::EventBus::Send(EventName::GETNETTIME, true);
        EXPECT_TRUE(IsMasked());
        Await([] { return !IsMasked(); });
        // Taking the answers out empties the list for the next reply. The comparison demands
        // exactly one answer, true for a readable time and false otherwise.
        EXPECT_EQ(std::exchange(answers, {}), std::vector{time.has_value()});
        EXPECT_EQ(stored, time.value_or(before));
    }
}

TEST_F(Network, ALateTimeIsAnsweredOnceAndThenDiscarded) {
    const DateTime before = NetTimeManager::Instance().m_netTime;
    server.Reply("0");
    server.Hold();
    engine::EventBus::Send(EventName::GETNETTIME, true);
    // The second request comes while the first is still open. It must neither reach the server nor
    // bring a second answer, as the counts at the end check.
    engine::EventBus::Send(EventName::GETNETTIME, true);
    AwaitRequest();
    // 7.9 seconds are still masked and 8.1 are not, which puts the timeout between the two.
    Game().Wait(7.9f);
    EXPECT_TRUE(IsMasked());
    Game().Wait(0.2f);
    EXPECT_FALSE(IsMasked());

    server.Release();  // A late answer, if the game still took one, arrives at its next look.
    // Longer than a whole timeout, so a request that had been queued behind the first would also
    // have shown itself by now.
    Game().Wait(9);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(NetTimeManager::Instance().m_netTime, before);
}

TEST_F(Network, WithoutServersEnergyRefillsAndRedeemingFails) {
    engine::Platform::SetAddresses({});
    EnergyMgr& energy = EnergyMgr::Instance();
    // Starts from zero, so that the energy found later is exactly what the elapsed time gave.
    energy.UseEnergy(energy.getCurrentEnergy());
    Game().SetFocus(false);
    // Three full recovery periods and five seconds pass while the game is out of focus. With a
    // period of 300 seconds that would be 905 seconds, still three points and not four.
    engine::Platform::SetClock(engine::Platform::Now().AddSeconds(3 * energy.m_myData->m_recoverTime + 5));
    Game().SetFocus(true);
    Game().Wait(0.1f);
    EXPECT_EQ(energy.getCurrentEnergy(), 3);

    EXPECT_EQ(Redeem("GIFT"), kNetworkError);
    Game().Tap("PanelBg/Close");
    EXPECT_TRUE(Game().Reachable("startGame"));
}

TEST_F(Network, ACodePaysOnceAndIsReported) {
    // A leading space, a quote, an ampersand, a backslash, an equals sign and a character outside
    // ASCII: each can be lost or altered if the code is not escaped on its way into the request.
    const std::string code = R"( a"&b\=兑)";
    SetGold(0);
    SetDiamonds(0);
    // The leading 0 marks success, and the rows hold type, id and count. The row [2, 1, 1000] pays
    // the 1000 gold and [4, 401, 2] the two items, while no row changes the diamonds.
    server.Reply("[0, [[1, 0, 50], [2, 1, 1000], [4, 401, 2], [3, 1203, 1], [6, 1, 1], [9, 1, 1]]]");
    EXPECT_EQ(Redeem(""), "请输入兑换码");
    EXPECT_EQ(Redeem(code), "Exchange Success");
    // The report follows the award as a request of its own. It has to arrive before the code is
    // tried again, so that the final count of two shows that the repeat sent nothing.
    Await([&] { return server.Requests().size() == 2; });
    EXPECT_EQ(Redeem(code), "该兑换码已被兑换");

    EXPECT_EQ(Profile().GoldMoney(), 1000);
    EXPECT_EQ(Profile().Diamonds(), 0);
    EXPECT_EQ(Held(401), 2);
    EXPECT_TRUE(Packs().IsHavedByKindId(Kind::e_QBU));
    EXPECT_TRUE(Packs().IsHavedByKindId(Kind::e_VIPPre));

    const std::vector<ScriptedServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/cdkey_2/get_cdkey_award.php");
    EXPECT_EQ(requests[1].path, "/cdkey_2/report_cdkey_award.php");
    EXPECT_EQ(requests[1].key, requests[0].key);
    const engine::Value sent = engine::Value::Parse(requests[0].key);
    EXPECT_EQ(sent["cdkey"].AsText(), code);
    EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"cdkey", "imei", "gameid", "channel", "version", "platform"}));
}

TEST_F(Network, ARefusedOrUnreadableReplyStoresNothing) {
    // Reply, HTTP status and expected message. A refusal's own text is shown, cut to 100
    // characters; a body of the wrong shape gives the unknown error. Status 500 gives the network
    // error even though its body is a valid award.
    const std::tuple<std::string, int, std::string> replies[] = {
        {R"([3, "Expired"])", 200, "Expired"},
        {"[3, \"" + std::string(500000, 'x') + "\"]", 200, std::string(100, 'x')},
        {"[3, [[2, 1, 5]]]", 200, kUnknownError},
        {R"([0, {"a": [2, 1, 5]}])", 200, kUnknownError},
        {"[]", 200, kUnknownError},
        {"", 200, kUnknownError},
        {"\xff<html>", 200, kUnknownError},
        {std::string(100000, '['), 200, kUnknownError},
        {"[0, [[2, 1, 5]]]", 500, kNetworkError},
        {kHuge, 200, kNetworkError},
    };
    const int gold = Profile().GoldMoney();
    for (const auto& [reply, status, message] : replies) {
        server.Reply(reply, status);
        EXPECT_EQ(Redeem("GIFT"), message) << reply.substr(0, 20);
    }
    EXPECT_EQ(Profile().GoldMoney(), gold);
    // The code must not be remembered as used, or a player could not redeem it after a failed
    // attempt.
    EXPECT_FALSE(SaveManager::Instance().IsHaveCdKeyInDB("GIFT"));
}

TEST_F(Network, HostileCountsNeitherTakeAwayNorOverflow) {
    const int diamonds = Profile().Diamonds();
    server.Reply(
        R"([0, [[1, 1, -5], [2, 1, 1e30], [4, 401, 2147483647], [4, 401, 2147483647], [4, 401, -9], [5, 1, 2147483647],
                        [3, -7, 1], [3, 2147483647, 1], [3, -1e30, 1], [4, 123456, 1], [], 7, null, ["2", {}, []]]])");
    EXPECT_EQ(Redeem("GIFT"), "Exchange Success");
    // The row with -5 must not lower the balance.
    EXPECT_EQ(Profile().Diamonds(), diamonds);
    EXPECT_EQ(Profile().GoldMoney(), GameDefine::MONEY_UP_LINE);
    // Two counts of 2147483647 add up to more than an int can hold. A wrapped sum would be
    // negative and fail here.
    EXPECT_GT(Held(401), 9999);
    EXPECT_TRUE(EnergyMgr::Instance().IsStoreFull());
}

TEST_F(Network, ACodeUnlocksItsGunsWhateverTheirCount) {
    const WeaponDataManager& guns = WeaponDataManager::instance();
    // Without this the checks at the end would also pass for guns that were owned from the start.
    ASSERT_TRUE(guns.IsNoHaveGunById(1202) && guns.IsNoHaveGunById(1203));
    server.Reply("[0, [[3, 1202, -1], [3, 1203, -2147483647]]]");
    EXPECT_EQ(Redeem("GIFT"), "Exchange Success");
    EXPECT_FALSE(guns.IsNoHaveGunById(1202));
    EXPECT_FALSE(guns.IsNoHaveGunById(1203));
}

TEST_F(Network, ASilentRedeemServiceTimesOut) {
    server.Reply("[0, [[4, 401, 1]]]");
    server.Hold();
    Submit("GIFT");
    // Runs the button's operation directly, because the mask covers the board. The single request
    // at the end shows that this second call was ignored.
    engine::Scene::Find("CdKeyBoard(Clone)/CurUi")->CallOperation("UseCdKey");
    AwaitRequest();
    Game().Wait(7.8f);
    EXPECT_TRUE(IsMasked());
    ASSERT_TRUE(Game().WaitFor([] { return !IsMasked(); }, 0.3f));
    EXPECT_EQ(Outcome(), kNetworkError);

    server.Release();  // A late answer, if the game still took one, arrives at its next look.
    Game().Wait(1);
    EXPECT_EQ(server.Requests().size(), 1u);
    // The held reply would have given one of item 401, so a late award would show here.
    EXPECT_EQ(Held(401), 0);
}
