#pragma once

#include <memory>

#include "game/enemy/weapons/Lobbed.h"

namespace game {

class ItemUseData;
enum class DamageType : int;

/// A pooled bottle that sets the ground alight. The fire hurts every `Shot_gap` of its item, for its `Shot_time`.
class FireBomb : public Lobbed {
public:
    /// Puts it in the hand, where it waits to be thrown. Always true.
    bool initFireBomb(engine::Node* rightHand, DamageType damageType, std::shared_ptr<ItemUseData> data, float flytime);
    void ThrowFireBomb(engine::Vec3 target);

private:
    void OnFixedStep() override;
    void Land();
    void Explode();
    void Ignite();

    DamageType m_damageType{};
    std::shared_ptr<ItemUseData> m_itemData;
    engine::Vec3 m_targetPosition{0};
    engine::Handle<engine::Node> m_FireFround;
    bool m_IsBurnning = false;
    float m_explodeTime = 0;  ///< Seconds from landing to catching fire.
    float m_totaltime = 0;    ///< Seconds left to burn.
    float m_checktime = 0;    ///< Seconds to the next hit.
};

}  // namespace game
