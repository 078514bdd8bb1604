#include "game/profile/energy/EnergySystem.h"

#include "engine/base/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/EventName.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

/// The pack that is offered after the day's first defeat.
constexpr int kElitePackKind = 43;

}  // namespace

void EnergySystem::OnCreate() {
    engine::SettingsStore& store = engine::SettingsStore::Get();
    const std::string today = engine::Platform::Now().Format("yyyy-MM-dd");
    if (store.GetString("OnlineDay") == today) return;
    store.SetString("OnlineDay", today);
    SaveManager& save = SaveManager::Instance();
    save.ResetTodayFialeNum();
    save.ResetGiftPopCount(kElitePackKind);
    save.ResetOnlineData();
}

void EnergySystem::OnFirstFrame() {
    EnergyMgr::Instance().OnStart();
}

void EnergySystem::OnFrame() {
    EnergyMgr::Instance().Breath();
    SaveManager& save = SaveManager::Instance();
    if (static_cast<int>(save.OnlineTime) % 60 == 0) save.CheckState();
    if (!save.OnlineStates.empty() && save.OnlineStates.back() != SaveManager::OnlineTaken) {
        const int minute = static_cast<int>(save.OnlineTime) / 60;
        save.OnlineTime += engine::Time::Delta();
        // Once a minute, so that a game that dies loses no more of the time towards the next award.
        if (static_cast<int>(save.OnlineTime) / 60 != minute) save.SaveOnlineData();
    }
}

void EnergySystem::OnFocus(bool focused) {
    if (focused) {
        engine::EventBus::Send(EventName::ENERGYNETTIME, true);
    } else {
        OnQuit();
    }
}

void EnergySystem::OnQuit() {
    SaveManager::Instance().SaveOnlineData();
    EnergyMgr::Instance().Save();
}

}  // namespace game
