#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The weapon screen: the gun that `WeaponDataManager` shows, on its stand, beside either its facts or its parts.
class WeaponCanvasUI : public engine::Component {
public:
    static void Describe(engine::ComponentType<WeaponCanvasUI>& type);

    void SetUiData();
    void CompareLeve(bool isOn);
    void CompareMax(bool isOn);
    void DressWeapon();
    void BuyWeapon();
    /// Opens the part panel.
    void UpgradeWeapon();
    /// Marks a new gun as seen.
    void LookWeapon();
    /// Closes the part panel, or else the screen.
    void backFromWeapon();
    void ShowItemSourceOfGet(int itemId);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void ShowParts(bool shown);
    void ShowModel();
    void ShowStats(bool atMax) const;
    void ShowOwnership() const;

    float m_gunLength = 11;  ///< World units; every gun is shown this long.

    int m_weaponID = 0;
    engine::Handle<engine::Node> m_weaponInfoGo;
    engine::Handle<engine::Node> m_weaponUpgradeGo;
    engine::Handle<engine::Node> m_upgradeWeapon;  ///< Kept, because the tutorial lifts it out of the screen.
    engine::Handle<engine::Node> m_itemGetGo;
    engine::Handle<engine::Node> m_gunModel;  ///< The stand.
    engine::Handle<engine::Node> m_gun;
};

}  // namespace game
