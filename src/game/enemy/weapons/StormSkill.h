#pragma once

#include "engine/scene/Component.h"

namespace game {

class EnemyModel;

/// The zombie boss's pooled storm: a wait, a mark on the ground, and then a hit on the role in every frame.
class StormSkill : public engine::Component {
public:
    /// The first three are the seconds of the wait, the mark and the storm; `skillScale` is the mark's width.
    void InitSkill(float earlyBt, float earlyDt, float skillDt, float skillScale, float skillDamage, EnemyModel* own);

private:
    void OnFrame() override;
    void OnDisable() override;

    void ShowWarning();
    void Begin();
    void End();
    bool HasCaster() const;

    engine::Handle<EnemyModel> m_own;
    engine::Handle<engine::Node> m_player;
    engine::Handle<engine::Node> m_mark;
    engine::Handle<engine::Node> m_effect;
    float m_earlyDuration = 0;
    float m_skillDuration = 0;  ///< Seconds left.
    float m_skillScale = 0;
    float m_skillDamage = 0;
    bool m_skilling = false;
};

}  // namespace game
