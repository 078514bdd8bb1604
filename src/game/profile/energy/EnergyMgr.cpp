/*
 * Keeps the player's energy in m_myData and stores it after spending, buying, rewards and refills.
 * Init comes first: it creates that data, restores the saved values and makes the node whose
 * frames call Breath. Breath and OnRequestTime share one countdown, m_beginTime, the first for
 * time played and the second for time away. OnCheckTime separately follows the device's clock
 * through three daily windows and keeps their states in m_timeOverArray.
 */
#include "game/profile/energy/EnergyMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/economy/UIBuyEnergy.h"
#include "game/economy/live/UDActMgr.h"
#include "game/economy/platform/NetTimeManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/DayWindow.h"
#include "game/profile/energy/EnergySystem.h"
#include "game/profile/save/SaveUtilty.h"
#include "game/profile/save/Stored.h"

namespace game {
namespace {

constexpr int kLastPricedPurchase = 10;
constexpr float kWindowCheckSeconds = 60;

enum WindowState { kClosed = 0, kOpen = 1, kKept = 2 };
// The position here is both the index into m_timeOverArray and the value of EN_TASKENERGY, so the
// order matters. The windows do not overlap, so a time falls in one at most.
constexpr DayWindow kWindows[] = {{12, 0, 14, 0}, {18, 0, 20, 0}, {21, 0, 23, 0}};

engine::SettingsStore& Store() {
    return engine::SettingsStore::Get();
}

}  // namespace

EnergyData::EnergyData() {
    Init();
    m_curEnergy = m_recoverLimit;
    SetBuyEnergyInfo(m_buyCount);
}

void EnergyData::Init() {
    const CSVReader& table = physical_strength_renew::Instance();
    m_saveLimit = table.getInt(0, "store_max");
    m_recoverLimit = m_recoverLimitBase = table.getInt(0, "renew_max");
    m_recoverTime = table.getFloat(0, "renew_time");
}

void EnergyData::SetBuyEnergyInfo(int count) {
    // Purchases after the tenth keep the tenth row's terms: a count of 14 reads row 10.
    const int row = std::clamp(count, 1, kLastPricedPurchase);
    m_needDiamond = physical_strength::Instance().getIntById(row, "cost_diamond");
    m_addEnergy = physical_strength::Instance().getIntById(row, "buy_strength");
}

EnergyMgr& EnergyMgr::Instance() {
    static EnergyMgr& instance = *new EnergyMgr;
    return instance;
}

void EnergyMgr::Init() {
    m_myData = std::make_unique<EnergyData>();
    UpdateEnergyLimitUp(static_cast<int>(PlayerDataManager::GetInstance().m_playerData->hero_Energy_max));
    m_beginTime = m_myData->m_recoverTime;
    if (!IsFirst()) {
        Load();
        LoadEnergyTask();
    }
    Save();
    SaveEnergyTask();
    // Only now: the flag must never vouch for values that are not stored yet.
    Store().SetInt("EnergyData_first", 1);
    Create();
    Listen(EventName::RETURNENERGYTIME, &EnergyMgr::OnRequestTime);
}

bool EnergyMgr::IsFirst() const {
    return Store().GetInt("EnergyData_first") == 0;
}

void EnergyMgr::Load() {
    // A text that does not parse becomes the minimum date, which OnRequestTime takes as no earlier
    // refill.
    m_lastConnetTime =
        engine::DateTime::Parse(Store().GetString("EnergyData_lastConnetTime")).value_or(engine::DateTime());
    // As gold and diamonds are: a value out of range comes only from a damaged or edited save.
    m_myData->m_curEnergy = Stored::GetHeld("EnergyData_m_curEnergy", 0, m_myData->m_saveLimit);
    m_myData->m_buyCount = Stored::GetHeld("EnergyData_m_buyCount", 1, GameDefine::COUNT_UP_LINE);
    // Price and amount are not stored, so they are looked up again from the count.
    m_myData->SetBuyEnergyInfo(m_myData->m_buyCount);
    m_beginTime = Store().GetFloat("EnergyData_m_beginTime");
}

void EnergyMgr::Save() {
    Store().SetString("EnergyData_lastConnetTime", m_lastConnetTime.Format());
    Store().SetInt("EnergyData_m_curEnergy", m_myData->m_curEnergy);
    Store().SetInt("EnergyData_m_buyCount", m_myData->m_buyCount);
    Store().SetFloat("EnergyData_m_beginTime", m_beginTime);
}

void EnergyMgr::LoadEnergyTask() {
    const std::vector<int> states = SaveUtilty::GetIntArray("Energy_TaskCondition");
    if (states.size() == m_timeOverArray.size()) std::ranges::copy(states, m_timeOverArray.begin());
}

void EnergyMgr::SaveEnergyTask() {
    SaveUtilty::SetIntArray("Energy_TaskCondition", {m_timeOverArray.begin(), m_timeOverArray.end()});
}

void EnergyMgr::Create() {
    engine::Node* node = engine::Node::Create("EnergySystem");
    node->KeepAcrossScenes();
    node->Add<EnergySystem>();
}

void EnergyMgr::UpdateEnergyLimitUp(int value) {
    if (!m_myData) return Logger::LogError("m_myData is null");
    // Counted from the base, so a new bonus replaces the old one: a base of 60 with 5 and later 8
    // gives 68, not 73.
    m_myData->m_recoverLimit = m_myData->m_recoverLimitBase + value;
}

bool EnergyMgr::UseEnergy(int useEnergy) {
    if (m_myData->m_curEnergy < useEnergy) return false;
    m_myData->m_curEnergy -= useEnergy;
    Save();
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::Act_Strength, useEnergy);
    return true;
}

