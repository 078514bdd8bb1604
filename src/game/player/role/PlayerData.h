#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace game {

class BodyPoint;
class HeroData;
class HeroWeaponData;
class HitPoint;
class ItemUseData;
class LaserOwer;
class PlayerRootController;

/// The role's record for one battle: a copy of the profile's hero and guns, its health, its aim and the cover that it
/// makes for. The rest of the battle asks for it with `GETPLAYERDATA`. Nothing here is saved.
class PlayerData : public engine::Component {
public:
    void initAll(const GameDefine::P_RoleData& role, const GameDefine::WeaponSlots& slots);
    /// Rebuilds the hero from the profile, with the buff bought for this battle.
    void LoadPlayerData();
    /// Reloads the gun record for the hero's current weapon id.
    void LoadWeapenData();
    void AddBattlebuff(int id, float value);

    int Hero_CurHP() const { return hero_CurHP; }
    /// Ignored while the role is dead or invulnerable. Reports a loss, and starts or stops the heartbeat.
    void SetHero_CurHP(int value);
    /// Changes the health, up to the hero's maximum, and reports it to the health bar.
    void ChangeHp(int delta);
    void ResurgenceInit();

    void ChangeWeapon(int slot);
    void ChangeWeaponByID(int id);

    /// Null until `initAll`.
    HeroData* HeroData1() const { return m_heroData.get(); }
    /// The gun in hand: always the same record, refilled at each swap. Null until `initAll`.
    HeroWeaponData* WeaponData() const { return m_weaponData.get(); }
    const std::shared_ptr<ItemUseData>& ItemData1() const { return m_itemData1; }
    const std::shared_ptr<ItemUseData>& ItemData2() const { return m_itemData2; }
    const std::shared_ptr<ItemUseData>& ItemData3() const { return m_itemData3; }
    const std::shared_ptr<ItemUseData>& ItemData4() const { return m_itemData4; }

    game::HitPoint* HitPoint() const { return m_hitPoint; }
    game::BodyPoint* BodyPoint() const { return m_bodyPoint; }
    game::LaserOwer* LaserOwer() const { return m_laserOwer; }
    PlayerRootController* PlayerRoot() const { return m_rootCtl; }

    GameDefine::P_RoleData P_playerdata;
    GameDefine::WeaponSlots P_weapondata;
    int m_PlayerRoleID = 0;
    int hero_CurLevel = 0;
    int hero_CurEXP = 0;
    int hero_Damage = 0;

    engine::Vec3 m_cureentOrAngles{0};  ///< How far the aim rig has turned from its rest.
    bool m_IsFirst = false;             ///< The camera is in the aiming view.
    engine::Vec3 m_TargetPos{0};        ///< Where the role stands, or will, behind its cover.
    engine::Vec3 m_TarAngle{0};         ///< That cover's angles.
    bool m_ShouldStop = false;
    GameDefine::RoleActionType m_actionState{};  ///< The last answer to `ROLESTATE`.

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SetCurAngles(engine::Vec3 angles) { m_cureentOrAngles = angles; }
    void SetIsFirst(bool isFirst) { m_IsFirst = isFirst; }
    std::shared_ptr<ItemUseData> LoadItem(int id) const;
    void UpdateHeartbeat();

    std::shared_ptr<HeroData> m_heroData;
    std::shared_ptr<HeroWeaponData> m_weaponData;
    std::shared_ptr<ItemUseData> m_itemData1;  ///< Grenade.
    std::shared_ptr<ItemUseData> m_itemData2;  ///< Rocket.
    std::shared_ptr<ItemUseData> m_itemData3;  ///< Medkit.
    std::shared_ptr<ItemUseData> m_itemData4;  ///< Battle buff.
    int hero_CurHP = 0;

    engine::Handle<game::HitPoint> m_hitPoint;
    engine::Handle<game::BodyPoint> m_bodyPoint;
    engine::Handle<game::LaserOwer> m_laserOwer;
    engine::Handle<PlayerRootController> m_rootCtl;
};

}  // namespace game
