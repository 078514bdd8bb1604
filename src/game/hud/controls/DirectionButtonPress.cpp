/*
 * Both buttons share this code and differ only in their Side. A press sends the side's move event;
 * when the matching moveBegun event arrives, both buttons go dim and the role counts as crouched.
 * RUNSIDE then decides for each button whether it lights again.
 */
#include "game/hud/controls/DirectionButtonPress.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/player/role/CoversManager.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

// What `RUNSIDE` reports at the two ends.
constexpr int kFirstCover = 1;
constexpr int kLastCover = 2;

}  // namespace

LeftDirectionButtonPress::LeftDirectionButtonPress()
    : DirectionButtonPress(
          {EventName::LEFTMOVE, EventName::UILEFTMOVE, kFirstCover, "rightDirection", Deed::MovedLeft}) {}

RightDirectionButtonPress::RightDirectionButtonPress()
    : DirectionButtonPress(
          {EventName::RIGHTMOVE, EventName::UIRIGHTMOVE, kLastCover, "leftDirection", Deed::MovedRight}) {}

void DirectionButtonPress::OnCreate() {
    const Node& panel = ControlPanel::Of(*this);
    crouch = panel.Require<CrouchButtonPress>("crouchButton");
    m_twin = panel.Require<DirectionButtonPress>(m_side.twin);
    // A report of 1 dims the left button and lights the right one, 2 does the reverse, and any
    // other value lights both.
    Listen(EventName::RUNSIDE, &DirectionButtonPress::UpdateButtonStatus);
    Listen(m_side.moveBegun, &DirectionButtonPress::UIMove);
}

void DirectionButtonPress::OnFirstFrame() {
    setButtonStatus(m_isShow);
    SetButtonStatus(IsUnlocked(Lock::CoverMove));
    // Comes after the unlock check above, so DelayStart can still hide a button that was just
    // shown.
    CallLater("DelayStart", 0.5f, &DirectionButtonPress::DelayStart);
}

void DirectionButtonPress::DelayStart() {
    const CoversManager* covers = CoversManager::Instance();
    // With one cover there is nowhere to move; a missing manager counts the same.
    if (!covers || covers->GetPosListCount() <= 1) SetButtonStatus(false);
}

void DirectionButtonPress::OnPointerDown(const PointerEvent&) {
    if (GetNode()->IsActive() && m_isShow && m_isShowButton) EventBus::Send(m_side.move);
}

void DirectionButtonPress::UIMove() {
    Report(m_side.deed);
    setButtonStatus(false);
    // The twin listens for its own side's event only, so it has to be dimmed from here.
    m_twin->setButtonStatus(false);
    crouch->setCrouchStatus(true);
    crouch->changeCrossCircle();
}

void DirectionButtonPress::setButtonStatus(bool isShow) {
    m_isShow = isShow;
    GetNode()->Require<Button>()->SetEnabled(isShow);
    Repaint();
}

void DirectionButtonPress::SetButtonStatus(bool buttonStatus) {
    m_isShowButton = buttonStatus;
    GetNode()->Require<Button>()->SetInteractable(buttonStatus);
    Repaint();
}

void DirectionButtonPress::Repaint() {
    GetNode()->Require<Image>()->SetColor(LookOf(m_isShowButton, m_isShow));
}

}  // namespace game
