/*
 * Turns finger movement on the look surface into camera rotation, with aim assist on top. A drag
 * event only raises a flag; the turning is done once a frame from the raw touch list, by comparing
 * each finger's position with the base point stored for it the frame before. OnFrame clears the
 * touch count whenever aiming is off, so the next active frame takes new base points before
 * anything turns. The drag flag, SetTouchEnable and the button status must all allow it.
 */
#include "game/hud/controls/Joystick.h"

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/ControlPanel.h"
#include "game/player/camera/CameraRootController.h"
#include "game/player/guns/CrossHairSight.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

/// A share of the screen. A frame's movement below it is lost.
constexpr float kDeadZone = 0.001f;

}  // namespace

void Joystick::OnCreate() {
    GlobalData::m_curScene = "PlayScene";
    m_picture = GetNode()->Require<Image>("joystickImage");
    Listen(EventName::CAMERAMOVE, &Joystick::EventCameraMove);
    Listen(EventName::PLAYARRIVE, &Joystick::PlayerArrive);
    EnableCrosshair();
}

void Joystick::OnFirstFrame() {
    m_camera = EventBus::Ask(EventName::GETCAMARE);
    if (const Node* sight = EventBus::Ask(EventName::GETUISLIP)) m_CrossHairSight = sight->Get<CrossHairSight>();
    SetButtonStatus(IsUnlocked(Lock::Basics));
}

void Joystick::EnableCrosshair() {
    for (const char* crosshair : {"FireCrosshair", "CrouchCrosshair", "snipeCrossHair"}) {
        GetNode()->Require("Crosshair")->Require(crosshair)->SetActive(true);
    }
}

void Joystick::SetButtonStatus(bool buttonStatus) {
    m_isShowButton = buttonStatus;
    m_picture->SetColor(buttonStatus ? kShown : kHidden);
}

void Joystick::PlayerArrive() {
    // Lifts the mask that SpecialBulletButtonPress::OnFirstFrame puts up.
    BattleUIManager::Instance()->HideEventMask(true, BattleUIManager::HideMaskType::E_commom);
}

void Joystick::OnDrag(const PointerEvent&) {
    m_bDraging = true;
    if (m_camera) m_camera->OnDrag();
}

void Joystick::OnDrop(const PointerEvent&) {
    m_touchCount = 0;
    m_bDraging = false;
    if (m_camera) m_camera->OnDrop();
}

void Joystick::OnFrame() {
    if (m_bDraging && m_isShowButton && m_bTouch) return UpdateJoyStickChange();
    // Or the aim would jump by however far the finger went in the meantime.
    m_touchCount = 0;
}

void Joystick::UpdateJoyStickChange() {
    const std::vector<Touch>& touches = Input::Touches();
    const std::size_t tracked = std::min(touches.size(), kTrackedTouches);
    // A finger came or went, so an index may now belong to another finger; without new base points
    // the aim would jump by the distance between the two.
    if (touches.size() != m_touchCount) {
        m_touchCount = touches.size();
        for (std::size_t i = 0; i < tracked; ++i) m_basePoint[i] = touches[i].position;
        return;
    }

    // The last finger that moved or lifted decides.
    Vec2 direction{0};
    for (std::size_t i = 0; i < tracked; ++i) {
        const Touch& touch = touches[i];
        if (touch.phase == TouchPhase::Moved) {
            // A move of 64 in x gives 64 / 1280 = 0.05, well over the dead zone.
            direction = (touch.position - m_basePoint[i]) / Vec2(sceenWidth, sceenHeight);
        } else if (touch.phase == TouchPhase::Ended) {
            direction = Vec2(0);
        }
        m_basePoint[i] = touch.position;
    }
    if (std::abs(direction.x) > kDeadZone || std::abs(direction.y) > kDeadZone) Turn(direction);
}

void Joystick::Turn(Vec2 direction) {
    if (!m_camera) return;
    m_camera->UpDateCameraRoot(direction);
    // A purely vertical move has no side to assist; the flag tells whether the turn goes towards
    // negative x.
    if (m_CrossHairSight && direction.x != 0) m_CrossHairSight->aimAssist(direction.x < 0);
}

}  // namespace game
