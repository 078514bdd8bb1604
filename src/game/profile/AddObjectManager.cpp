/*
 * Routes each granted or spent object by its type to the manager that keeps it, and tells the
 * tutorial about its shop gun and about spent items. A list goes through the same switch, entry by
 * entry. The meal-time grant takes a path of its own: Init subscribes to the event, and the
 * handler pays straight into the energy manager. Both paths save the energy as a separate step
 * after adding it.
 */
#include "game/profile/AddObjectManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/core/EventName.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/DayWindow.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/items/ItemManager.h"

namespace game {
namespace {

/// The tutorial teaches the shop with this gun; getting it in any way settles that lesson.
constexpr int kTutorialShopGun = 1201;
constexpr int kShopLesson = 3;

// Start hour and minute, then end hour and minute. A check at 9:00 falls into the first window,
// one at 11:30 between two.
constexpr DayWindow kMealTimes[] = {{7, 55, 10, 55}, {11, 55, 14, 55}, {17, 55, 19, 55}, {20, 55, 22, 55}};

}  // namespace

AddObjectManager& AddObjectManager::Instance() {
    // Created on first use and never deleted, so it can still be reached while other static
    // objects are destroyed at exit.
    static AddObjectManager& instance = *new AddObjectManager;
    return instance;
}

void AddObjectManager::Init() {
    // Drops an earlier subscription, so that a second Init does not pay each grant twice.
    UnlistenAll();
    Listen(EventName::CAN_GET_ENERGY, &AddObjectManager::OnCheckTime);
}

void AddObjectManager::AddObjectByObjectInfo(const GameDefine::ObjectInfo& info) {
    using enum GameDefine::EN_ObjectType;
    switch (info.objectType) {
        case ObjectDiamond:
            PlayerDataManager::GetInstance().DiamondsChange(info.objectNum);
            break;
        case ObjectGold:
            PlayerDataManager::GetInstance().MoneyChange(info.objectNum);
            // Straight to the console, past the game's log and its switch.
            engine::Log(engine::LogLevel::Info, "Moner+");
            break;
        case ObjectWeapen:
            // The amount plays no part for a weapon, which is simply unlocked.
            if (info.objectId == kTutorialShopGun) GuideManager::Instance().SetGuideModeStatus(kShopLesson);
            WeaponDataManager::instance().weaponUnLock(info.objectId);
            break;
        case ObjectItem:
            ItemManager::instance().AddItem(info.objectId, info.objectNum);
            // The tutorial is told a positive count: an amount of -2 is noted as 2 spent.
            if (info.objectNum < 0) GuideManager::Instance().NoteSpent(info.objectId, -info.objectNum);
            break;
        case ObjectEnergy:
            EnergyMgr::Instance().AddEnergy(info.objectNum);
            EnergyMgr::Instance().SaveEnergyTask();
            break;
        default:
            break;
    }
}

void AddObjectManager::AddObjectByObjectInfoList(const std::vector<GameDefine::ObjectInfo>& infoArr) {
    for (const GameDefine::ObjectInfo& info : infoArr) AddObjectByObjectInfo(info);
}

void AddObjectManager::OnCheckTime(bool isNetworkTime, const engine::DateTime& time, const std::any& reward) {
    // A time that did not come from the network pays nothing and saves nothing.
    if (!isNetworkTime) return;
    if (std::ranges::any_of(kMealTimes, [&](const DayWindow& meal) { return meal.Contains(time); })) {
        // The cast throws if the reward holds any other type; outside meal times it is not
        // reached.
        EnergyMgr::Instance().AddEnergy(std::any_cast<GameDefine::ObjectInfo>(reward).objectNum);
    }
    // Runs outside meal times too, as does the event below.
    EnergyMgr::Instance().SaveEnergyTask();
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
}

}  // namespace game
