/*
 * Runs the victory board of a story level: it stores the win in the first frame and spends the
 * next seconds showing and paying it. The objectives are judged first, because their number is the
 * star count that StoreVictory saves. From then on the rewards exist as an owed entry, kVictory,
 * which the experience bar and LevelEnd draw on in turn, while OnQuit and OnDestroy pay what is
 * left of it. A chain of delayed calls leads from the title through the stars to the experience,
 * and LevelEnd runs on a timer of its own.
 */
#include "game/battle/boards/SucessBoardManager.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/boards/BoardParts.h"
#include "game/battle/drops/DropItemDataManger.h"
#include "game/battle/rules/MissionInfo.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"
#include "game/economy/live/UDActMgr.h"
#include "game/menu/PopUiManager.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/VipManage.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kObjectives = 3;
constexpr int kUnlockSlots = 3;
constexpr int kUnlocksLevel = 1;
constexpr int kLastPlainRecordLevel = 20;

// Seconds from the opening.
constexpr float kTitleAt = 0.5f;
// Counted from the opening, not from the last star, so it has to stay behind the whole chain. With
// three stars the title comes at 0.5, the stars at 1.0, 1.35 and 1.7, and the experience starts at
// 2.4, which leaves the bar 2.1 seconds.
constexpr float kPaymentAt = 4.5f;
// Seconds from the step before.
constexpr float kTitleToStar = 0.5f;
constexpr float kTitleToParticle = 1;
constexpr float kBetweenStars = 0.35f;
constexpr float kStarToExperience = 0.7f;

constexpr int kGuideExitPressed = 14;
constexpr int kGuideRewardsSeen = 53;

float LevelAward(int levelNum, MissionInfo::Award award) {
    return MissionInfo::GetMissonAward(levelNum, award);
}

/// The experience boost bought for the battle pays here, or it would buy nothing (docs/decisions.md).
float ExperienceWith(int levelNum, float vipBonus) {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    // The profile holds one battle buff of whatever kind, so its value counts as experience only
    // when the ID matches.
    const float boost = profile.m_battlebuffID == OwedRewards::kExperienceBoost ? profile.m_battlebuffValue : 0;
    return OwedRewards::VictoryExperience(LevelAward(levelNum, MissionInfo::Experience), boost, vipBonus,
                                          GlobalData::m_expRatio);
}

/// The tally, raised by the running activities.
std::vector<DropItem> RaisedDrops(bool raiseLuckBags) {
    // Works on a copy, so the tally keeps its raw counts and a second call does not raise them
    // twice.
    std::vector<DropItem> drops = DropItemDataManger::Instance().GetItems();
    for (DropItem& drop : drops) {
        // With the flag off, luck bags keep the count of the tally while the other items are still
        // raised.
        if (raiseLuckBags || drop.itemId != GameDefine::LUCKBAG_ID) {
            drop.itemCount = GlobalData::GetDropCount(drop.itemCount);
        }
    }
    return drops;
}

void RecordFirstWin(int levelNum) {
    SaveManager::Instance().saveLevelStatus(levelNum, LevelData::FinishLevel);
    GameDefine::P_GameData& record = PlayerDataManager::GetInstance().P_gameData;
    // The record has two counters that split at level 20: level 20 sets m_level_no_s to 20, and
    // level 21 sets m_level_no_d to 1.
    if (levelNum <= kLastPlainRecordLevel) {
        record.m_level_no_s = levelNum;
    } else {
        record.m_level_no_d = levelNum - kLastPlainRecordLevel;
    }
    SaveManager::Instance().SaveGameData(record);
}

// Slots are numbered from 1 in the table's column names, such as "unlock_2_type" and
// "unlock_2_param", and slots of another type are skipped.
void UnlockLevelsAfter(int levelNum) {
    SaveManager& save = SaveManager::Instance();
    for (int slot = 1; slot <= kUnlockSlots; ++slot) {
        if (level::Instance().getIntById(levelNum, fmt::format("unlock_{}_type", slot)) != kUnlocksLevel) continue;
        const int next = level::Instance().getIntById(levelNum, fmt::format("unlock_{}_param", slot));
        // This runs on replays too, so a level that is already open or finished must keep its
        // status; otherwise winning an old level again would set a finished one back to current.
        if (save.loadLevelStatusForLevel(next) == LevelData::UnfinishLevel) {
            save.saveLevelStatus(next, LevelData::CurrentLevel);
        }
    }
}

}  // namespace

