#pragma once

#include <any>

#include "game/battle/damage/DamageHandler.h"

namespace game {

/// The bullet that the kill camera rides. It flies from the role's muzzle to the enemy whose death ends the battle,
/// and then lets that enemy die. It gains speed by the frame, so the slower game time runs, the longer the ride.
class BulletEffect : public engine::Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    void EventTarget(const std::any& ms) { m_ms = std::any_cast<DamageHandler::MessageStu>(ms); }
    engine::Node* EventBullet() const { return GetNode(); }
    void EventSetEnemy(engine::Node* enemy) { m_EnemyObject = enemy; }
    void EventLastbullet();
    void EventLastbulletEnd(const std::any& ms);

    void ShootBullet();
    void BulletUpdate() { GetNode()->LookAt(m_ms.hitPos); }
    void ReturnToMuzzle();
    void SetVisible(bool visible);

    engine::Handle<engine::Node> m_parentTransform;  ///< The muzzle.
    engine::Handle<engine::Node> m_BulletTransform;
    engine::Handle<engine::Node> m_TailObject;
    bool m_IsMoveBullet = false;
    DamageHandler::MessageStu m_ms;
    engine::Vec3 m_orgPosition{0, 0.35f, 0};  ///< At rest, from the muzzle.
    engine::Vec3 m_orgAngles{90, 0, 0};
    float m_speedFactor = 0;  ///< Metres a second.
    engine::Handle<engine::Node> m_EnemyObject;
    float m_lastDis = 0;  ///< From the target, in the last frame.
};

}  // namespace game
