#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/hud/Multicast.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace game {

/// A captioned close-up from above the role: it zooms in, holds with the HUD hidden, zooms out and destroys itself.
class FeatureUI : public engine::Component {
public:
    /// The present overlay, or a new one.
    static FeatureUI* Create();

    /// Does nothing more for a null target.
    void SetTarget(engine::Node* target, float lookTime, const std::string& caption);

    Multicast m_actionMiddle;  ///< The zoom-in has arrived.
    Multicast m_actionOver;    ///< The zoom-out has ended and the HUD is back.

private:
    enum class ESTATE { None, Begin, End };

    void OnCreate() override;
    void OnFixedStep() override;

    void BeginFeature(int from, int to);
    void Hold();
    void Finish();
    void ShowHud(bool show);

    static inline engine::Handle<FeatureUI> m_feature;
    engine::Handle<engine::Camera> m_featureCamera;
    engine::Handle<engine::Text> m_featureText;
    engine::Handle<engine::Node> m_targetTrans;
    engine::Handle<engine::Node> m_mainCameraTrans;  ///< The role's root.
    engine::Handle<engine::Node> m_sceneUI;
    float m_totalTime = 0;       ///< Seconds into the present zoom.
    float m_startLookTime = -1;  ///< The game time at which the zoom-in arrived.
    float m_lookTime = 0;
    ESTATE m_state = ESTATE::None;
};

}  // namespace game
