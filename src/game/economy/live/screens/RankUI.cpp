/*
 * Draws the weekly ranking and the score stages from `RankManager`, pays their awards and starts
 * endless runs. Lines are made once in `OnCreate` and refilled by position, since the order is
 * sorted anew at each refresh. A ranking line only opens the pop-up, and the screen pays from
 * there; a stage pays by itself and then has the screen show the result. Award rows count from 1,
 * so `RankAwards` is read at the row less one.
 */
#include "game/economy/live/screens/RankUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/data/Tables.h"
#include "game/economy/live/RankManager.h"
#include "game/economy/live/ScreenParts.h"
#include "game/economy/live/UDActMgr.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using namespace ScreenParts;
using engine::Node;
using GameDefine::ObjectInfo;

constexpr int kLevelsPerCheckpoint = 10;

// Told by address, not by name or score, so callers must pass the manager's own record; a copy of
// it would count as a rival.
bool IsPlayer(const RankData& record) {
    return &record == &RankManager::Instance().PlayerRankData;
}

/// A player below the rivals' ranks is shown with the true rank, rather than with the place on the board.
bool IsOffTheBoard(const RankData& record) {
    return IsPlayer(record) && record.m_rank > RankManager::EnemyRankCount;
}

// On the board the place is also the award row. A player ranked below it gets the row that
// `GetCsvID` finds for the weekly score.
int AwardRowOf(const RankData& record, int position) {
    return IsOffTheBoard(record) ? RankManager::Instance().GetCsvID(record.m_weekScore) : position;
}

/// The rivals and the player as the ranking holds them now, after a weekly restart too, best first
/// (docs/decisions.md).
std::vector<const RankData*> Standings() {
    const RankManager& ranking = RankManager::Instance();
    std::vector<const RankData*> records;
    // Pointers into the manager's own list, valid only while that list isn't changed; hence the
    // standings are built for each use and not stored.
    for (const RankData& rival : ranking.EnemyRankDatas) records.push_back(&rival);
    records.push_back(&ranking.PlayerRankData);
    // The player is added last and the sort is stable, so a tie goes to the rival: with rivals at
    // 900 and 500 and the player at 500, the player is third.
    std::ranges::stable_sort(records, std::greater{}, &RankData::m_weekScore);
    return records;
}

bool IsGun(const ObjectInfo& award) {
    return award.objectType == GameDefine::EN_ObjectType::ObjectWeapen;
}

}  // namespace

void RankItem::Describe(engine::ComponentType<RankItem>& type) {
    type.Field("m_rankIcons", &RankItem::m_rankIcons);
    type.Operation("ShowAward", &RankItem::ShowAward);
}

void RankItem::UpdateUI(const RankData& record, int position) {
    const Node& row = *GetNode();
    m_uiRank = AwardRowOf(record, position);
    // There is one medal per leading row: with three icons, rows 1 to 3 show a medal and row 4
    // shows its number.
    const bool hasMedal = m_uiRank <= std::ssize(m_rankIcons);
    if (hasMedal) row.Require<engine::Image>("rankIcon")->SetSprite(m_rankIcons[m_uiRank - 1]);
    Show(row, "rankIcon", hasMedal);
    Show(row, "rankText", !hasMedal);
    Show(row, "PlayerBg", IsPlayer(record));
    // Written even where a medal hides it, because `ShowAward` reads this label for the pop-up's
    // title.
    Write(row, "rankText", std::to_string(IsOffTheBoard(record) ? record.m_rank : position));
    Write(row, "nameText", record.m_nikeName);
    Write(row, "scoreText", std::to_string(record.m_weekScore));

    const int state = RankManager::Instance().RankAwards.at(m_uiRank - 1).m_state;
    Show(row, "queryButton", state == e_UnComplete);
    Show(row, "completeButton", state == e_Complete);
    Show(row, "gettedText", state == e_GetAward);
    Show(row, "noImage", state == e_Null);
}

void RankItem::ShowAward() {
    PlayClick();
    GetNode()->GetInParents<RankUI>()->ShowPopAward(m_uiRank, GetNode()->Require<engine::Text>("rankText")->GetText());
}

void PowerStageItem::Describe(engine::ComponentType<PowerStageItem>& type) {
    type.Operation("GetAward", &PowerStageItem::GetAward);
}

