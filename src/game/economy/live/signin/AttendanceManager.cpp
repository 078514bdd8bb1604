/*
 * Runs the once-a-day resets and loads the activities when the component is created, then on the
 * first frame decides whether to open the sign-in window. The resets hang on a stored date string,
 * the window on the flag GlobalData::m_isAttenderShow and on SignInRecord, among other conditions.
 */
#include "game/economy/live/signin/AttendanceManager.h"

#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/GlobalData.h"
#include "game/economy/live/RankManager.h"
#include "game/economy/live/UDActMgr.h"
#include "game/economy/live/signin/SignInRecord.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/profile/energy/EnergyMgr.h"

namespace game {
namespace {

constexpr const char* kResetDayKey = "DailyResetDay";
constexpr int kMonday = 1;

bool TodayIsMonday() {
    return engine::Platform::Now().DayOfWeek() == kMonday;
}

}  // namespace

// The daily resets and the stored activities do not wait for the sign-in window, which some players never see; the
// activities' tasks that are due open at once (docs/decisions.md).
void AttendanceManager::OnCreate() {
    RunDailyResets();
    UDActMgr::Instance().ReadLocal();
    UDActMgr::Instance().InitTaskState();
}

void AttendanceManager::RunDailyResets() {
    engine::SettingsStore& store = engine::SettingsStore::Get();
    const std::string today = engine::Platform::Now().Format("yyyy-MM-dd");
    // The dates are compared as text for equality, so a clock set back counts as a new day too.
    // The date is stored before the resets run, and later calls on the same date do nothing.
    if (store.GetString(kResetDayKey) == today) return;
    store.SetString(kResetDayKey, today);

    EnergyMgr::Instance().ResetBuyCount();
    EnergyMgr::Instance().ResetEnergyTask();
    if (TodayIsMonday()) RankManager::Instance().Reset();
}

void AttendanceManager::createAttendance() {
    if (!isFirstLoginToday() || !engine::Platform::IsNetworkReachable()) return;
    if (LevelLockManager::Instance().AreOffersHeld() || PopUiManager::GetInstance().IsShowVIP()) return;
    OpenAttendance();
}

bool AttendanceManager::isFirstLoginToday() {
    // Once OpenAttendance has set the flag, it keeps the window from opening again when the menu
    // restarts, even if the player closed it without signing.
    return !GlobalData::m_isAttenderShow && !SignInRecord::IsSignedOn(engine::Platform::Now());
}

void AttendanceManager::OpenAttendance() {
    if (!m_attendanceSystem) m_attendanceSystem = engine::Instantiate("items/attendace/attendanceSystem");
    m_attendanceSystem->SetName("attendanceSystem");
    m_attendanceSystem->SetActive(true);
    GlobalData::m_isAttenderShow = true;
}

}  // namespace game
