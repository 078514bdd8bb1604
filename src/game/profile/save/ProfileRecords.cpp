// SaveManager: the profile and the levels of the guns' parts.

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "game/data/Tables.h"
#include "game/economy/LuckBagManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "game/profile/save/Stored.h"

namespace game {

using namespace Stored;

namespace {

/// Longer ids in `wpnConfig` are not the player's guns.
constexpr std::size_t kGunIdDigits = 4;

// The three numbers are joined without a separator: gun 1306 with an `m_weaponUniteCount` of 0 and
// part index 2 gives "130602". Loading and saving both build their keys here, so a change of form
// would orphan the levels already stored.
std::string PartKey(const WeaponDataManager::ST_SAVEPARTS& gun, int partIndex) {
    return fmt::format("{}{}{}", gun.m_weaponUniteID, gun.m_weaponUniteCount, partIndex);
}

// Levels are stored as ids of `wpn_parts`, made of the gun's id, the part counted from 1, and two
// digits for the level. Gun 1306 thus starts its part index 0 at 1306101 and its part index 1 at
// 1306201.
WeaponDataManager::ST_SAVEPARTS LoadParts(int gunId) {
    WeaponDataManager::ST_SAVEPARTS gun;
    gun.m_weaponUniteID = gunId;
    for (int partIndex = 0; partIndex < gun.m_count; ++partIndex) {
        const int firstLevel = gunId * 1000 + (partIndex + 1) * 100 + 1;
        const std::string key = PartKey(gun, partIndex);
        // An absent key reads as the first level, so a new gun needs no entry in the store.
        const int stored = Store().GetInt(key, firstLevel);
        // Dividing by 100 drops the two level digits. For first level 1306101, a stored 1306105
        // matches as 13061, while 1306201 gives 13062 and belongs to another part. The table must
        // also have the id, which rules out levels past the last one.
        const bool isThisPart = stored / 100 == firstLevel / 100 && wpn_parts::Instance().Has(stored);
        if (!isThisPart) {
            engine::LogWarning(fmt::format("the stored {} is {}, which is no level of that part, so it is taken as {}",
                                           key, stored, firstLevel));
        }
        // One level is pushed for each part, even a rejected one, so that `m_level` can be indexed
        // by part in `saveWeaponLevel`.
        gun.m_level.push_back(isThisPart ? stored : firstLevel);
    }
    return gun;
}

}  // namespace

// The instance is built on the first call and shared by all callers, so the live progress in its
// public fields is shared too.
SaveManager& SaveManager::Instance() {
    static SaveManager instance;
    return instance;
}

void SaveManager::SavePlayerData(const GameDefine::P_RoleData& role) {
    Store().SetInt("PlayerData_m_curExp", role.m_curExp);
    Store().SetInt("PlayerData_m_level", role.m_level);
    Store().SetInt("PlayerData_m_roleID", role.m_roleID);
    Store().SetInt("PlayerData_m_UniqueID", role.m_UniqueID);
    // Each slot has its own key, ending in the slot number from 0, such as
    // "PlayerData_m_equipID0". Reordering the slots would therefore reassign what is already
    // stored.
    for (int slot = 0; slot < std::ssize(role.m_equipID); ++slot) {
        Store().SetInt(Key("PlayerData_m_equipID", slot), role.m_equipID[slot]);
    }
}

// Experience and level are held to their ranges, and the lower end also serves for an absent key,
// so an empty store gives experience 0 at level 1. The ids are passed on as stored, without a
// check against any table.
GameDefine::P_RoleData SaveManager::LoadPlayerData() {
    GameDefine::P_RoleData role;
    role.m_curExp = GetHeld("PlayerData_m_curExp", 0, INT_MAX);
    // A level beyond the top is taken as the top, one below the first as the first.
    role.m_level = GetHeld("PlayerData_m_level", 1, PlayerDataManager::kTopLevel);
    role.m_roleID = Store().GetInt("PlayerData_m_roleID");
    role.m_UniqueID = Store().GetInt("PlayerData_m_UniqueID");
    for (int slot = 0; slot < std::ssize(role.m_equipID); ++slot) {
        role.m_equipID[slot] = Store().GetInt(Key("PlayerData_m_equipID", slot));
    }
    return role;
}

// A slot's weapon and level go under two keys with the same number, which `LoadWeapondata` must
// build identically. Slots are written even when unchanged.
void SaveManager::SaveWeaponData(const GameDefine::WeaponSlots& slots) {
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        Store().SetInt(Key("WeaponData_m_weaponID", slot), slots[slot].m_weaponID);
        Store().SetInt(Key("WeaponData_m_level", slot), slots[slot].m_level);
    }
}

// The loop covers as many slots as a fresh `WeaponSlots` has. Neither number is held to a range
// here, so callers get them as stored.
GameDefine::WeaponSlots SaveManager::LoadWeapondata() {
    GameDefine::WeaponSlots slots;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        slots[slot].m_weaponID = Store().GetInt(Key("WeaponData_m_weaponID", slot));
        slots[slot].m_level = Store().GetInt(Key("WeaponData_m_level", slot));
    }
    return slots;
}

// An item's id and amount are paired only by the slot number in their keys, so both are written
// together for each slot.
void SaveManager::SaveItemData(const GameDefine::ItemSlots& slots) {
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        Store().SetInt(Key("ItemData_m_itemID", slot), slots[slot].m_itemID);
        Store().SetInt(Key("ItemData_m_itemNum", slot), slots[slot].m_itemNum);
    }
}

