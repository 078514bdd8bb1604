#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FireButtonPress;

/// The role's health bar. It is also what declares the role dead, at every update without health.
class HPProgressUpdate : public engine::Component {
public:
    float GetHpPercent() const { return m_maxHP > 0 ? m_curHp * 100 / m_maxHP : 0; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void HpProgress(float curHp);
    void PlaceGlow();
    void SendHpPercent();
    void EventResurgence();

    engine::Handle<engine::Text> m_progressText;
    engine::Handle<FireButtonPress> m_fireButtonScript;
    float m_maxHP = 0;  ///< Read once.
    float m_curHp = 0;
    engine::Handle<engine::Image> m_hpImage;
    engine::Handle<engine::Node> m_ProgressEffect;
};

}  // namespace game
