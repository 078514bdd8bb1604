/*
 * Flies one bullet from the muzzle to a stored hit point and reports its arrival. BULLETTARGET
 * fills m_ms, and LASTBULLET then starts the flight, so the target has to come first. From there
 * two clocks work together: the scheduler turns the node to the mark, and OnFrame moves it along
 * its own forward axis. On arrival OnFrame sends LASTBULLETEND, which this component also listens
 * to; its handler ends the flight, passes the hit on to the enemy and hangs the bullet back under
 * the muzzle.
 */
#include "game/battle/effects/BulletEffect.h"

#include <limits>

#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/services/Scheduler.h"
#include "game/battle/effects/MuzzleFireOwer.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/player/BattleInput.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLaunchSpeed = 50;
constexpr float kSpeedGainPerFrame = 10;
constexpr float kSpinPerFrame = 5;
constexpr float kLongestStep = 0.008f;
constexpr float kSteerInterval = 0.0075f;
constexpr float kCameraLeavesAt = 5;  ///< Metres from the target.
constexpr float kArrivesAt = 0.25f;

}  // namespace

void BulletEffect::OnCreate() {
    Listen(EventName::BULLETTARGET, &BulletEffect::EventTarget);
    Answer(EventName::GETBULLET, &BulletEffect::EventBullet);
    Listen(EventName::LASTBULLET, &BulletEffect::EventLastbullet);
    Listen(EventName::LASTBULLETEND, &BulletEffect::EventLastbulletEnd);
    Listen(EventName::ENEMYTARGET, &BulletEffect::EventSetEnemy);

    m_BulletTransform = GetNode()->Find("bullet");
    m_TailObject = GetNode()->Find("bulletTail");
    if (const Node* role = Scene::Find("Police")) {
        if (auto* muzzle = role->GetInChildren<MuzzleFireOwer>(Search::IncludeInactive)) {
            m_parentTransform = muzzle->GetNode();
        }
    }
    GetNode()->SetEulerAngles(m_orgAngles);
    GetNode()->SetLocalPosition(m_orgPosition);
    SetVisible(false);
}

void BulletEffect::EventLastbullet() {
    BattleInput::Block(true);
    EventBus::Send(EventName::DISABLE_BATTLEUI, true);
    Scheduler::Every(this, "BulletUpdate", 0, kSteerInterval, [this] { BulletUpdate(); });
    ShootBullet();
    // Measured after ShootBullet has put the node at the muzzle, so this is the full length of the
    // flight.
    EventBus::Send(EventName::BULLETTARGETDIS, Distance(m_ms.hitPos, GetNode()->Position()));
}

// The order matters: the bullet takes its rest pose first, so that LookAt aims from the muzzle,
// and then leaves its parent, so that the gun no longer carries it along.
void BulletEffect::ShootBullet() {
    ReturnToMuzzle();
    GetNode()->LookAt(m_ms.hitPos);
    GetNode()->SetParent(nullptr);
    GetNode()->SetActive(true);
    SetVisible(true);

    m_speedFactor = kLaunchSpeed;
    // The largest float, so the first frame's distance cannot count as having grown.
    m_lastDis = std::numeric_limits<float>::max();
    m_IsMoveBullet = true;
    // Only now: the scope hides the role, and a hidden source is silent.
    AudioMusicManager::PlayEffectByID(GameDefine::fight_bullet_fly, GetNode()->Get<SoundSource>());
}

void BulletEffect::OnFrame() {
    if (!m_IsMoveBullet) return;
    if (m_BulletTransform) m_BulletTransform->Rotate(Euler(0, 0, kSpinPerFrame));
    // The step is capped at 0.008 s, so a slow frame cannot throw the bullet far: at launch speed
    // it moves at most 50 * 0.008 = 0.4 m.
    GetNode()->Translate(kForward * m_speedFactor * std::min(Time::Delta(), kLongestStep));
    m_speedFactor += kSpeedGainPerFrame;

    const float distance = Distance(m_ms.hitPos, GetNode()->Position());
    // A growing distance also ends the flight, because a fast bullet can step right over the 0.25
    // m circle: at speed 70 a full step is 0.56 m, more than the circle's width of 0.5 m.
    const bool arrived = distance < kArrivesAt || distance > m_lastDis;
    m_lastDis = distance;
    // The camera gets off within 5 m of the mark, and also when a flight ends farther away: else the game would
    // stay slowed for good.
    if (distance < kCameraLeavesAt || arrived) {
        EventBus::Send(EventName::MESSAGE_TYPE, static_cast<int>(GameDefine::MessageType::MSG_CameraEnd));
    }
    if (arrived) {
        EventBus::Send(EventName::BULLETCLOSE, 0.f);
        EventBus::Send(EventName::LASTBULLETEND, m_ms);
    }
}

void BulletEffect::EventLastbulletEnd(const std::any& ms) {
    if (auto* sound = GetNode()->Get<SoundSource>()) sound->Stop();
    Scheduler::Cancel("BulletUpdate");
    SetVisible(false);
    m_IsMoveBullet = false;
    // Sent to the one enemy that ENEMYTARGET named, with the same hit data.
    EventBus::SendTo(m_EnemyObject, EventName::LASTBULLETEND, ms);
    ReturnToMuzzle();
}

void BulletEffect::ReturnToMuzzle() {
    GetNode()->SetParent(m_parentTransform);
    GetNode()->SetLocalPose(m_orgPosition, Euler(m_orgAngles));
}

/// The model and its tail show only in flight: at rest under the muzzle the bullet would hang in front of the gun.
void BulletEffect::SetVisible(bool visible) {
    if (m_BulletTransform) m_BulletTransform->SetActive(visible);
    if (m_TailObject) m_TailObject->SetActive(visible);
}

}  // namespace game