void PowerStageItem::UpdateUI(int index) {
    m_index = index;
    const Node& row = *GetNode();
    const ST_POWERSTAGE& stage = RankManager::Instance().PowerStages.at(index);
    Write(row, "Describe", fmt::format("Challenge score to {}", stage.m_point));
    FillAwardCells(*row.Require("grid"), *row.Require("grid/awardItem"), RankManager::GetReward(stage.m_rewardID));
    Show(row, "uncompleteText", stage.m_state == e_UnComplete);
    Show(row, "getAwardButton", stage.m_state == e_Complete);
    Show(row, "completeText", stage.m_state == e_GetAward);
}

void PowerStageItem::GetAward() {
    PlayClick();
    RankManager& ranking = RankManager::Instance();
    const ST_POWERSTAGE& stage = ranking.PowerStages.at(m_index);
    // Tested against the ranking's present state, not the button's last drawing, so a stage that
    // isn't due pays nothing.
    if (stage.m_state != e_Complete) return;

    // Paid with the claim, not when the pop-up closes (docs/decisions.md).
    const std::vector<ObjectInfo> awards = RankManager::GetReward(stage.m_rewardID);
    AddObjectManager::Instance().AddObjectByObjectInfoList(awards);
    ranking.GetPowerStage(stage.m_point);
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    // Also redraws the stages, which is how this item's own button changes after the claim.
    GetNode()->GetInParents<RankUI>()->ShowPowerAward(awards);
}

void RankUI::Describe(engine::ComponentType<RankUI>& type) {
    type.Operation("RandomName", &RankUI::RandomName);
    type.Operation("GetPopAward", &RankUI::GetPopAward);
    type.Operation("ShowPowerStage", &RankUI::ShowPowerStage);
    type.Operation("ClosePop", &RankUI::ClosePop);
    type.Operation("GotoBattle", &RankUI::GotoBattle);
    type.Operation("ContinuBattle", &RankUI::ContinuBattle);
}

void RankUI::OnCreate() {
    m_root = GetNode()->Require("root");
    // The pattern is looked up inside the grid that receives the copies, and the copies are named
    // from 1, as "rankItem_1".
    const auto addRow = [](Node& grid, const char* pattern, std::size_t index) {
        Node* row = AddCopy(*grid.Require(pattern), grid);
        row->SetName(fmt::format("{}_{}", pattern, index + 1));
        return row;
    };
    // One line per rival and one for the player. The number stays fixed after this, whatever the
    // ranking holds later.
    for (std::size_t i = 0; i < Standings().size(); ++i)
        m_rankList.push_back(addRow(*m_root->Require("notice/grid"), "rankItem", i)->Require<RankItem>());

    Node& stages = *m_root->Require("powerStage/scrollrect/grid");
    for (std::size_t i = 0; i < RankManager::Instance().PowerStages.size(); ++i)
        powerStageList.push_back(addRow(stages, "powerStageItem", i)->Require<PowerStageItem>());
}

void RankUI::OnEnable() {
    const bool hasPlayed = SaveManager::Instance().GetMaxInfinite() != 0;
    Show(*m_root, "notice/firstBattleButton", !hasPlayed);
    Show(*m_root, "notice/battleButton", hasPlayed);
    Show(*m_root, "notice/continueButton", hasPlayed);
    // Whatever was left open when the player went back (docs/decisions.md).
    for (const char* popUp : {"popAward", "powerStage", "getPowerAward"}) Show(*m_root, popUp, false);
    UpdateUI();
    UpdateStages();
    ListenOn(GetNode(), EventName::MAINMENUBACK, [] { MainFunc::back(); });
}

void RankUI::UpdateUI() {
    RankManager& ranking = RankManager::Instance();
    const RankData& player = ranking.PlayerRankData;
    Write(*m_root, "highestScore/scoreText", std::to_string(player.m_recodeScore));
    Write(*m_root, "name/nameText", player.m_nikeName);

    // First, because the lines above the player's show the states that it changes.
    const std::vector<const RankData*> standings = Standings();
    // Found by address and counted from 1. The search can't fail, as `Standings` always adds the
    // player.
    const int playerPosition = static_cast<int>(std::ranges::find(standings, &player) - standings.begin()) + 1;
    ranking.RefreshRankAward(AwardRowOf(player, playerPosition));
    // `at` throws if there are now fewer records than lines.
    for (int i = 0; i < std::ssize(m_rankList); ++i) m_rankList[i]->UpdateUI(*standings.at(i), i + 1);
}

