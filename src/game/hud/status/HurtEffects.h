#pragma once

// What the screen shows when the role is hit.

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class HPProgressUpdate;

/// The red edges: one flash for a wound, and a steady pulse while health is low.
class PlayerHurtEffect : public engine::Component {
private:
    void OnCreate() override;
    void OnFixedStep() override;

    void ShowEffectSingle();
    void cancelShowEffect() { m_isShowEffect = false; }
    void showHurtEffect();

    float updateTime = 0;  ///< Seconds into the fade.
    engine::Handle<engine::Image> m_sprite;
    bool m_isShow = false;        ///< Fading in.
    bool m_isShowEffect = false;  ///< A flash is running.
    engine::Handle<HPProgressUpdate> m_progressScript;
};

/// One marker of the direction from which a hit came.
class PlayerHitEffect : public engine::Component {
public:
    /// Lights it for two seconds from now.
    void showHitEffect();
    void hideEffect();

private:
    void OnFrame() override;

    float timeCount = 0;
    bool isCDTime = false;  ///< It is lit.
};

/// Lights the one of its five markers that points at the attacker.
class PlayerHitTips : public engine::Component {
private:
    void OnFirstFrame() override;
    void EnemyHitPlayerEvent(engine::Node* enemy);

    engine::Handle<engine::Node> cameraTrans;
};

}  // namespace game
