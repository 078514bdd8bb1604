#pragma once

// The components of the pause panel.

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

/// On the panel: opens it and pauses the game, or closes it and resumes.
class ActiveStateToggler : public engine::Component {
public:
    static void Describe(engine::ComponentType<ActiveStateToggler>& type);

    void ToggleActive();

private:
    void Open();
    void Close();
};

/// The level's name and how its three objectives stand; in the endless mode, the wave.
class PauseMissionManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<PauseMissionManager>& type);

private:
    void OnEnable() override;
    void showMission();
    engine::Node& Award(int number) const;

    engine::SpriteRef m_sucessImage;
    engine::SpriteRef m_failImage;
};

/// On the slider of the look sensitivity.
class PauseSliderManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<PauseSliderManager>& type);

    void AddButtonPress() { Nudge(0.01f); }
    void MinButtonPress() { Nudge(-0.01f); }
    /// Takes the slider's value, 0..1.
    void setCameraSpeed(float value);

private:
    void OnFirstFrame() override;
    void Nudge(float step);
};

}  // namespace game
