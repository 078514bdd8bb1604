#pragma once

#include <any>
#include <memory>

#include "game/battle/damage/BattleUtil.h"

namespace game {

class EnemyModel;
class PlayerData;

/// Turns the hits on an enemy, a civilian or the role into lost health. It sits on the figure's root.
///
/// The bullet that ends the battle takes the health at once, but its report and the death wait for the kill camera.
class DamageHandler : public engine::Component {
public:
    /// A hit whose report is held back; it travels as the `std::any` of `BULLETTARGET` and `LASTBULLETEND`.
    struct MessageStu {
        engine::Handle<engine::Node> beAttacked;
        int iscrit = 0;
        engine::Vec3 hitPos{0};
        std::shared_ptr<DamageInfo> damage;
    };

    static void Describe(engine::ComponentType<DamageHandler>& type);

    void RestBlood();
    void Damage(const std::shared_ptr<DamageInfo>& damage);
    /// Rolls `attackStu` and writes the resulting amount into the record.
    void GetDamage(const std::shared_ptr<DamageInfo>& damage, BattleUtil::AttackStu& attackStu) const;
    float GetDef(const DamageInfo& damage) const;
    float GetEnemyDef(const DamageInfo& damage) const;
    float GetPlayerDef(const DamageInfo& damage) const;

    float MaxHealth = 5;

private:
    void OnCreate() override;
    void OnFirstFrame() override { RestBlood(); }

    bool Ignores(const DamageInfo& damage) const;
    void HurtRole(const DamageInfo& damage);
    void HurtEnemy(const std::shared_ptr<DamageInfo>& damage, int iscrit);
    void LowerModelHealth(float amount);
    bool DeathEndsBattle() const;
    void StartKillCamera(const MessageStu& message);
    void EventLastbulletEnd(const std::any& ms);
    void DelaySend(const MessageStu& message);
    void Die(int iscrit, const std::shared_ptr<DamageInfo>& damageInfo);
    void ScheduleHitVoice();
    void HitPlayerVoice();

    float m_CurrentHealth = 0;  ///< Mirrors the model's or the role's after every hit; at 0, hits are ignored.
    engine::Handle<EnemyModel> m_enemyModel;
    engine::Handle<PlayerData> m_playerData;
};

}  // namespace game
