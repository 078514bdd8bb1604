#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

class ItemUseData;
enum class DamageType : int;

/// One pooled bomb of the airstrike, dropped by `CREATE_AVATARBOMB`.
class AvatarBomb : public engine::Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    void CreateAvaterBomb(DamageType damageType, std::shared_ptr<ItemUseData> itemData, engine::Vec3 target);

    bool m_IsFire = false;
    float m_speed = 20;
    float m_CheckDistence = 150;
    DamageType m_damageType{};
    std::shared_ptr<ItemUseData> m_itemData;
    engine::Vec3 m_target{0};
    engine::Vec3 m_pos{0};  ///< Where it was dropped; the range counts from here.
};

}  // namespace game
