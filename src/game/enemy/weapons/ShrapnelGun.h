#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

class ItemUseData;
class RPGTail;
enum class DamageType : int;

/// An unseen launcher in a unit's hand. It holds one pooled shell, and forgets it on firing.
class ShrapnelGun : public engine::Component {
public:
    /// Lines it up with the hand.
    void Init();
    void InitShrapnelGun(engine::Node* righthand, DamageType type, std::shared_ptr<ItemUseData> item);
    /// A zero target means the point under the player's crosshair.
    void FireShrapnel(engine::Vec3 target);
    /// Puts the launcher away; an unfired shell goes back to the pool.
    void ShrapnelDestoryByCustom();

private:
    void OnCreate() override { Init(); }
    void ShowFlame(const engine::Node& shell);
    void HideFlame();

    engine::Handle<engine::Node> m_fireEf;
    engine::Handle<engine::Node> m_ShrapnelProjectile;
};

/// A pooled shell: armed by `CREATE_RPG`, launched by `RPG_FIRE`. It leaves at an angle, then homes in for a moment.
class Shrapnel : public engine::Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    void SetData(DamageType type, std::shared_ptr<ItemUseData> item);
    void FireShrapnel(engine::Vec3 target);
    void HomeIn();
    bool IsAtObstacle() const;
    void DoExplosion();

    DamageType m_damageType{};
    std::shared_ptr<ItemUseData> m_itemData;
    engine::Handle<RPGTail> m_RPGTail;
    bool m_IsFire = false;
    engine::Vec3 m_pos{0};  ///< Where it was armed; distances count from here.
    engine::Vec3 m_target{0};
    float m_CheckDistence = 150;  ///< Its range.
    float m_ChangeDis = 4;        ///< Homing begins this far out.
    float m_AimTime = 0.5f;       ///< Seconds of homing.
    float m_AimTimeCount = 0;
};

}  // namespace game
