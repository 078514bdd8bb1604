/*
 * Kills the game at random moments around a deal and checks that the next launch finds the deal
 * stored completely or not at all. A prepared save is made first, then a rehearsal records the
 * stored values before and after the deal and how long it took. The kills are drawn from that
 * span, and what the relaunched game reads must equal one of the two recorded states. The deals
 * are data, so the same steps serve them all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "engine/platform/SettingsStore.h"
#include "engine/scene/FrameLoop.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/pilot/Pilot.h"
#include "support/KillAndRelaunch.h"

using engine::Value;
using namespace playtest;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kGold = "PlayerInfo_m_GoldMoney";
constexpr const char* kDiamonds = "PlayerInfo_m_Diamonds";

/// A purchase, an upgrade or a reward.
struct Deal {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::vector<const char*> taps;  ///< From the main menu; the last one makes the deal.
    std::vector<const char*> keys;  ///< What is paid and what is got: all of them change.
};

// A path may occur twice: in GunPart the first tap on upgradeButton is part of the approach and
// the second one makes the deal.
const Deal kDeals[] = {
    {"Pack",
     {"Imagefuc5", "scoll4/content/cell(Clone)/buy", "GiftBoard/BuyButton"},
     {kGold, kDiamonds, "tujiGunlock", "tacticIdofNum", "isBuyNewbiePresent", "SGoodsCount12"}},
    {"Gun", {"Imagefuc1", "ImageWep2", "buyButton"}, {kDiamonds, "sniperGunlock", "WeaponData_m_weaponID1"}},
    {"Energy", {"PanelTop/Energy", "BuyButton"}, {kDiamonds, "EnergyData_m_curEnergy", "EnergyData_m_buyCount"}},
    {"GunPart", {"Imagefuc1", "upgradeButton", "upgradeButton"}, {kGold, "110110", "weaponUpNum"}},
    {"GunPartForDiamonds", {"Imagefuc1", "upgradeButton", "diamondUpgrade"}, {kDiamonds, "110110"}},
    {"Equipment", {"Imagefuc2", "upgradeButton"}, {kGold, "PlayerData_m_equipID0", "equipUpNum"}},
    {"AllEquipment", {"Imagefuc2", "allButton"}, {"SGoodsCount45", "PlayerData_m_equipID0", "PlayerData_m_equipID4"}},
    {"Sale", {"Imagefuc3", "itemBtn4", "ButtonSellShow", "sellAll", "sellSure"}, {kGold, "warMedalItemNum"}},
    {"StarChest", {"SceneButton", "directionButton/leftButton", "StarAward", "BeReceive"}, {kDiamonds, "Chapter_1"}},
    {"OnlineReward", {"OnlineTimeButton", "UnGetButton"}, {kGold, "OnlineStates_0"}},
};

/// Every life of the game is a process of its own. Repeat the tests for more kills: each draws fresh moments.
class KillTest : public testing::TestWithParam<Deal> {
protected:
    KillTest() { lives.options.tutorial = false; }

    static Value Stored() {
        Value values = Value::Array();
        // A key that is not stored gives an empty text instead of being left out, so that each
        // value keeps the position of its key.
        for (const char* key : GetParam().keys) values.Append(engine::SettingsStore::Get().Show(key).value_or(""));
        return values;
    }

    /// Makes all the taps but the last, and gives the control for that.
    static const engine::Node& Approach(Session& session) {
        Pilot pilot(session);
        pilot.GoHome();
        const engine::Node* control = nullptr;
        for (const char* path : GetParam().taps) {
            // Taps the control found in the previous round, which is why the last one is found but
            // left untapped. The list of taps must not be empty, or there would be no control to
            // return.
            if (control) session.Tap(*control);
            session.Wait(1);
            // The single equals sign is meant: the condition stores the control and is true once
            // there is one.
            if (!session.WaitFor([&] { return control = pilot.Usable(path); }, Session::kPatience)) throw Failure(path);
        }
        return *control;
    }

    static Value PrepareSave(Session& session) {
        session.UntilScene("TitleScene");
        // All deals start from the same save, with levels cleared and gold and items in hand,
        // though each uses only part of it.
        ClearLevelsBefore(6);
        game::PlayerDataManager::GetInstance().MoneyChange(5000);
        for (int item : {301, 304, 310, 313, 319, 5001}) game::ItemManager::instance().AddItem(item, 20);
        session.Wait(1);
        game::SaveManager::Instance().OnlineTime = 100;
        // Merely looking at a reward stores that it can be claimed.
        Approach(session);
        return session.Quit();
    }

    /// Every state of the keys that the end of a frame saw, and the microseconds from the tap until all was on disk.
    static Value Rehearse(Session& session) {
        const engine::Node& control = Approach(session);
        // The list begins with the state before the tap and grows when a frame ends with a
        // different one. A deal stored in one go gives two entries; one spread over two frames
        // gives three, and the test fails on that.
        std::vector<Value> states{Stored().Dump()};
        // Added after the approach, so that what the menus store on the way is not recorded. It
        // refers to the local list, which therefore has to outlive the last frame; Quit() below
        // comes before the return.
        engine::FrameLoop::AddSystem(engine::Phase::Commit, [&] {
            if (Stored().Dump() != states.back().AsText()) states.push_back(Stored().Dump());
        });

        // Starts at the same point as the clock in MakeTheDeal, right before the tap, so that a
        // moment drawn from this span means the same in both.
        const Clock::time_point start = Clock::now();
        session.Tap(control);
        session.Wait(1);
        session.Quit();
        const auto taken = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        return Value::Array({Value::Array(states), taken.count()});
    }

    static void MakeTheDeal(Session& session, const std::function<void()>& startTheClock) {
        const engine::Node& control = Approach(session);
        // The approach takes a varying time and stays outside the measured span.
        startTheClock();
        session.Tap(control);
    }

    KillAndRelaunch lives{"kill"};
};

TEST_P(KillTest, ADealIsStoredWholeOrNotAtAll) {
    lives.Prepare(PrepareSave);
    const Value rehearsal = lives.Live(Rehearse);
    const Value& states = rehearsal.At(0);
    // Stops the test here, because the second state is read next.
    ASSERT_EQ(states.Size(), 2u) << "the deal must change the store in one frame: " << states.Dump();
    const std::string &absent = states.At(0).AsText(), &whole = states.At(1).AsText();
    for (std::size_t key = 0; key < GetParam().keys.size(); ++key) {
        // A key that is equal in both states would prove nothing: a save that lacked its change
        // would still look whole.
        EXPECT_NE(Value::Parse(absent).At(key).AsText(), Value::Parse(whole).At(key).AsText()) << GetParam().keys[key];
    }

    for (int kills = 0; kills < 2; ++kills) {
        const auto [seed, moment, stored, left] =
            lives.KillOnceAndRelaunch(rehearsal.At(1).AsInt(), MakeTheDeal, [] { return Value(Stored().Dump()); });
        const std::string found = stored.AsText();
        // The keys are compared together as one text, so a mixture, such as the price paid but
        // nothing received, matches neither state.
        EXPECT_TRUE(found == absent || found == whole)
            << found << " is neither " << absent << " nor " << whole << "; " << KillAndRelaunch::Replay(seed);
        EXPECT_FALSE(std::filesystem::exists(lives.SaveFolder() / "save.damaged-1.db"));
        // Either outcome is right, so it is printed and not checked; the output shows on which
        // side of the deal the kills fell.
        std::printf("killed after %d us (%s): %s\n", moment, KillAndRelaunch::Replay(seed).c_str(),
                    found == whole ? "whole" : "absent");
    }
}

INSTANTIATE_TEST_SUITE_P(Deals, KillTest, testing::ValuesIn(kDeals), [](const auto& info) { return info.param.name; });

}  // namespace
