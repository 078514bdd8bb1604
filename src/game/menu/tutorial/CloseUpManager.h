#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// The tutorial's close-up: in slow motion and without the HUD, zooms in on a subject, names it and zooms out again.
class CloseUpManager : public engine::Component {
public:
    void StartCloseUp(engine::Node* target);
    /// Gives back the HUD and the role's mortality, also in mid-shot. The time scale is the overlay's to restore.
    void RestoreBattle();

private:
    void OnFixedStep() override;
    void OnLateFrame() override;
    /// One step of a zoom; true once it has arrived.
    bool Zoom(float from, float to);
    void AimAtSubject() const;
    void ShowCaption();
    void delayReturn();
    void FinishGuide();

    engine::Handle<engine::Camera> m_closeUpCamera;
    engine::Handle<engine::Node> m_sceneUI;  ///< Held for as long as it is hidden.
    engine::Handle<engine::Node> m_closeUpObject;
    float m_updateTime = 0;
    bool m_isStartCloseUp = false;
    bool m_isEndCloseUp = false;
};

}  // namespace game
