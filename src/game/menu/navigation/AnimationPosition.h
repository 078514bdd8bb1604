#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Rect;
}

namespace game {

class SelectModeUI;

/// Slides the main menu's gift strip, bottom bar and mode panel out of the way and back.
class AnimationPosition : public engine::Component {
public:
    static void Describe(engine::ComponentType<AnimationPosition>& type);

    /// Slides all three out. `done` may be empty.
    void Play(std::function<void()> done);
    /// Slides the strip and the bar out.
    void PlayButtomAnim(std::function<void()> done);
    /// Slide the strip and the bar back in. A slide out that is still running is dropped, with its completion.
    void Reset();
    void RestButtomAnim() { Reset(); }
    // The mode panel alone.
    void PlayWeaponAnim();
    void ResetWeaponAnim();

private:
    void OnCreate() override;

    void SlideIn(engine::Rect& panel, engine::Vec2 from, engine::Vec2 to) const;

    float duration = 0.25f;  ///< Seconds.
    engine::Handle<engine::Rect> m_present;
    engine::Handle<engine::Rect> m_btmMenu;
    engine::Vec2 m_posPresent{0};
    engine::Vec2 m_posBtmMenu{0};
    engine::Handle<SelectModeUI> m_selectMode;
};

}  // namespace game
