#pragma once

// The 3D hero of the menu, the surface that turns him, and his camera.

#include "engine/scene/Component.h"
#include "engine/services/Tween.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Animator;
}

namespace game {

/// On the hero's model. He carries the gun of the first slot, stands at ease or aims, and glides into a close-up for
/// the equipment and role screens.
class UIPlayerController : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIPlayerController>& type);

    engine::Node* GetUIPlayer() const { return GetNode(); }
    void ChangeUIPlayerWeapon();
    /// From at ease to aiming, or back.
    void ChangeUIPlayerState();
    /// At ease he also turns to face the camera.
    void ChangeUIPlayerState(int state);
    /// Remembers his present place as the one to return to.
    void InitPlayerModelInfo();
    void ChangePlayerModel();
    void ResetPlayerModel();

    void OnBeginDrag(const engine::PointerEvent& event) { m_lastpoint = event.position; }
    void OnDrag(const engine::PointerEvent& event);
    /// Turns by the last step once more.
    void OnDrop();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void GlideTo(const engine::Vec3& position, const engine::Vec3& scale);

    int m_state_Idle = 0;
    int m_state_Aim = 1;
    engine::Handle<engine::Node> m_UIplayerGun;  ///< Marks where the gun is held.
    engine::Handle<engine::Node> m_gun;
    engine::Handle<engine::Animator> m_animator;
    engine::Vec2 m_lastpoint{0};
    engine::Vec3 m_rotation{0};  ///< The last turn, in degrees.
    engine::Vec3 m_initPos{0};
    engine::Vec3 m_initScale{1};
    engine::Tween m_move;
    engine::Tween m_scale;
    engine::Tween m_turn;
};

/// An invisible surface that turns the hero.
class DrogController : public engine::Component, public engine::DragHandler, public engine::DropHandler {
public:
    void OnDragBegin(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnDrop(const engine::PointerEvent& event) override;

private:
    void OnFirstFrame() override;

    engine::Handle<UIPlayerController> m_UIPlayerController;
};

/// Narrows or widens the hero camera's field of view on request.
class UIPlayercameracontroller : public engine::Component {
public:
    void MoveFov(bool narrow);

private:
    void OnCreate() override;

    engine::Routine Zoom(float degrees);

    float m_maxfov = 50;
    float m_minfov = 40;
};

}  // namespace game