void EnergyMgr::AddEnergy(int newEnergy) {
    // Never below what there is: energy above the store's limit is kept, and only gains nothing.
    const int room = std::max(m_myData->m_saveLimit - m_myData->m_curEnergy, 0);
    // With a limit of 100, adding 10 to 95 gives 100, and adding 10 to 120 leaves 120. A negative
    // amount counts as 0.
    m_myData->m_curEnergy += std::clamp(newEnergy, 0, room);
    Save();
}

bool EnergyMgr::BuyEnergy() {
    if (IsStoreFull()) return false;
    if (BuyManager::Pay(GameDefine::EN_UnitType::UnitDiamond, m_myData->m_needDiamond) != Payment::Paid) return false;
    // AddEnergy stores the new count together with the energy. The next terms are looked up only
    // after it, because it must still grant the amount just paid for.
    ++m_myData->m_buyCount;
    AddEnergy(m_myData->m_addEnergy);
    m_myData->SetBuyEnergyInfo(m_myData->m_buyCount);
    return true;
}

void EnergyMgr::ShowBuyBoard(const std::string& title) {
    if (m_onlyObj) return;
    m_onlyObj = engine::Instantiate("common/BuyEnergyBoard");
    if (!m_onlyObj) return;
    m_onlyObj->Require<UIBuyEnergy>()->SetInfo(title, m_myData->m_addEnergy, m_myData->m_needDiamond,
                                               m_myData->m_buyCount - 1,
                                               static_cast<int>(m_myData->m_recoverTime / 60));
}

void EnergyMgr::ResetBuyCount() {
    if (!m_myData) return;
    m_myData->m_buyCount = 1;
    m_myData->SetBuyEnergyInfo(1);
    Save();
}

void EnergyMgr::Breath() {
    // At the limit the countdown stands still, and it goes on from there once energy is spent.
    if (!m_myData || IsRecoverOver()) return;
    m_beginTime -= engine::Time::Delta();
    if (m_beginTime > 0) return;
    m_beginTime = m_myData->m_recoverTime;
    AddEnergy(1);
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
}

void EnergyMgr::OnRequestTime(bool state) {
    // Without a network time m_lastConnetTime stays as it is, so the next success still counts the
    // whole absence.
    if (state) {
        const engine::DateTime now = NetTimeManager::Instance().m_netTime;
        if (m_lastConnetTime != engine::DateTime()) AddRecoverEnergy(now.SecondsSince(m_lastConnetTime));
        // Moves on even when the energy was full, so time spent at the limit earns nothing later.
        m_lastConnetTime = now;
        Save();
    }
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    engine::EventBus::Send(EventName::ENERGYRECOVERTIME);
}

void EnergyMgr::AddRecoverEnergy(double secondsAway) {
    if (IsRecoverOver()) return;
    // Rounds towards zero to agree with fmod below: at 300 seconds a point, 750 seconds give 2
    // points and 150 over, and -750 gives -2 and -150. Rounding down would give -3 and count the
    // rest twice.
    const double points = std::trunc(secondsAway / m_myData->m_recoverTime);
    if (m_myData->m_curEnergy + points < m_myData->m_recoverLimit) {
        // A clock that went back takes back the points that its time gave, and lengthens the countdown; but the energy
        // never goes below nothing (docs/decisions.md).
        m_myData->m_curEnergy = std::max(m_myData->m_curEnergy + static_cast<int>(points), 0);
        // The countdown may fall to 0 or below; the next Breath then grants the point and restarts
        // it.
        m_beginTime -= static_cast<float>(std::fmod(secondsAway, m_myData->m_recoverTime));
    } else {
        m_myData->m_curEnergy = m_myData->m_recoverLimit;
        m_beginTime = m_myData->m_recoverTime;
    }
}

void EnergyMgr::OnStart() {
    engine::Scheduler::Every(this, "OnCheckTime", 0, kWindowCheckSeconds, [this] { OnCheckTime(); });
}

void EnergyMgr::OnCheckTime() {
    const engine::DateTime now = engine::Platform::Now();
    const DayWindow* window = std::ranges::find_if(kWindows, [&](const DayWindow& each) { return each.Contains(now); });
    int* state = window == std::end(kWindows) ? nullptr : &m_timeOverArray[window - kWindows];
    if (state && *state == kKept) return;
    // Closing comes before opening, or the present window would be closed again.
    std::ranges::replace(m_timeOverArray, kOpen, kClosed);
    if (state) *state = kOpen;
}

int EnergyMgr::GetTimeOver(EN_TASKENERGY index) {
    // The timer's last check may be up to a minute old, so the state is brought up to date first.
    OnCheckTime();
    return m_timeOverArray.at(static_cast<std::size_t>(index));
}

void EnergyMgr::ResetEnergyTask() {
    // Clears kKept too, which OnCheckTime leaves alone; a window in progress opens again at the
    // next check.
    m_timeOverArray.fill(kClosed);
    SaveEnergyTask();
}

}  // namespace game
