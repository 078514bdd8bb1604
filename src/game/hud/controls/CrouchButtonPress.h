#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Image;
}

namespace game {

class ChangeWeapon;

/// Takes cover, and knows for the other controls whether the role is crouched. Standing up is the fire button's.
class CrouchButtonPress : public engine::Component, public engine::ClickHandler {
public:
    void playerCrouch();
    bool getCrouchStatus() const { return m_isCrouch; }
    void setCrouchStatus(bool isCrouch);
    void SetButtonStatus(bool buttonStatus);
    /// Puts the gun's crosshair away for the one of the wide view.
    void changeCrossCircle();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClick(const engine::PointerEvent&) override;

    void UICrouch();
    void EventResurgence() { setCrouchStatus(true); }
    void Repaint();

    bool m_isCrouch = true;
    bool m_isShowButton = true;
    engine::Handle<engine::Node> m_crouchCrossHair;
    engine::Handle<engine::Node> m_fireCrossHair;
    engine::Handle<engine::Node> m_snipeCrossHair;
    engine::Handle<engine::Node> m_addBulletEffect;
    engine::Handle<ChangeWeapon> m_weaponManager;
};

}  // namespace game
