#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Image;
}

namespace game {

class CameraRootController;
class CrossHairSight;

/// The look surface: the whole control panel. From a drag on it until a drop on it, any moving finger turns the aim.
class Joystick : public engine::Component, public engine::DragHandler, public engine::DropHandler {
public:
    void SetTouchEnable(bool enabled) { m_bTouch = enabled; }
    void SetButtonStatus(bool buttonStatus);
    /// Leaves the picture as it is.
    void setJoystickCanMove(bool buttonStatus) { m_isShowButton = buttonStatus; }

    bool m_isShowButton = true;

private:
    static constexpr std::size_t kTrackedTouches = 5;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDrag(const engine::PointerEvent&) override;
    void OnDrop(const engine::PointerEvent&) override;

    void EnableCrosshair();
    void PlayerArrive();
    void EventCameraMove() {}
    void UpdateJoyStickChange();
    void Turn(engine::Vec2 direction);

    engine::Handle<engine::Image> m_picture;
    engine::Handle<CameraRootController> m_camera;
    engine::Handle<CrossHairSight> m_CrossHairSight;
    std::size_t m_touchCount = 0;  ///< How many touches there were when the base points were taken.
    std::array<engine::Vec2, kTrackedTouches> m_basePoint{};
    float sceenWidth = 1280;
    float sceenHeight = 720;
    bool m_bDraging = false;
    bool m_bTouch = false;
};

}  // namespace game
