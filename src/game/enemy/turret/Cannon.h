#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"
#include "game/profile/gear/WeaponData.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

class LaserOwer;
class Shooter;

/// Marks a turret of the scene.
class SceneCannon : public engine::Component {
public:
    static void Describe(engine::ComponentType<SceneCannon>& type);

    int m_tag = 0;  ///< The number by which a level's `cannon_points` names it.
};

/// A turret on the player's side. Its tree makes it scan, aim and fire.
class Cannon : public engine::Component {
public:
    static constexpr const char* DEFAULT_ITEMID = "801";

    static void Describe(engine::ComponentType<Cannon>& type);

    void ChangeCannonState(GameDefine::CannonState state);
    /// Arms it with that row of `item_use`.
    void SetNewWeapon(const std::string& itemId);
    /// The nearest living enemy, wherever it stands; null when there is none.
    engine::Node* GetScanTarget() const;
    /// A whole-number cell of its item's row, or -1.
    int getValueByName(std::string_view column) const;

    bool Loaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }

    /// Whether `point` lies in the wedge ahead of the turret's barrel, which is its down axis. Height is ignored.
    static bool CheckTargetInTriangleArea(const engine::Node& turret, const engine::Vec3& point, float angle,
                                          float reach);

    WeaponData m_weaponData;
    ItemUseData m_itemData;

private:
    void OnCreate() override;
    void Scan();
    void Sweep();
    void Aim();
    void Fire();

    engine::Handle<engine::Node> m_Turrettransform;
    engine::Handle<engine::Node> m_scanTarget;
    engine::Handle<Shooter> m_shooter;
    engine::Handle<LaserOwer> m_laserOwner;
    engine::Vec2 m_ScanLimitLF{-20, 20};  ///< The lowest and highest yaw of the sweep.
    int m_ScanDir = 1;
    float m_atkAngle = 0;  ///< Degrees across the firing area.
    float m_atkDis = 0;
    bool m_loaded = false;
};

}  // namespace game