void RankUI::UpdateStages() {
    for (int i = 0; i < std::ssize(powerStageList); ++i) powerStageList[i]->UpdateUI(i);
    // The mark shows while at least one stage is complete and not yet claimed.
    Show(*m_root, "powerStageButton/Red",
         std::ranges::count(RankManager::Instance().PowerStages, e_Complete, &ST_POWERSTAGE::m_state) > 0);
}

void RankUI::RandomName() {
    PlayClick();
    RankManager::Instance().RandomPlayerName();
    // The whole screen is redrawn because the name stands both at the top and on the player's
    // line.
    UpdateUI();
}

void RankUI::ShowPopAward(int row, const std::string& rankText) {
    // Remembered for `GetPopAward`, which is called without a row.
    m_uiRank = row;
    Node& popUp = *m_root->Require("popAward");
    popUp.SetActive(true);
    Write(popUp, "Title", fmt::format("Rank {} Reward", rankText));

    // The last award decides whether the gun panel shows.
    std::vector<ObjectInfo> awards = RankManager::Instance().QueryRankAward(row);
    // Hidden first, since the same pop-up serves all lines and may still show the gun of the last
    // one opened.
    Show(popUp, "Weapon", false);
    if (!awards.empty() && IsGun(awards.back())) ShowGun(*popUp.Require("Weapon"), awards.back().objectId);
    // Guns are left out of the cells, but only after the test above, which needs the last award in
    // place. This changes a local copy; `GetPopAward` queries the list again and so pays the guns
    // too.
    std::erase_if(awards, IsGun);
    FillAwardCells(*popUp.Require("AwardPanel"), *popUp.Require("awardItem"), awards);

    const int state = RankManager::Instance().RankAwards.at(row - 1).m_state;
    // Exactly one of the two buttons shows, so an award that is due is offered for claiming and
    // any other can only be closed.
    Show(popUp, "getButton", state == e_Complete);
    Show(popUp, "closeButton", state != e_Complete);
}

void RankUI::GetPopAward() {
    RankManager& ranking = RankManager::Instance();
    AddObjectManager::Instance().AddObjectByObjectInfoList(ranking.QueryRankAward(m_uiRank));
    ranking.GetRankAward(m_uiRank);
    // After the claim is recorded, so that the lines show the award's new state.
    UpdateUI();
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    // Plays the click as well, so this method doesn't.
    ClosePop("popAward");
}

void RankUI::ShowPowerStage() {
    PlayClick();
    Show(*m_root, "powerStage", true);
    // At its first stage (docs/decisions.md).
    m_root->Require<engine::Rect>("powerStage/scrollrect/grid")->SetAnchoredPosition({0, 0});
    UpdateStages();
}

void RankUI::ShowPowerAward(const std::vector<ObjectInfo>& awards) {
    Node& popUp = *m_root->Require("getPowerAward");
    popUp.SetActive(true);
    FillAwardCells(*popUp.Require("AwardPanel"), *popUp.Require("awardItem"), awards);
    UpdateStages();
}

// `name` is a path below `m_root`, such as "popAward".
void RankUI::ClosePop(const std::string& name) {
    PlayClick();
    Show(*m_root, name, false);
}

void RankUI::ContinuBattle() {
    // Integer division rounds down to a checkpoint: a best of 27 continues behind level 20, and
    // one of 9 starts from 0. The lower bound keeps a negative record from giving a negative
    // count.
    DoBattle(std::max(SaveManager::Instance().GetMaxInfinite() / kLevelsPerCheckpoint * kLevelsPerCheckpoint, 0));
}

void RankUI::DoBattle(int levelsBehind) {
    PlayClick();
    // A run steps through the endless levels and then lets the last two take turns: without them there is no level
    // to build, so the start is refused, the table having been named as it loaded (docs/decisions.md).
    if (endless_level::Instance().num() < 2) return;
    // The starting level and the mode are set before the load is asked for, so that the next scene
    // finds them in `GlobalData`.
    GlobalData::InfiniteLevelCount = levelsBehind;
    GlobalData::SetModeType(EN_MODETYPE::E_Infinite);
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::joinEndless, 1);
    engine::Scene::Load("loading");
}

}  // namespace game
