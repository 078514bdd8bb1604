#pragma once

// The main menu's card for each of the three carried guns. Slot s holds a gun of family s.

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

/// Shows the slot's gun, or a cover when the slot is empty.
class MainWeaponData : public engine::Component {
public:
    static void Describe(engine::ComponentType<MainWeaponData>& type);

    void UpdateUi();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateUi(); }

    void ShowStars(int count) const;

    int m_weaponIndexId = 0;
};

/// Opens the weapon screen on the slot's gun.
class MainWeaponLevelUp : public engine::Component, public engine::ClickHandler {
public:
    static void Describe(engine::ComponentType<MainWeaponLevelUp>& type);

    void OnClick(const engine::PointerEvent&) override;

private:
    int m_index = 0;
};

/// Opens the weapon screen on the slot's gun, or the gun shop when the slot is empty.
class MianWeaponSwitch : public engine::Component, public engine::ClickHandler {
public:
    static void Describe(engine::ComponentType<MianWeaponSwitch>& type);

    void OnClick(const engine::PointerEvent&) override;

private:
    int m_index = 0;
};

}  // namespace game
