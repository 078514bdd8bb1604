// WeaponDataManager: which guns are owned, and which one is shown.

#include "game/menu/WeaponDataManager.h"

#include <algorithm>
#include <utility>

#include "engine/platform/SettingsStore.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/SaveUtilty.h"

namespace game {
namespace {

using GunInfo = WeaponDataManager::CL_WEAPONINFO;

constexpr int kStarterGun = 1101;
constexpr int kFamilies = 3;
constexpr int kSniperFamily = 1;
constexpr int kFirstSniperGuideCode = 19;
// Indexed by family. These prefixes are part of the saved keys, such as tujiGunId and tujiGunlock,
// so changing one cuts the family off from its saved data.
constexpr const char* kFamilyKeys[kFamilies] = {"tujiGun", "sniperGun", "machineGun"};

// Family 1 with index 2 gives 1101 + 100 + 2 = 1203. FamilyOfGun gets the family back from such an
// id.
int GunId(int family, int index) {
    return kStarterGun + 100 * family + index;
}

std::string ObtainKey(int id) {
    return "obtainState" + std::to_string(id);
}

WeaponDataManager::Family LoadFamily(int family) {
    const std::string key = kFamilyKeys[family];
    const std::vector<int> ids = SaveUtilty::GetIntArray(key + "Id");
    const std::vector<bool> locks = SaveUtilty::GetBoolArray(key + "lock");
    WeaponDataManager::Family guns;
    for (int i = 0; i < WeaponDataManager::WEAPONNUM; ++i) {
        const int id = GunId(family, i);
        // A saved lock is used only where both arrays reach this position and the id there
        // matches; otherwise every gun but the starter begins locked. The match is by position, so
        // the arrays have to be saved in the order of the indexes.
        const bool isStored = i < std::ssize(ids) && i < std::ssize(locks) && ids[i] == id;
        const int firstState = id == kStarterGun ? GunInfo::Seen : GunInfo::NotObtained;
        guns[id] = {.m_id = id,
                    .m_isLock = isStored ? bool(locks[i]) : id != kStarterGun,
                    .m_obtainState = engine::SettingsStore::Get().GetInt(ObtainKey(id), firstState)};
    }
    return guns;
}

// The id must belong to a known family, because the family indexes the carried guns unchecked;
// weaponUnLock makes sure of that before it calls. A negative m_weaponID marks an empty slot.
void CarryIfSlotIsEmpty(int id) {
    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    const int family = WeaponDataManager::FamilyOfGun(id);
    if (profile.P_weaponData[family].m_weaponID >= 0) return;
    // Gun 1201, for example, is carried as 1201001.
    profile.ChangeWeaponInPackage(family, id * 1000 + 1);
    if (family == kSniperFamily) engine::EventBus::Send(EventName::GUIDE_START, kFirstSniperGuideCode);
    engine::EventBus::Send(EventName::WEAPONEQUIPCHANGE);
}

}  // namespace

// Whole-number division drops the index: 1203 / 100 - 11 = 1. An id of no family gives a number
// outside 0 to 2, such as 3 for 1405, for which FamilyOf returns null.
int WeaponDataManager::FamilyOfGun(int id) {
    return id / 100 - kStarterGun / 100;
}

WeaponDataManager& WeaponDataManager::instance() {
    static WeaponDataManager manager;
    return manager;
}

const WeaponDataManager::Family* WeaponDataManager::FamilyOf(int family) const {
    const Family* families[kFamilies] = {&m_dicWeaponTuji, &m_dicWeaponSniper, &m_dicWeaponMachine};
    return family >= 0 && family < kFamilies ? families[family] : nullptr;
}

WeaponDataManager::Family* WeaponDataManager::FamilyOf(int family) {
    // Going through const picks the overload above; without it the function would call itself.
    // Casting const away again is allowed because this object is not const.
    return const_cast<Family*>(std::as_const(*this).FamilyOf(family));
}

void WeaponDataManager::weaponDataInitLocal() {
    SaveManager::Instance().loadWeaponData();
}

void WeaponDataManager::loadWeaponData() {
    for (int family = 0; family < kFamilies; ++family) *FamilyOf(family) = LoadFamily(family);
    // m_curUiWeapon points into the families that were just replaced, so it is aimed at a gun of
    // the new ones.
    Show(0, 0);
}

void WeaponDataManager::saveWeaponData() {
    for (int family = 0; family < kFamilies; ++family) {
        std::vector<int> ids;
        std::vector<bool> locks;
        for (const auto& [id, gun] : *FamilyOf(family)) {
            ids.push_back(id);
            locks.push_back(gun.m_isLock);
            engine::SettingsStore::Get().SetInt(ObtainKey(id), gun.m_obtainState);
        }
        const std::string key = kFamilyKeys[family];
        SaveUtilty::SetIntArray(key + "Id", ids);
        SaveUtilty::SetBoolArray(key + "lock", locks);
        // Saving can only raise this flag, not clear it.
        m_haveFiveStarGun |= OwnsGunWithStars(*FamilyOf(family), 5);
    }
}

// Sends no event; callers that need one send it afterwards. getWeaponId reads the family and index
// set first, so they must come before the lookup. If no such gun is loaded, m_curUiWeapon keeps
// its former target.
void WeaponDataManager::Show(int family, int index) {
    m_currentWeaponType = family;
    m_currentUiWeapon = index;
    m_currentDataIndex = family * WEAPONNUM + index;
    Family* guns = FamilyOf(family);
    if (guns && guns->contains(getWeaponId())) m_curUiWeapon = &guns->at(getWeaponId());
}

void WeaponDataManager::weponChangeType(int family) {
    Show(family, 0);
    engine::EventBus::Send(EventName::WEAPONTYPECHANGE);
}

void WeaponDataManager::weaponGotoIndex(int index) {
    Show(m_currentWeaponType, index);
    engine::EventBus::Send(EventName::WEAPONUIREFRESH);
}

void WeaponDataManager::weponChange(int step) {
    const int index = m_currentUiWeapon + step;
    int family = m_currentWeaponType;
    if (m_showAllWeapon && index >= WEAPONNUM && family == 0) ++family;
    if (m_showAllWeapon && index < 0 && family > 0) --family;
    // Without m_showAllWeapon, a step beyond either end stays on the gun at that end.
    Show(family, std::clamp(index, 0, WEAPONNUM - 1));
}

void WeaponDataManager::weaponChangeCompareMode(int model) {
    if (std::exchange(m_compareModel, model) != model) engine::EventBus::Send(EventName::WEAPONUIREFRESH);
}

int WeaponDataManager::getWeaponId() const {
    return GunId(m_currentWeaponType, m_currentUiWeapon);
}

// Refuses a locked gun and one that is already carried. The profile changes before the events go
// out, so that listeners read the new gun.
bool WeaponDataManager::weponEquip() {
    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    if (weaponIsLocked() || profile.IsEquipedWeapon(getCurrentWeaponWithLevelId())) return false;
    profile.ChangeWeaponInPackage(m_currentWeaponType, getCurrentWeaponWithLevelId());
    engine::EventBus::Send(EventName::WEAPONUIREFRESH);
    engine::EventBus::Send(EventName::WEAPONEQUIPCHANGE);
    return true;
}

// Marks the gun as New even if it was already owned. An unknown id changes no gun, but the save
// still runs.
void WeaponDataManager::weaponUnLock(int id) {
    Family* guns = FamilyOf(FamilyOfGun(id));
    if (guns && guns->contains(id)) {
        CarryIfSlotIsEmpty(id);
        guns->at(id).m_isLock = false;
        guns->at(id).m_obtainState = GunInfo::New;
    }
    saveWeaponData();
}

bool WeaponDataManager::IsNoHaveGunById(int id) const {
    const Family* guns = FamilyOf(FamilyOfGun(id));
    return !guns || !guns->contains(id) || guns->at(id).m_isLock;
}

int WeaponDataManager::getWeaponHaveNum() const {
    int owned = 0;
    for (int family = 0; family < kFamilies; ++family) {
        for (const auto& [id, gun] : *FamilyOf(family)) owned += !gun.m_isLock;
    }
    return owned;
}

int WeaponDataManager::getWeaponStarLevel(int id) const {
    return wpnConfig::Instance().getIntById(id, "highest_star");
}

// The stars must match exactly: a gun of 4 or 6 does not count when 5 is asked for.
bool WeaponDataManager::OwnsGunWithStars(const Family& family, int stars) const {
    return std::ranges::any_of(
        family, [&](const auto& entry) { return !entry.second.m_isLock && getWeaponStarLevel(entry.first) == stars; });
}

// Goes by m_obtainState alone, not by the lock. An unknown family gives false.
bool WeaponDataManager::IsHaveNewWeaponByType(int family) const {
    const Family* guns = FamilyOf(family);
    return guns &&
           std::ranges::any_of(*guns, [](const auto& entry) { return entry.second.m_obtainState == GunInfo::New; });
}

}  // namespace game