void SucessBoardManager::Describe(ComponentType<SucessBoardManager>& type) {
    type.Operation("ExitButton", &SucessBoardManager::ExitButton);
    type.Operation("nextLevelButton", &SucessBoardManager::nextLevelButton);
}

void SucessBoardManager::OnFirstFrame() {
    // ShowRewards prints this value, so it has to be set first. It leaves out the VIP bonus, which
    // the board shows as a separate percentage.
    m_rewardExp = ExperienceWith(GlobalData::levelNum(), 0);
    m_experience.Show(*GetNode());
    JudgeObjectives();
    ShowRewards();
    CallLater("ShowTitle", kTitleAt, &SucessBoardManager::ShowTitle);
    CallLater("LevelEnd", kPaymentAt, &SucessBoardManager::LevelEnd);
    // In the same frame, so that the win is never stored without its rewards.
    m_experienceDue = StoreVictory(GlobalData::levelNum(), static_cast<int>(m_missionArray.size()));

    BoardParts::PlayTheme(*GetNode(), GameDefine::BG_success);
    // Sent after the win is stored. RsetScene answers it by marking the battle as won and moving
    // the tutorial on.
    EventBus::Send(EventName::NEXT_LEVEL);
}

void SucessBoardManager::OnFixedStep() {
    m_experience.Step(Time::Delta());
}

void SucessBoardManager::JudgeObjectives() {
    const int levelNum = GlobalData::levelNum();
    for (int n = 1; n <= kObjectives; ++n) {
        const int type = level::Instance().getIntById(levelNum, fmt::format("obj_{}_type", n));
        const float value = level::Instance().getFloatById(levelNum, fmt::format("obj_{}_param", n));
        // Keeps the objective's number, not just a count, because the award nodes are named by it:
        // meeting 1 and 3 gives {1, 3}, so two stars, on awardNode_1 and awardNode_3.
        if (MissionInfo::isFinishMission(type, value)) m_missionArray.push_back(n);
        BoardParts::SetText(*GetNode(), fmt::format("awardInfo_{0}/award_{0}/award_text_{0}", n),
                            MissionInfo::GetMissionInfo(levelNum, n));
    }
}

void SucessBoardManager::ShowRewards() const {
    const Node& board = *GetNode();
    BoardParts::SetText(board, "expImg/expCount", ToText(m_rewardExp));
    BoardParts::ShowVipBonus(board, "expImg/expPercent", VipManage::GetInstance().GetExpAdd());
    const float gold = LevelAward(GlobalData::levelNum(), MissionInfo::Gold);
    // The gold is cut to a whole number before the activities raise it, and it is shown without
    // the VIP bonus that OweVictory adds.
    BoardParts::ShowMoney(board, ToText(GlobalData::GetDropCount(static_cast<int>(gold))),
                          GlobalData::GetDropCount(BoardParts::DroppedDiamonds()));
    BoardParts::ListDrops(board, RaisedDrops(/*raiseLuckBags=*/true));
}

float SucessBoardManager::StoreVictory(int levelNum, int stars) {
    SaveManager& save = SaveManager::Instance();
    // Must be tested before anything changes the status: RecordFirstWin sets it to finished, so a
    // replay skips this branch.
    if (save.loadLevelStatusForLevel(levelNum) == LevelData::CurrentLevel) RecordFirstWin(levelNum);
    // A replay with 2 stars does not overwrite a stored 3.
    if (stars >= save.loadLevelStarForLevel(levelNum)) save.saveLevelStar(levelNum, stars);
    UnlockLevelsAfter(levelNum);
    save.saveSuccessNum();
    save.addDailyDataByType(GameDefine::DailyDataType::e_fightLevel, 1);
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::Act_Chapter, 1);
    return OweVictory(levelNum);
}

void SucessBoardManager::ShowTitle() {
    GetNode()->Require("Amin")->SetActive(true);
    CallLater("ShowStar", kTitleToStar, [this] { ShowStar(0); });
    // The particles run as a second chain beside the stars: both use the same spacing, so each
    // particle follows its star by half a second.
    CallLater("ShowStarParticle", kTitleToParticle, [this] { ShowStarParticle(0); });
}

