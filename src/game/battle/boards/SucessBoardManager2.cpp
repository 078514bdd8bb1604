/*
 * Closes an endless run by turning its score, gold, diamonds and drops into an owed entry,
 * kEndless, and then paying it. OweRun states the debt from the live counters and Settle pays it,
 * so OweRun has to come first and while the battle's managers still exist. The board does the two
 * 1.5 seconds apart, and the static LevelEnd does both at once for a run that ends without a
 * board.
 */
#include "game/battle/boards/SucessBoardManager2.h"

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/boards/BoardParts.h"
#include "game/battle/drops/DropItemDataManger.h"
#include "game/battle/rules/EndlessCalculation.h"
#include "game/core/GameDefine.h"
#include "game/core/GlobalData.h"
#include "game/data/Tables.h"
#include "game/economy/live/RankManager.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/VipManage.h"

namespace game {

using namespace engine;

namespace {

// Seconds from the opening.
constexpr float kTitleAt = 0.5f;
// Must stay below kButtonsAt, so that the rewards are paid before the player can press a button.
constexpr float kPaymentAt = 1.5f;
constexpr float kButtonsAt = 1.6f;

const EndlessCalculation& Run() {
    // Dereferences the instance, so the functions that use it need a battle whose
    // EndlessCalculation is still alive.
    return *Handle<EndlessCalculation>(EndlessCalculation::Instance());
}

}  // namespace

void SucessBoardManager2::Describe(ComponentType<SucessBoardManager2>& type) {
    type.Operation("ExitButton", &SucessBoardManager2::ExitButton);
    type.Operation("repeatButton", &SucessBoardManager2::repeatButton);
}

int SucessBoardManager2::GetScore() {
    return Run().FinalScore();
}

float SucessBoardManager2::GetCoin() {
    const Handle<EnemyBornManager> spawner = EnemyBornManager::Instance();
    // A level ID that is not a number falls back to row 1.
    const int lastRow = ParseInt(spawner->GetLevelId()).value_or(1);
    float gold = 0;
    // Starts at 1 and stops short of the current level, which is not yet behind the player. With a
    // count of 5 and a last row of 3 it adds rows 1, 2, 3 and 3 again: levels beyond the table
    // repeat its last row. A count of 1 gives no gold.
    for (int i = 1; i < GlobalData::InfiniteLevelCount; ++i) {
        gold += endless_level::Instance().getFloatById(std::min(i, lastRow), "reward_coin");
    }
    return gold;
}

std::vector<GameDefine::ObjectInfo> SucessBoardManager2::RunRewards() {
    const VipManage& vip = VipManage::GetInstance();
    return BoardParts::Rewards(
        BoardParts::WithBonus(GetCoin(), vip.GetGoldAdd()),
        BoardParts::WithBonus(static_cast<float>(BoardParts::DroppedDiamonds()), vip.GetDiamondAdd()),
        DropItemDataManger::Instance().GetItems());
}

// What the run owes is always its own: each run pays before it ends, and one killed is paid as the game next starts.
void SucessBoardManager2::OweRun() {
    RankManager::Instance().SetPlayerScore(GetScore());
    OwedRewards::Restate(OwedRewards::kEndless, RunRewards());
}

void SucessBoardManager2::LevelEnd() {
    OweRun();
    OwedRewards::Pay(OwedRewards::kEndless);
}

void SucessBoardManager2::Settle() const {
    OwedRewards::Pay(OwedRewards::kEndless);
}

void SucessBoardManager2::OnQuit() {
    // The name is that of the timer set in OnFirstFrame, and the two must match. It is pending
    // from the opening until the payment, so later there is nothing left to settle here.
    if (IsCallPending("LevelEnd")) Settle();
}

void SucessBoardManager2::OnDestroy() {
    Settle();
}

void SucessBoardManager2::OnFirstFrame() {
    ShowScore();
    BoardParts::ShowMoney(*GetNode(), ToText(GetCoin()), BoardParts::DroppedDiamonds());
    BoardParts::ListDrops(*GetNode(), DropItemDataManger::Instance().GetItems());

    CallLater("ShowTitle", kTitleAt, [this] { GetNode()->Require("Amin")->SetActive(true); });
    // In the frame that ends the run, so that a game that dies before the payment pays as it next starts.
    OweRun();
    // Despite its name this timer runs Settle, because OweRun has just submitted the score and
    // stated the debt.
    CallLater("LevelEnd", kPaymentAt, &SucessBoardManager2::Settle);
    CallLater("EnableButton", kButtonsAt, &SucessBoardManager2::EnableButton);
    BoardParts::PlayTheme(*GetNode(), GameDefine::BG_success);
}

void SucessBoardManager2::ShowScore() const {
    const Node& counts = *GetNode()->Require("endCounts");
    BoardParts::SetText(counts, "allCount", ToText(GetScore()));
    BoardParts::SetText(counts, "headCount", "Headshot : " + ToText(Run().HeadCount()));
    BoardParts::SetText(counts, "comboMax", "Maximum Continuous Kill : " + ToText(Run().ComboMax()));

    const VipManage& vip = VipManage::GetInstance();
    // The bonus is a fraction, so 0.5 reads as 50%. The line is filled in for everyone but shown
    // just to VIP players.
    BoardParts::SetText(counts, "vipPercent", "V I P Score Addition : " + ToText(vip.GetScoreAdd() * 100) + "%");
    counts.Require("vipPercent")->SetActive(vip.GetIsBuyVip());
}

void SucessBoardManager2::EnableButton() {
    for (const char* name : {"ok", "repeat"}) GetNode()->Require<Button>(name)->SetInteractable(true);
}

}  // namespace game
