#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/damage/BattleUtil.h"

namespace engine {
class Renderer;
}

namespace game {

/// A prop that can be shot to pieces, with its collider on the same node. On the layer Crate it explodes and counts as
/// an oil drum. It is whole again at every new level.
class SimpleDamage : public engine::Component {
public:
    static void Describe(engine::ComponentType<SimpleDamage>& type);

    void Damage(const std::shared_ptr<DamageInfo>& damage);
    void GetDamage(const std::shared_ptr<DamageInfo>& damage, BattleUtil::AttackStu& attackStu) const;
    bool isDie() const { return m_CurrentHealth <= 0; }

private:
    void OnCreate() override;
    void Die();
    void Disappear() { SetPresent(false); }
    void ResetBlidage();
    void SetPresent(bool present);

    float m_MaxHealth = 10;
    float m_CurrentHealth = 10;
    std::shared_ptr<ItemUseData> m_itemData;
    std::string m_itemId;  ///< The row of `item_use` that gives its health and its blast.
    std::vector<engine::Handle<engine::Renderer>> m_renders;
};

}  // namespace game
