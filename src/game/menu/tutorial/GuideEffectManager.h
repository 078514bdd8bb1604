#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Pointer.h"
#include "game/menu/tutorial/HandPlacement.h"
#include "game/menu/tutorial/LiftedControl.h"
#include "game/menu/tutorial/TipPlacement.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class CloseUpManager;
class Joystick;

/// What the player sees of one tutorial step: a shade, a highlighted control, a hand, a tip board, a close-up.
///
/// A step that points at a control is only presented while a finger could reach that control. Under a pop-up, the
/// pause panel or another screen it stands aside, so the shade never shuts the player out.
///
/// The tip starts at the place that its step gives, and moves from there as little as it must so as not to cover the
/// control, the hand or any word on the screen (TipSurroundings). It shows once the screen stands still, and the hand
/// with it, once the hand has found its way against the words as they then stand. The lifted
/// control is the overlay's last child but for the hand, so nothing of the overlay hides it or takes its touches.
class GuideEffectManager : public engine::Component, public engine::ClickHandler {
public:
    void showGuide();
    /// Puts the lifted control back, ends any close-up, gives up the pause and destroys the overlay.
    void Close();

    int GetCurrentID() const { return m_currentID; }
    /// False when the step could not be shown after all, so that its next start code may try again.
    bool IsShowing() const { return m_isShowing; }
    /// Whether it is on the screen now.
    bool IsPresented() const { return m_isPresented; }
    bool AcceptsTap() const { return m_isTouch; }
    /// Null when the step points at nothing.
    engine::Node* Highlighted() const { return m_Highlightbutton; }
    /// Null when the step shows no words.
    const engine::Node* Tip() const { return m_tip; }
    /// Whether the tip stands where its step puts it, rather than where it found more room.
    bool IsTipAtHome() const;
    /// What the tip must leave in view, the control and the hand included, as the screen stands now.
    TipSurroundings Surroundings() const;
    /// What it saw when it placed the tip last.
    const TipSurroundings& PlacedAgainst() const { return m_placedAgainst; }
    /// Where the hand's finger and palm are on the screen, at every key of its gesture: the parts of its picture that
    /// hide what lies under them.
    std::vector<engine::Box> HandInk() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnClick(const engine::PointerEvent&) override;
    /// Only a step that a tap ends answers taps; on any other a press on the overlay is refused.
    bool Handles(engine::PointerAction action) const override {
        return action != engine::PointerAction::Click || EndsWithTap();
    }

    int Cell(std::string_view column) const;
    bool EndsWithTap() const;
    bool showHighlightButton();
    void showHand();
    void showTipsBoard();
    void showCloseUp();
    void resumeTouch();

    void Refresh();
    bool IsControlInReach() const;
    void Present();
    void StandAside();
    /// Whether what it points at is a picture with a shape of its own, such as a round button, rather than a box.
    bool IsShaped() const;
    void PointAtControl() const;
    engine::Box HandReach() const;
    /// Where its step has the fingertip touch the control, from the control's middle.
    engine::Vec2 StepTouch() const { return {Cell("finger_X"), Cell("finger_Y")}; }
    /// How much of the words round its control the hand's finger and palm cover there, those of the control itself
    /// weighing little.
    float HandCovers(const TipSurroundings& around) const;
    /// What the hand keeps clear of on the screen that `around` saw.
    HandSurroundings HandClearOf(const TipSurroundings& around) const;
    void TurnHandClearOf(const TipSurroundings& around);
    TipSurroundings WithOverlayParts(TipSurroundings around) const;
    void HearDrawnFrame(std::span<const engine::CanvasLayer> shown);
    /// Turns the hand clear of what it sees, and places the tip.
    void Place(const TipSurroundings& around);
    void PlaceTip(const TipSurroundings& around);
    void KeepTipClear();
    /// Whether what the player is being shown has moved under the placed tip since it was placed.
    bool CameUnderTip() const;

    void showJoystickPause();
    void showGuidePause();
    void HighlightButtonBack() { m_lifted.PutBack(); }
    void backGuidePause();

    int m_currentID = 0;
    float m_shownAt = 0;
    bool m_isShowing = true;
    bool m_isPresented = false;
    bool m_isTouch = false;
    bool m_holdsPause = false;
    engine::Handle<engine::Node> m_Highlightbutton;
    LiftedControl m_lifted;
    engine::Handle<engine::CanvasGroup> m_group;
    engine::Handle<engine::Node> m_tip;
    engine::Vec3 m_tipHome{0};              ///< Where the step puts it.
    std::vector<engine::Vec2> m_tipShapes;  ///< The sizes that fit its words.
    /// Once the hand has found a way to come that covers the fewest words.
    std::optional<HandWay> m_handWay;
    bool m_isPlaced = false;  ///< Whether the hand and the tip have been placed since it was last presented.
    float m_presentedAt = 0;
    float m_tipLookedAt = 0;
    float m_stillSince = 0;      ///< When the screen last changed its shape.
    TipSurroundings m_lastLook;  ///< What the last look saw.
    int m_lastLookFrame = 0;
    /// A look that wants the screen as the last frame was drawn gets it from there, rather than walk the screen again;
    /// it listens only while it wants one.
    std::optional<engine::CanvasListener> m_drawnFrames;
    bool m_wantsDrawnFrame = false;
    std::optional<TipSurroundings> m_drawnLook;
    int m_drawnLookFrame = -1;
    TipSurroundings m_placedAgainst;      ///< What the tip was placed against.
    engine::Handle<Joystick> m_joyStick;  ///< None in the menus.
    engine::Handle<CloseUpManager> m_closeUp;
};

}  // namespace game
