/*
 * Takes a bottle from the hand to a burning patch of ground. initFireBomb must come first, as it
 * sets the damage type, item and flight time that the later steps use. ThrowFireBomb lobs the
 * bottle, Land starts a short fuse, Explode may send a blast, and Ignite lights the fire. From
 * then on OnFixedStep deals the damage and counts down until both nodes go back to the pool.
 */
#include "game/enemy/weapons/FireBomb.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

bool FireBomb::initFireBomb(engine::Node* rightHand, DamageType damageType, std::shared_ptr<ItemUseData> data,
                            float flytime) {
    m_damageType = damageType;
    m_itemData = std::move(data);
    lobTime = flytime;
    // A pooled bottle comes back as its last use left it, with the core hidden by Ignite, so both
    // are reset here.
    m_IsBurnning = false;
    m_core->SetActive(true);
    // In the hand that arms it, not the first that ever held it (docs/decisions.md).
    GetNode()->SetParent(rightHand);
    return true;
}

void FireBomb::ThrowFireBomb(engine::Vec3 target) {
    // Leaves the hand before the lob starts, or the hand's movement would go on carrying the
    // bottle.
    ResoucesLoading::Instance().RestParent(GetNode());
    AudioMusicManager::PlayEffectByID("fight_grenade_fly", GetNode()->Get<engine::SoundSource>());
    m_targetPosition = target;
    Lob(target, [this] { Land(); });
}

void FireBomb::Land() {
    if (m_damageType == DamageType::EnemyExplosion || m_damageType == DamageType::EnemyFireGround) {
        m_explodeTime = 0.01f;
    } else if (m_damageType == DamageType::PlayerExplosion) {
        m_explodeTime = 0.1f;
    } else {
        Logger::LogWarning("not SetOwner");
    }
    engine::Scheduler::After(this, "FireBombExplode", m_explodeTime, [this] { Explode(); });
}

void FireBomb::Explode() {
    // A PlayerExplosion bottle bursts as well as burning, whereas EnemyFireGround goes straight to
    // the fire.
    if (m_damageType == DamageType::PlayerExplosion) {
        engine::EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, m_damageType, m_itemData);
        engine::EventBus::Send(EventName::GRENADERBOOM);
    } else if (m_damageType != DamageType::EnemyFireGround) {
        Logger::LogWarning("not SetOwner");
    }
    Ignite();
}

void FireBomb::Ignite() {
    m_FireFround = ResoucesLoading::Instance().Instantiate(ResoucesLoading::ENEMYFIREGROUND, m_targetPosition);
    m_totaltime = m_itemData->Shot_time;
    m_IsBurnning = true;
    // Only the visible core is hidden. The bottle's node must stay, because its fixed steps time
    // the fire.
    m_core->SetActive(false);
}

void FireBomb::OnFixedStep() {
    if (!m_IsBurnning) return;
    if (m_totaltime <= 0) {
        m_IsBurnning = false;
        ResoucesLoading::Instance().Remove(std::exchange(m_FireFround, nullptr));
        ResoucesLoading::Instance().Remove(GetNode());
        return;
    }

    m_totaltime -= engine::Time::Delta();
    // A step either counts down or hits. With a Shot_gap of 0.5 and steps of 0.02 s, about 25
    // steps count down and the next one hits, so hits come roughly 0.52 s apart.
    if (m_checktime > 0) {
        m_checktime -= engine::Time::Delta();
    } else {
        m_checktime = m_itemData->Shot_gap;
        engine::EventBus::SendTo(m_FireFround, EventName::EXPLOSION_CREATE, m_damageType, m_itemData);
    }
}

}  // namespace game
