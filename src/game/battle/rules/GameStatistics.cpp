/*
 * Counts kills, headshots, streaks and items used until ResetData clears them. Kills and headshots
 * are also added to the lifetime record, the daily data and UDActMgr as they happen, so a reset
 * does not take them back there.
 */
#include "game/battle/rules/GameStatistics.h"

#include "game/battle/rules/MissionInfo.h"
#include "game/core/EventName.h"
#include "game/economy/live/UDActMgr.h"
#include "game/enemy/EnemyModel.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using namespace engine;

using GameDefine::DailyDataType;

namespace {

constexpr int kKillsBeforeHint = 11;
constexpr int kGuideManyKills = 15;

// The member pointer picks which total grows, so kills and headshots share one path; the whole
// record is saved on each call.
void AddToLifetime(int GameDefine::P_GameData::*total, int amount) {
    GameDefine::P_GameData& record = PlayerDataManager::GetInstance().P_gameData;
    record.*total += amount;
    SaveManager::Instance().SaveGameData(record);
}

}  // namespace

void GameStatistics::addKillEnemyCount(int enemyCount) {
    // Tested before the new kills are added: with single kills the twelfth is the first to send
    // the hint, and each later call sends it again. A jump from 10 to 15 sends nothing until the
    // next call.
    if (m_killEnemyCount >= kKillsBeforeHint) EventBus::Send(EventName::GUIDE_START, kGuideManyKills);
    m_killEnemyCount += enemyCount;
    AddToLifetime(&GameDefine::P_GameData::m_KillNum, enemyCount);
    SaveManager::Instance().addDailyDataByType(DailyDataType::e_killNum, enemyCount);
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::KillEnemy, enemyCount);
}

void GameStatistics::addHitHeadCount(int hitEnemyCount, int enemyType) {
    // Every headshot counts here, and the types below count in their own counter as well, so those
    // counters may add up to less than this total.
    m_hitHeadCount += hitEnemyCount;
    switch (enemyType) {
        case EnemyModel::CURE:
            m_addHPHitHeadCount += hitEnemyCount;
            break;
        case EnemyModel::SNIPE:
            m_snipeHitHeadCount += hitEnemyCount;
            break;
        case EnemyModel::GRENADE:
            m_grenadeHitHeadCount += hitEnemyCount;
            break;
        case EnemyModel::MACHI:
            m_MACHI_HitHeadCount += hitEnemyCount;
            break;
        case EnemyModel::RPG:
            m_rpgHitHeadCount += hitEnemyCount;
            break;
        default:
            break;
    }
    AddToLifetime(&GameDefine::P_GameData::m_HeadShootNum, hitEnemyCount);
    SaveManager::Instance().addDailyDataByType(DailyDataType::e_headShoot, hitEnemyCount);
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::HeadShoot, hitEnemyCount);
}

void GameStatistics::setMaxCommboCount(int commboCount) {
    // Only a longer streak goes on to the save: 5, 3, 5, 7 saves 5 and 7. After a reset the first
    // streak above zero is passed on again, even if an earlier one was longer.
    if (commboCount <= m_maxCommboCount) return;
    m_maxCommboCount = commboCount;
    SaveManager::Instance().saveCommboNum(commboCount);
}

void GameStatistics::addGreanadeCount(int grenadeCount) {
    m_grenadeCount += grenadeCount;
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::Grenade, grenadeCount);
}

void GameStatistics::addHpItemCount(int hpItemCount) {
    m_hpItemCount += hpItemCount;
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::CureBag, hpItemCount);
}

// Reads the counters that addHitHeadCount fills, so a mission and its enemy type must stay paired:
// MedicHeadShots with CURE, GunnerHeadShots with MACHI. A mission of another kind gets 0.
int GameStatistics::GetHitHeadCount(int missionType) {
    switch (missionType) {
        case MissionInfo::HeadShots:
            return m_hitHeadCount;
        case MissionInfo::GrenadierHeadShots:
            return m_grenadeHitHeadCount;
        case MissionInfo::SniperHeadShots:
            return m_snipeHitHeadCount;
        case MissionInfo::MedicHeadShots:
            return m_addHPHitHeadCount;
        case MissionInfo::RocketeerHeadShots:
            return m_rpgHitHeadCount;
        case MissionInfo::GunnerHeadShots:
            return m_MACHI_HitHeadCount;
        default:
            return 0;
    }
}

// A counter that is not listed here keeps its value into the next count. Clearing the kills also
// sets the hint in addKillEnemyCount back to its start.
void GameStatistics::ResetData() {
    m_killAllEnemy = false;
    m_killEnemyCount = m_maxCommboCount = m_crateCount = 0;
    m_hitHeadCount = m_grenadeHitHeadCount = m_snipeHitHeadCount = 0;
    m_addHPHitHeadCount = m_rpgHitHeadCount = m_MACHI_HitHeadCount = 0;
    m_hpPercent = m_costTime = 0;
    m_grenadeCount = m_hpItemCount = m_rpgCount = 0;
}

}  // namespace game