// Unlike the balances in `LoadPlayerInfo`, the amounts are not capped on reading.
GameDefine::ItemSlots SaveManager::LoadItemData() {
    GameDefine::ItemSlots slots;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        slots[slot].m_itemID = Store().GetInt(Key("ItemData_m_itemID", slot));
        slots[slot].m_itemNum = Store().GetInt(Key("ItemData_m_itemNum", slot));
    }
    return slots;
}

void SaveManager::SavePlayerInfo(const GameDefine::P_PlayerInfo& info) {
    Store().SetInt("PlayerInfo_m_Diamonds", info.m_Diamonds);
    Store().SetInt("PlayerInfo_m_GoldMoney", info.m_GoldMoney);
    SetFlag("PlayerInfo_m_IsMusicClose", info.m_IsMusicClose);
    SetFlag("PlayerInfo_m_IsEffectclose", info.m_IsEffectclose);
    SetFlag("PlayerInfo_m_IsPopBuyUI", info.m_IsPopBuyUI);
    Store().SetInt("PlayerInfo_m_TouchSen", info.m_TouchSen);
}

// Both balances are held between 0 and `MONEY_UP_LINE`, with 0 for an absent key, while the touch
// setting is taken as stored. The fields stand in the order in which the struct declares them, as
// C++ demands of designated initializers; the order of writing in `SavePlayerInfo` has no such
// rule.
GameDefine::P_PlayerInfo SaveManager::LoadPlayerInfo() {
    return {.m_GoldMoney = GetHeld("PlayerInfo_m_GoldMoney", 0, GameDefine::MONEY_UP_LINE),
            .m_Diamonds = GetHeld("PlayerInfo_m_Diamonds", 0, GameDefine::MONEY_UP_LINE),
            .m_TouchSen = Store().GetInt("PlayerInfo_m_TouchSen"),
            .m_IsMusicClose = GetFlag("PlayerInfo_m_IsMusicClose"),
            .m_IsEffectclose = GetFlag("PlayerInfo_m_IsEffectclose"),
            .m_IsPopBuyUI = GetFlag("PlayerInfo_m_IsPopBuyUI")};
}

void SaveManager::SaveGameData(const GameDefine::P_GameData& data) {
    Store().SetInt("GameData_m_HeadShootNum", data.m_HeadShootNum);
    Store().SetInt("GameData_m_KillNum", data.m_KillNum);
    Store().SetInt("GameData_m_level_no_d", data.m_level_no_d);
    Store().SetInt("GameData_m_level_no_s", data.m_level_no_s);
}

// The two tallies go through `GetCount`, which holds them between 0 and the count cap. The two
// `m_level_no` values are read without limits.
GameDefine::P_GameData SaveManager::LoadGameData() {
    return {.m_KillNum = GetCount("GameData_m_KillNum"),
            .m_HeadShootNum = GetCount("GameData_m_HeadShootNum"),
            .m_level_no_s = Store().GetInt("GameData_m_level_no_s"),
            .m_level_no_d = Store().GetInt("GameData_m_level_no_d")};
}

int SaveManager::LoadFirstGame() {
    return Store().GetInt("Firstgame");
}

void SaveManager::SaveFirstGame(int value) {
    Store().SetInt("Firstgame", value);
}

// Only a stored 1 means on; any other number reads as off.
bool SaveManager::GetAssistAim() {
    return GetFlag("AssistAim");
}

void SaveManager::SaveAssistAim(bool on) {
    SetFlag("AssistAim", on);
}

void SaveManager::saveLuckBag() {
    Store().SetInt("LuckBagNumber", LuckBagManager::getNumber());
}

// An absent count sets the manager to 0 but leaves the key absent, which is why the write back
// depends on `Has`.
void SaveManager::loadLuckBag() {
    LuckBagManager::setNumber(GetCount("LuckBagNumber"));
    // A count held to its limits is stored as held, as the profile's balances are.
    if (Store().Has("LuckBagNumber")) saveLuckBag();
}

// Parts are rebuilt first, then the manager loads its own data, and only then is everything
// written back. Saving earlier would store a collection that is not yet filled.
void SaveManager::loadWeaponData() {
    WeaponDataManager& guns = WeaponDataManager::instance();
    const CSVReader& table = wpnConfig::Instance();
    // Without this a second load would append every gun again.
    guns.m_parts.clear();
    for (int row = 0; row < table.num(); ++row) {
        // The test is on the length of the id's text: "1306" is kept, and a five-digit id is
        // skipped before any part key is read or created for it.
        if (table.get(row, "wpn_ID").size() > kGunIdDigits) continue;
        guns.m_parts.push_back(LoadParts(table.getInt(row, "wpn_ID")));
    }
    guns.loadWeaponData();
    // This also replaces a level that `LoadParts` rejected, so the store holds the first level
    // from then on.
    saveWeaponLevel();
    saveWeaponLock();
}

// Each gun must hold at least `m_count` levels, as `LoadParts` ensures, because they are indexed
// without a check. The "weaponLevel" array written last consists of `WEAPONALLNUM` zeros.
void SaveManager::saveWeaponLevel() {
    for (const WeaponDataManager::ST_SAVEPARTS& gun : WeaponDataManager::instance().m_parts) {
        for (int partIndex = 0; partIndex < gun.m_count; ++partIndex) {
            Store().SetInt(PartKey(gun, partIndex), gun.m_level[partIndex]);
        }
    }
    // Part of the save's format, although guns have no levels of their own.
    SaveUtilty::SetIntArray("weaponLevel", std::vector<int>(WeaponDataManager::WEAPONALLNUM));
}

void SaveManager::saveWeaponLock() {
    WeaponDataManager::instance().saveWeaponData();
}

}  // namespace game
