#pragma once

#include <array>
#include <memory>

#include "engine/services/EventBus.h"
#include "game/core/GameDefine.h"
#include "game/profile/gear/HeroData.h"

namespace game {

class HeroWeaponData;

/// The player's profile: the hero, the three carried guns, the wallet, the settings, and the little battle state that
/// the role, the damage rules and the HUD share.
class PlayerDataManager : public engine::Listener {
public:
    static PlayerDataManager& GetInstance();

    /// At start-up: `LoadPlayerData` or `initDefaultData`, then `Init`.
    void LoadPlayerData();
    void initDefaultData();
    void Init();
    void SavePlayerData();
    /// Rebuilds the hero record from the role record.
    void initPlayerData();
    /// Rebuilds the hero record, giving it the experience of `role`.
    void SetPlayerData(const GameDefine::P_RoleData& role);

    int GoldMoney() const { return m_GoldMoney; }
    int Diamonds() const { return m_Diamonds; }
    int Strength() const { return m_Strength; }
    /// Add a signed amount, store and announce it. False when the balance is too small (nothing changes) or the cap
    /// was hit (the balance becomes the cap).
    /// A purchase pays through `BuyManager::Pay` instead, which refuses while nothing can be stored.
    bool MoneyChange(int amount);
    bool DiamondsChange(int amount);
    bool MoneyEnough(int price) const { return m_GoldMoney >= price; }
    bool StrengthChange(int amount);

    /// The highest level that experience takes the hero to.
    static constexpr int kTopLevel = 40;

    /// Adds experience up to the top level, where what is left over is dropped, and raises the energy's refill
    /// limit with the level. True when at least one level was gained.
    bool AddExp(float amount);
    int GetPlayerLevel() const;
    /// Whether experience can take the hero no higher.
    bool IsAtTopLevel() const;
    /// A preview of the hero at another level; every call returns the same record.
    HeroData& GetHeroDataByLevel(int level);

    /// Gun id * 1000 + level, or -1 for an empty slot.
    int GetFirstWeaponIDs() const { return P_weaponData[0].m_weaponID; }
    int GetSecondWeaponIDs() const { return P_weaponData[1].m_weaponID; }
    int GetThirdWeaponIDs() const { return P_weaponData[2].m_weaponID; }
    bool IsEquipedWeapon(int weaponID) const;
    void ChangeWeaponInPackage(int pos, int weaponID);
    /// Reloads the battle stats of the carried guns.
    void initWeapenData() { initWeapenData(P_weaponData); }
    void initWeapenData(const GameDefine::WeaponSlots& slots);
    /// Takes slots that hold bare gun ids, each with its `m_level`.
    void SetWeaponData(const GameDefine::WeaponSlots& slots);
    void AddItemNum(int itemID, int count);

    bool IsPopBuyUI() const { return m_IsPopBuyUI; }
    void SetIsPopBuyUI(bool on);
    bool IsAssistAim() const { return m_isAssistAnim; }
    /// The player's stored setting; a battle that suspends the assist does so on the aim rig.
    bool SetIsAssistAim(bool on);
    void SwitchMusic(bool off);
    void SwitchEffect(bool off);

    void GameBegin();
    void BattleOver();

    void RegisterAll1();
    void UnregisterAll1();
    void Destory() { UnregisterAll1(); }

    GameDefine::P_RoleData P_playerData;
    GameDefine::WeaponSlots P_weaponData;
    GameDefine::ItemSlots P_itemData;
    GameDefine::P_PlayerInfo P_playerinfo;
    GameDefine::P_GameData P_gameData;

    std::shared_ptr<HeroData> m_playerData;                       ///< None until `Init`.
    std::array<std::shared_ptr<HeroWeaponData>, 3> m_weaponData;  ///< The battle stats of each slot.

    GameDefine::E_GameState m_gameState = GameDefine::E_GameState::E_UI;
    bool m_IsGameOver = false;
    bool m_IsPlayerShoot = false;  ///< The player has fired in this battle.
    int m_battlebuffID = 0;        ///< The buff bought for the next battle.
    float m_battlebuffValue = 0;

private:
    PlayerDataManager();

    void SetStartingPartLevels();
    void RebuildHero(int experience);
    void LoadWeaponStats(int slot, int weaponID);

    std::unique_ptr<HeroData> Lv_herodata;
    int m_GoldMoney = 0;
    int m_Diamonds = 0;
    int m_Strength = 0;
    bool m_IsPopBuyUI = true;
    bool m_isAssistAnim = true;
};

}  // namespace game
