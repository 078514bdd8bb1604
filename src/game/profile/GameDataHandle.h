#pragma once

#include "game/core/GameDefine.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

/// Writes whole records into the profile.
class GameDataHandle {
public:
    static GameDataHandle& GetInstance() {
        static GameDataHandle instance;
        return instance;
    }

    /// Ignores a record without an id.
    void SetPlayerData(const GameDefine::P_RoleData& role) {
        if (role.m_UniqueID != 0) PlayerDataManager::GetInstance().SetPlayerData(role);
    }
    void SetPlayerWeaponPackageData(const GameDefine::WeaponSlots& slots) {
        PlayerDataManager::GetInstance().P_weaponData = slots;
    }
    void SetPlayerItemData(const GameDefine::ItemSlots& slots) { PlayerDataManager::GetInstance().P_itemData = slots; }
};

}  // namespace game
