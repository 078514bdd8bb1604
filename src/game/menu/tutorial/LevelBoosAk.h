#pragma once

#include "engine/scene/Component.h"

namespace game {

class EnemyModel;

/// Watches its unit's HP for the tutorial. In the first level it also makes the shield king flee, once per player.
class LevelBoosAk : public engine::Component {
public:
    /// Below `percent` of the unit's full HP, the tutorial is sent `startCode`.
    void setBlood(int percent, int startCode);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    bool IsTimeToFlee() const;
    void BeginEscape();

    engine::Handle<EnemyModel> m_model;
    int blood1 = 0;
    int blood1_guide = 0;
    bool m_special = false;    ///< The player has seen the escape before.
    bool m_inspecial = false;  ///< It has begun in this battle.
};

}  // namespace game
