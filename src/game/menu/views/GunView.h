#pragma once

// The 3D gun of the weapon screen, and the surface that turns it.

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

/// The turntable under the shown gun. Unless it is being dragged it turns by itself, lingering where the gun shows
/// its side. Its own z axis points up.
class UIWeaponController : public engine::Component {
public:
    engine::Node* GetUIWeapon() const { return GetNode(); }
    /// Takes the shown gun's scale; a gun without one leaves the scale as it is.
    void SetUiWeaponScale();
    void TurnSideOn();

    void OnBeginDrag(const engine::PointerEvent& event);
    void OnDrag(const engine::PointerEvent& event);
    void OnEndDrag() { m_isAutoRotate = true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { UnlistenAll(); }

    engine::Vec2 m_lastpoint{0};
    bool m_isAutoRotate = true;
};

/// A gun holder that only scales.
class SelfRotataion : public engine::Component {
public:
    void SetUiWeaponScale();

private:
    void OnFirstFrame() override;
};

/// An invisible surface that turns the gun, and turns it side-on whenever the surface is shown again.
class DrogWeaponController : public engine::Component, public engine::DragHandler {
public:
    void OnDragBegin(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnDragEnd(const engine::PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    engine::Handle<UIWeaponController> m_UIWeaponController;
};

}  // namespace game
