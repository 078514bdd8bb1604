#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace game {

/// The game's one way of saying no to a press: a padlock on a dark disc that pops up over the control and fades. It
/// answers a finger and a key alike, in battle and in the menus, whenever the control is kept back: drawn invisible in
/// its place by the tutorial, or covered by what holds the controls for a while (the battle's input mask, the
/// tutorial's shade and board). A control that has no cue of its own is given one the first time it is refused.
class LockCue : public engine::Component, public engine::PressHandler {
public:
    /// How long the cue shows, in seconds of real time: it also answers while the game stands still.
    static constexpr float kSeconds = 0.9f;

    /// Plays the cue over `control`.
    static void PlayOn(engine::Node& control);
    void Play();
    bool IsPlaying() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

    engine::Handle<engine::Graphic> m_picture;
    engine::Handle<engine::CanvasGroup> m_cue;
    float m_age = kSeconds;
};

/// On what covers the controls for a while: a press on it over a control, or a key for a control that it covers, plays
/// that control's cue, and goes no further. Where the cover answers a tap itself (a tutorial board that a tap
/// continues), the tap is not refused, and only keys are.
class LockCueMask : public engine::Component, public engine::PressHandler, public engine::CoveredKeyHandler {
private:
    bool Handles(engine::PointerAction action) const override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnCoveredKey(engine::Node& control) override;
};

}  // namespace game
