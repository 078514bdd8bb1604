#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

class ItemUseData;
enum class DamageType : int;

/// Marks a rocket's trail.
class RPGTail : public engine::Component {
public:
    void SetActivity(bool on);
};

/// A pooled rocket: armed by `CREATE_RPG`, launched by `RPG_FIRE`. It flies straight and blasts near its target, near
/// whatever is in its way, or at the end of its range.
class RPGProjectile : public engine::Component {
public:
    /// Lasts until the rocket is next armed.
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }

private:
    static constexpr float kUsualSpeed = 50;

    void OnCreate() override;
    void OnFrame() override;

    void SetData(DamageType damageType, std::shared_ptr<ItemUseData> itemData);
    void Fire(engine::Vec3 target);
    bool IsAboutToHit() const;
    void Blast();

    DamageType m_damageType{};
    std::shared_ptr<ItemUseData> m_itemData;
    bool m_IsFire = false;
    engine::Vec3 m_pos{0};  ///< Where it was armed; the range counts from here.
    engine::Vec3 m_target{0};
    float m_CheckDistence = 150;
    float speed = kUsualSpeed;
    engine::Handle<RPGTail> m_RPGTail;
};

}  // namespace game
