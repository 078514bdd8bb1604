#pragma once

// The weapon screen's tabs, arrows and equip control.

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

/// A family tab. "ImageWep0" browses across families, "ImageWep1" to "ImageWep3" show one, and "ImageWep4" only says
/// that it is not open.
class WeaponchangeType : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::ComponentType<WeaponchangeType>& type);

    void OnPointerDown(const engine::PointerEvent&) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Refreshes the red point.
    void OnChange();
    /// Takes the highlight if this tab's family is shown.
    void isOnLight();
    bool IsAllTab() const;

    int m_typeId = 0;
    engine::Handle<engine::Node> m_imageLight;
    engine::Handle<engine::Node> m_noOpenGun;  ///< Fades out after a press; only the closed tab has it.
    float m_imageAlpha = 0;
};

/// The arrows "ButtonWpLeft" and "ButtonWpRight". One is dimmed at its end of the family.
class WeaponChange : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override { CheckLeftOrRight(); }

    void CheckLeftOrRight();
    void Step();
    bool IsLeft() const;
};

/// Equips the shown gun.
class WeponEquip : public engine::Component, public engine::ClickHandler {
public:
    void OnClick(const engine::PointerEvent&) override;
};

}  // namespace game