void SucessBoardManager::ShowStar(std::size_t index) {
    AudioMusicManager::PlayEffectByID(GameDefine::UI_score);
    if (index < m_missionArray.size()) {
        GetNode()->Require(fmt::format("awardNode_{}", m_missionArray[index]))->SetActive(true);
    }

    // Written as index + 1 because the size is unsigned, and size - 1 would wrap around when no
    // objective was met. In that case the first call lights no star and goes straight on to the
    // experience.
    if (index + 1 < m_missionArray.size()) {
        CallLater("ShowStar", kBetweenStars, [this, index] { ShowStar(index + 1); });
    } else if (!PlayerDataManager::GetInstance().IsAtTopLevel()) {
        CallLater("AddExperience", kStarToExperience, &SucessBoardManager::AddExperience);
    }
}

void SucessBoardManager::ShowStarParticle(std::size_t index) {
    if (index >= m_missionArray.size()) return;
    const std::string particle = fmt::format("awardNode_{0}/award_{0}/uief_xingxing_award", m_missionArray[index]);
    GetNode()->Require(particle)->SetActive(true);
    CallLater("ShowStarParticle", kBetweenStars, [this, index] { ShowStarParticle(index + 1); });
}

void SucessBoardManager::AddExperience() {
    // The bar gets the owed amount with the VIP bonus, not the printed m_rewardExp. The callback
    // captures nothing, so it does not depend on the board.
    m_experience.Begin(OwedRewards::kVictory, m_experienceDue,
                       [] { PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_LevelUp, false); });
}

float SucessBoardManager::OweVictory(int levelNum) {
    const VipManage& vip = VipManage::GetInstance();
    // The VIP bonus is applied first and the activities' raise second, on the whole number that
    // results.
    const int gold = BoardParts::WithBonus(LevelAward(levelNum, MissionInfo::Gold), vip.GetGoldAdd());
    const int diamonds = BoardParts::WithBonus(static_cast<float>(BoardParts::DroppedDiamonds()), vip.GetDiamondAdd());
    const float experience =
        PlayerDataManager::GetInstance().IsAtTopLevel() ? 0 : ExperienceWith(levelNum, vip.GetExpAdd());
    OwedRewards::Owe(OwedRewards::kVictory,
                     BoardParts::Rewards(GlobalData::GetDropCount(gold), GlobalData::GetDropCount(diamonds),
                                         RaisedDrops(/*raiseLuckBags=*/false)),
                     experience);
    return experience;
}

void SucessBoardManager::PayRewards() const {
    // Leaves the experience alone, since that part of the debt belongs to the bar.
    OwedRewards::PayObjects(OwedRewards::kVictory);
}

// The win is already stored, so leaving during the board's entrance must not cost its rewards.
void SucessBoardManager::OnQuit() {
    OwedRewards::Pay(OwedRewards::kVictory);
}

void SucessBoardManager::OnDestroy() {
    // The bar has to close its part before the rest is paid. After a normal exit LevelEnd has paid
    // the objects already, so this relies on a debt being handed out once.
    m_experience.Finish();
    OwedRewards::Pay(OwedRewards::kVictory);
}

void SucessBoardManager::LevelEnd() {
    // The payment comes before the buttons open, so a player who leaves by them has already been
    // given the money and drops.
    PayRewards();
    EnableButton();

    // After a level-up, the pop-up sends this as it closes.
    if (!m_experience.GainsLevel()) EventBus::Send(EventName::GUIDE_START, kGuideRewardsSeen);
}

void SucessBoardManager::EnableButton() {
    GetNode()->Require<Button>("exitButtonFirst")->SetInteractable(true);
    // Optional, since every way out leads to the map, where the next level is already selected.
    if (const Node* next = GetNode()->Find("nextLevel")) next->Require<Button>()->SetInteractable(true);
    EventBus::Send(EventName::SENDPOP);
}

void SucessBoardManager::ExitButton() {
    // Tells just the guide; the exits themselves are in RsetScene.
    EventBus::Send(EventName::GUIDE_FINISH, kGuideExitPressed);
}

}  // namespace game
