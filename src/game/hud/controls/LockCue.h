#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace game {

/// The battle controls' one way of saying no: a padlock on a dark disc that pops up over a locked control when it is
/// pressed, by finger or key, and fades. A control is locked while the tutorial keeps it back (it is in its place but
/// drawn invisible) and while the battle's input mask lies over it.
class LockCue : public engine::Component, public engine::PressHandler {
public:
    /// How long the cue shows, in seconds of real time: it also answers while the game stands still.
    static constexpr float kSeconds = 0.9f;

    /// Plays the cue of the shown control under a window pixel, if there is one.
    static void PlayAt(engine::Vec2 pixel);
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

/// On the battle's input mask: a press on it, or a key for a control that it covers, plays that control's cue.
class LockCueMask : public engine::Component, public engine::PressHandler, public engine::CoveredKeyHandler {
private:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnCoveredKey(engine::Node& control) override;
};

}  // namespace game
