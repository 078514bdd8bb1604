#include "game/profile/OwedRewards.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/economy/LuckBagManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/SaveUtilty.h"

namespace game::OwedRewards {
namespace {

constexpr std::string_view kObjectsStem = "OwedObjects_";
constexpr std::string_view kExperienceStem = "OwedExperience_";

engine::SettingsStore& Store() {
    return engine::SettingsStore::Get();
}

std::string ObjectsKey(std::string_view debt) {
    return std::string(kObjectsStem).append(debt);
}

std::string ExperienceKey(std::string_view debt) {
    return std::string(kExperienceStem).append(debt);
}

/// Three numbers for each object: its kind, id and amount.
std::vector<GameDefine::ObjectInfo> StoredObjects(std::string_view debt) {
    const std::vector<int> numbers = SaveUtilty::GetIntArray(ObjectsKey(debt));
    std::vector<GameDefine::ObjectInfo> objects;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        objects.push_back({static_cast<GameDefine::EN_ObjectType>(numbers[i]), numbers[i + 1], numbers[i + 2]});
    }
    return objects;
}

void Grant(const GameDefine::ObjectInfo& object) {
    // Amounts are never taken back through a debt.
    if (object.objectNum <= 0) return;
    if (object.objectType == GameDefine::EN_ObjectType::ObjectItem && object.objectId == GameDefine::LUCKBAG_ID) {
        // The bag has no place for luck bags, which have a counter of their own.
        LuckBagManager::AddNumber(object.objectNum);
        SaveManager::Instance().saveLuckBag();
    } else {
        AddObjectManager::Instance().AddObjectByObjectInfo(object);
    }
}

}  // namespace

void Owe(std::string_view debt, const std::vector<GameDefine::ObjectInfo>& objects, float experience) {
    if (IsOwed(debt)) Pay(debt);
    Restate(debt, objects, experience);
}

void Restate(std::string_view debt, const std::vector<GameDefine::ObjectInfo>& objects, float experience) {
    Forgive(debt);
    std::vector<int> numbers;
    for (const GameDefine::ObjectInfo& object : objects) {
        numbers.insert(numbers.end(), {static_cast<int>(object.objectType), object.objectId, object.objectNum});
    }
    if (!numbers.empty()) SaveUtilty::SetIntArray(ObjectsKey(debt), numbers);
    if (experience > 0) Store().SetFloat(ExperienceKey(debt), experience);
}

void Add(std::string_view debt, const std::vector<GameDefine::ObjectInfo>& objects) {
    std::vector<GameDefine::ObjectInfo> owed = StoredObjects(debt);
    for (const GameDefine::ObjectInfo& object : objects) {
        const auto same = std::ranges::find_if(owed, [&](const GameDefine::ObjectInfo& each) {
            return each.objectType == object.objectType && each.objectId == object.objectId;
        });
        if (same == owed.end()) {
            owed.push_back(object);
        } else {
            same->objectNum += object.objectNum;
        }
    }
    const float experience = Store().GetFloat(ExperienceKey(debt));
    Restate(debt, owed, experience);
}

void Forgive(std::string_view debt) {
    Store().Remove(ObjectsKey(debt));
    Store().Remove(ExperienceKey(debt));
}

bool IsOwed(std::string_view debt) {
    return Store().Has(ObjectsKey(debt)) || Store().Has(ExperienceKey(debt));
}

void PayObjects(std::string_view debt) {
    const std::vector<GameDefine::ObjectInfo> objects = StoredObjects(debt);
    Store().Remove(ObjectsKey(debt));
    for (const GameDefine::ObjectInfo& object : objects) Grant(object);
}

float PayExperience(std::string_view debt, float amount) {
    const std::string key = ExperienceKey(debt);
    const float owed = Store().GetFloat(key);
    const float paid = std::clamp(amount, 0.f, owed);
    if (paid < owed) {
        Store().SetFloat(key, owed - paid);
    } else {
        Store().Remove(key);
    }
    if (paid > 0) PlayerDataManager::GetInstance().AddExp(paid);
    return paid;
}

void Pay(std::string_view debt) {
    PayObjects(debt);
    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    const int level = profile.GetPlayerLevel();
    while (IsOwed(debt)) {
        const HeroData& hero = *profile.m_playerData;
        if (hero.hero_cur_level >= kTopLevel || hero.hero_MaxEXP < 0) {
            Store().Remove(ExperienceKey(debt));
            break;
        }
        PayExperience(debt, hero.ExpToNextLevel());
    }
    // The level-up pop-up does this as it opens, but a board that is cut short shows none.
    if (profile.GetPlayerLevel() != level && profile.m_playerData) {
        EnergyMgr::Instance().UpdateEnergyLimitUp(static_cast<int>(profile.m_playerData->hero_Energy_max));
    }
}

void PayAll() {
    for (const std::string& key : Store().Keys()) {
        for (const std::string_view stem : {kObjectsStem, kExperienceStem}) {
            if (!key.starts_with(stem) || !Store().Has(key)) continue;
            const std::string debt = key.substr(stem.size());
            engine::Log(engine::LogLevel::Info, "paying what an unfinished " + debt + " still owes");
            Pay(debt);
        }
    }
}

}  // namespace game::OwedRewards
