#pragma once

#include "engine/scene/Component.h"

namespace game {

class EnemyModel;

/// On every enemy: floats a damage number for each hit, makes it flinch, and feeds a boss's health to the boss bar.
class HitHand : public engine::Component {
private:
    // Kinds of hit: ordinary, critical, and from head shots up.
    static constexpr int WHITE = 0;
    static constexpr int ORANGE = 1;
    static constexpr int RED = 2;

    void OnCreate() override;

    void Hit(int kind, float damage, engine::Vec3 position);
    void ShowEnemyBlood(int kind, float damage, engine::Vec3 position);
    void InitPosition(engine::Node& number, int kind, float damage, engine::Vec3 position);
    static void Disapear(engine::Node* number);
    void ChangeHp(float hp);

    engine::Handle<EnemyModel> m_model;
};

}  // namespace game
