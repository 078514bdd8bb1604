#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/core/GameDefine.h"

namespace game {

/// What an activity's task counts.
enum class EN_CDTYPE : int {
    Null = 0,
    UpgradeWeaponPart = 1,
    joinEndless = 2,
    UpgradeEquip = 3,
    HeadShoot = 4,
    Chapter = 5,  ///< Never reported: 1 once level 25 is won.
    CureBag = 6,
    KillEnemy = 7,
    Level = 8,  ///< Never reported: the hero's level.
    Grenade = 9,
    CostDiamond = 10,
    Buy_1304 = 11,  ///< Never reported: 1 once the gun is owned.
    Buy_1205 = 12,
    Act_Chapter = 13,   ///< Battles won.
    Act_Strength = 14,  ///< Energy spent.
};

/// A row of `active_mission`.
struct ST_ACTTASK {
    enum ReadType : int { Replace = 1, Add = 2 };

    int m_chapter = 0;       ///< Only for an activity in chapters.
    int m_chapterCount = 0;  ///< The number shown for the task.
    std::string m_Desciption;
    int m_readType = Add;  ///< What a reported amount does to the count.
    EN_CDTYPE m_cdtType = EN_CDTYPE::Null;
    int m_cdtCount = 0;  ///< The count at which the task is done.
};

/// The progress of one activity. The three lists run in parallel.
struct UDActMission {
    /// Held and stored as plain integers; a task only ever moves forward.
    enum TaskState : int { Closed = 0, Counting = 1, Done = 2, Claimed = 3 };

    static constexpr int kTasksPerChapter = 2;

    std::vector<ST_ACTTASK> m_tasks;
    std::vector<int> m_taskCount;
    std::vector<int> m_tasksStates;
    int m_chapterIndex = 1;
    engine::DateTime m_chapterTime;  ///< When that chapter was reached.
};

/// One activity or notice. One that was read from the save has its progress, dates and ratios, but no texts or rewards.
struct UDAct {
    enum Classify : int { Activity = 2, Notice = 3 };
    enum Mark : int { New = 1, Hot = 2, Limit = 3, Return = 4 };

    static constexpr int kChapterMode = 1;  ///< Pairs of tasks, one pair a day.
    static constexpr int kBonusMode = 5;    ///< Raised ratios, with nothing to claim.

    /// The reward list of that number, from 1; empty when there is none.
    std::vector<GameDefine::ObjectInfo> Rewards(int entry) const {
        const auto found = m_rewards.find(entry);
        return found == m_rewards.end() ? std::vector<GameDefine::ObjectInfo>{} : found->second;
    }

    int m_id = 0;
    int m_status = 0;
    int m_classify = 0;
    int m_priority = 0;
    int m_mode = 0;  ///< Chooses the panel and the rows of `active_mission`.
    int m_mark = 0;
    engine::DateTime m_beginTime;
    engine::DateTime m_endTime;
    std::string m_description;
    std::string m_tips;
    std::string m_title;
    std::string m_name;
    std::string m_pic;
    int m_rewardNum = 0;
    float m_expRatio = 1;
    float m_dropRatio = 1;
    std::map<int, std::vector<GameDefine::ObjectInfo>> m_rewards;
    UDActMission m_mission;  ///< Empty on a notice.
};

}  // namespace game
