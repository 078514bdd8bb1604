/*
 * Keeps earned rewards in the settings store until they are handed to the profile. Each debt name
 * has up to two keys, one for a flat list of objects and one for experience, and a debt counts as
 * owed while either key exists. `Owe` and `Add` both write through `Restate`; `Pay` hands out the
 * objects and then the experience, and `PayAll` does so for the debts it finds stored. Amounts are
 * held to limits as they are read for payment, and a payment updates the store before it touches
 * the profile.
 */
#include "game/profile/OwedRewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GlobalData.h"
#include "game/data/Tables.h"
#include "game/economy/LuckBagManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/VipManage.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "game/profile/save/Stored.h"

namespace game::OwedRewards {
namespace {

// `PayAll` recognises debts by these stems, so a changed stem would leave debts stored under the
// old one unpaid.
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

int EnergyLimit() {
    const EnergyData* energy = EnergyMgr::Instance().m_myData.get();
    // 0 stands for no known limit: `StoredObjects` then falls back to the count cap instead of
    // cutting the energy to nothing.
    return energy ? energy->m_saveLimit : 0;
}

/// Three numbers for each object: its kind, id and amount. An amount is held to the count cap, which is also the
/// money cap, and energy to the store's limit.
std::vector<GameDefine::ObjectInfo> StoredObjects(std::string_view debt) {
    const std::string key = ObjectsKey(debt);
    const std::vector<int> numbers = SaveUtilty::GetIntArray(key);
    std::vector<GameDefine::ObjectInfo> objects;
    // Incomplete triples at the end are ignored: 7 numbers give two objects. Adding to `i` instead
    // of subtracting from the unsigned size keeps an empty list from wrapping.
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        const auto kind = static_cast<GameDefine::EN_ObjectType>(numbers[i]);
        const bool isEnergy = kind == GameDefine::EN_ObjectType::ObjectEnergy;
        const int most = isEnergy && EnergyLimit() > 0 ? EnergyLimit() : GameDefine::COUNT_UP_LINE;
        objects.push_back({kind, numbers[i + 1], Stored::Held(key, numbers[i + 2], 0, most)});
    }
    return objects;
}

/// The most experience that one victory pays: the best-paid level's, with the strongest experience boost, the VIP
/// bonus and the highest raise of a running or stored activity.
float MostExperienceOwed() {
    float most = 0;
    // Needs the level count to be set: at 0 the loop finds no pay, the ceiling becomes 0 and all
    // owed experience is held to nothing.
    for (int number = 1; number <= SaveManager::Instance().m_maxLevelCount; ++number) {
        most = std::max(most, level::Instance().getFloatById(number, "reward_exp"));
    }
    float raise = std::max(GlobalData::m_expRatio, 1.f);
    // The count sits under "ActivityCount", the ids under "ActivityCount0", "ActivityCount1" and
    // so on, and each ratio under its id followed by "expRatio".
    for (int position = 0; position < Store().GetInt("ActivityCount"); ++position) {
        const int id = Store().GetInt("ActivityCount" + std::to_string(position));
        raise = std::max(raise, Store().GetFloat(std::to_string(id) + "expRatio", 1));
    }
    const float boost = std::max(item_use::Instance().getFloatById(kExperienceBoost, "item_damage_upper"), 0.f);
    // The VIP bonus counts whether or not the pack is owned, since its flag is not stored and may
    // not be set yet when debts are paid at start.
    return VictoryExperience(most, boost, VipManage::m_expAdd, raise);
}

/// How much `debt` owes, held to what a board can owe.
float OwedExperience(std::string_view debt) {
    const std::string key = ExperienceKey(debt);
    const float owed = Store().GetFloat(key);
    const float held = std::clamp(owed, 0.f, MostExperienceOwed());
    if (held != owed) {
        engine::LogWarning(fmt::format("the stored {} is {}, more than a board pays, so it is taken as {}", key,
                                       engine::ToText(owed), engine::ToText(held)));
    }
    return held;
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

float VictoryExperience(float levelExperience, float boost, float vipBonus, float raise) {
    // A level's 10 with a boost of 0.25, a VIP bonus of 0.5 and a raise of 1 makes 18.75, which
    // pays 18.
    return std::floor(levelExperience * (1 + boost) * (1 + vipBonus) * raise);
}

void Owe(std::string_view debt, const std::vector<GameDefine::ObjectInfo>& objects, float experience) {
    if (IsOwed(debt)) Pay(debt);
    Restate(debt, objects, experience);
}

void Restate(std::string_view debt, const std::vector<GameDefine::ObjectInfo>& objects, float experience) {
    // An empty list or zero experience writes no key below, so the old keys have to go first or
    // they would still be owed.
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
        // Searched anew for each object, so repeats within `objects` merge too: 3 owed and 2 added
        // become 5 in one entry.
        const auto same = std::ranges::find_if(owed, [&](const GameDefine::ObjectInfo& each) {
            return each.objectType == object.objectType && each.objectId == object.objectId;
        });
        if (same == owed.end()) {
            owed.push_back(object);
        } else {
            same->objectNum += object.objectNum;
        }
    }
    // Read before `Restate`, which removes the key. It is passed on as stored, as the ceiling is
    // applied on payment.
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
    // Removed before the grants, so that whatever they save no longer lists these objects as owed.
    Store().Remove(ObjectsKey(debt));
    for (const GameDefine::ObjectInfo& object : objects) Grant(object);
}

float PayExperience(std::string_view debt, float amount) {
    const std::string key = ExperienceKey(debt);
    const float owed = OwedExperience(debt);
    // Of 120 owed, an amount of 50 pays 50 and leaves 70 stored; a further 100 pays only those 70
    // and removes the key. A negative amount pays nothing.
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
    // The objects' key is gone by now, so only experience keeps this going. It needs the hero
    // record from `Init`, and a step above zero below the top level, since a step of zero would
    // leave the debt as it is.
    while (IsOwed(debt)) {
        // What is left over at the top level is dropped.
        if (profile.IsAtTopLevel()) {
            Store().Remove(ExperienceKey(debt));
            break;
        }
        PayExperience(debt, profile.m_playerData->ExpToNextLevel());
    }
}

void PayAll() {
    for (const std::string& key : Store().Keys()) {
        for (const std::string_view stem : {kObjectsStem, kExperienceStem}) {
            // Paying a debt found by one key clears its other key too, so that one is skipped when
            // its turn comes.
            if (!key.starts_with(stem) || !Store().Has(key)) continue;
            const std::string debt = key.substr(stem.size());
            engine::Log(engine::LogLevel::Info, "paying what an unfinished " + debt + " still owes");
            Pay(debt);
        }
    }
}

}  // namespace game::OwedRewards
