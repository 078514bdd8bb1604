#pragma once

#include "engine/scene/Node.h"

namespace game {

class EnemyModel;

/// The bomb that an enemy plants. If its countdown ends, nobody survives and the battle is lost.
class BombModel : public engine::Component {
public:
    /// Puts the bomb on the ground before the enemy who plants it.
    void SetModel(EnemyModel* model);
    void OpenFlash();
    void OpenExplode();

private:
    void OnCreate() override;
    void OnEnable() override;
    void DelaySendFailed();

    engine::Handle<engine::Node> m_falsh;
    engine::Handle<EnemyModel> m_enemyModel;  ///< Who planted it.
};

}  // namespace game
