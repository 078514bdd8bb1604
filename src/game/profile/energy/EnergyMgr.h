#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/services/EventBus.h"

namespace engine {
class Node;
}

namespace game {

/// The three meal times of a day, which missions reward.
enum class EN_TASKENERGY : int { Morning = 0, Noon = 1, Afternoon = 2 };

/// The energy with its limits and the terms of the next purchase.
struct EnergyData {
    /// A full store, before the day's first purchase.
    EnergyData();

    void Init();
    /// Looks up the terms of the day's purchase number `count`.
    void SetBuyEnergyInfo(int count);

    int m_curEnergy = 0;
    int m_saveLimit = 0;     ///< Nothing raises the energy above this.
    int m_recoverLimit = 0;  ///< Time refills up to this: the base plus the hero's bonus.
    int m_recoverLimitBase = 0;
    float m_recoverTime = 0;  ///< Seconds for one point.
    int m_buyCount = 1;       ///< The number of today's next purchase.
    int m_needDiamond = 0;
    int m_addEnergy = 0;
};

/// Energy pays for starting a battle. It comes back with time played, with time away (by the network's clock), by
/// purchase and as a reward. Every change is stored at once.
class EnergyMgr : public engine::Listener {
public:
    using EN_TASKENERGY = game::EN_TASKENERGY;

    static EnergyMgr& Instance();

    /// Once, after the profile is loaded.
    void Init();
    void UpdateEnergyLimitUp(int value);

    int getCurrentEnergy() const { return m_myData->m_curEnergy; }
    /// False, with no change, when there is too little.
    bool UseEnergy(int useEnergy);
    void AddEnergy(int newEnergy);
    /// False, with no change, when the diamonds are short or the store is full (docs/decisions.md).
    bool BuyEnergy();
    bool IsStoreFull() const { return m_myData->m_curEnergy >= m_myData->m_saveLimit; }
    /// Opens the purchase board unless it is open.
    void ShowBuyBoard(const std::string& title);
    void ResetBuyCount();

    // The countdown to the next point.
    int GetMinute() const { return static_cast<int>(m_beginTime / 60); }
    int GetSecond() const { return static_cast<int>(m_beginTime) % 60; }
    float GetPercent() const { return m_beginTime / m_myData->m_recoverTime; }
    bool IsRecoverOver() const { return m_myData->m_curEnergy >= m_myData->m_recoverLimit; }
    /// Runs the countdown for one frame.
    void Breath();

    /// Starts checking the meal times every minute.
    void OnStart();
    /// 0 closed, 1 open now, 2 kept for the rest of the day.
    int GetTimeOver(EN_TASKENERGY index);
    void ResetEnergyTask();

    void Save();
    void SaveEnergyTask();

    std::unique_ptr<EnergyData> m_myData;  ///< None until `Init`.

private:
    bool IsFirst() const;
    void Load();
    void LoadEnergyTask();
    void Create();
    void OnCheckTime();
    void OnRequestTime(bool state);
    void AddRecoverEnergy(double secondsAway);

    float m_beginTime = 0;              ///< Seconds to the next point.
    engine::DateTime m_lastConnetTime;  ///< The network time of the last refill; the minimum date before it.
    std::array<int, 3> m_timeOverArray{};
    engine::Handle<engine::Node> m_onlyObj;  ///< The open purchase board.
};

}  // namespace game
