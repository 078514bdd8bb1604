#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/damage/DamageInfo.h"

namespace game {

class ItemUseData;

/// The blast of anything that can explode. Send `EXPLOSION_CREATE` to its node to set it off.
class Explosion : public engine::Component {
public:
    void Create(DamageType type, const std::shared_ptr<ItemUseData>& itemData);
    void DoExplode();

private:
    void OnCreate() override;
    /// Null for an item that explodes unseen.
    engine::Node* ShowEffect() const;
    static void Disapear(engine::Node* effect);

    DamageType m_ExplosionType = DamageType::Unknown;
    float m_damageF = 1000;
    float m_Radius = 5;
    engine::Quat m_rotation = engine::Euler(270, 0, 0);  ///< Of the effect, whose own +z therefore points up.
    std::shared_ptr<ItemUseData> m_itemData;
};

}  // namespace game
