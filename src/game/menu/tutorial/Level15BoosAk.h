#pragma once

#include "engine/scene/Component.h"

namespace game {

class EnemyModel;

/// On one level's boss: at half his HP it stops the fight to lend the player a fine gun, and after the victory it
/// offers the VIP pass.
class Level15BoosAk : public engine::Component {
public:
    static constexpr int kLevel = 15;
    static constexpr int kTrialGun = 1106;

    static void Describe(engine::ComponentType<Level15BoosAk>& type);
    void SendGun();
    void SendPop();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    engine::Handle<EnemyModel> m_model;
    engine::Handle<engine::Node> m_guid;
    bool m_ak = false;  ///< The tip has been shown.
};

}  // namespace game
