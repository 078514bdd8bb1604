/*
 * Flies a pooled bomb straight ahead from the frame after `CREATE_AVATARBOMB`, then sets off its
 * explosion and returns it to the pool. `m_IsFire` is the only switch between resting and flying.
 */
#include "game/player/items/AvatarBomb.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"

namespace game {

using namespace engine;

namespace {
constexpr float kBlastDistance = 1;
}

void AvatarBomb::OnCreate() {
    ListenOn(GetNode(), EventName::CREATE_AVATARBOMB, &AvatarBomb::CreateAvaterBomb);
}

void AvatarBomb::CreateAvaterBomb(DamageType damageType, std::shared_ptr<ItemUseData> itemData, Vec3 target) {
    m_damageType = damageType;
    m_itemData = std::move(itemData);
    m_target = target;
    m_pos = GetNode()->Position();
    m_IsFire = true;
    GetNode()->LookAt(target, kForward);
    AudioMusicManager::PlayEffectByID(GameDefine::fight_rocket, GetNode()->Get<SoundSource>());
}

void AvatarBomb::OnFrame() {
    if (!m_IsFire) return;
    GetNode()->Translate(kForward * m_speed * Time::Delta());
    const Vec3 position = GetNode()->Position();
    // The flight goes on while the bomb is within range and not yet within 1 of its target. At
    // speed 20 the range of 150 lasts about 7.5 seconds.
    if (Distance(position, m_pos) <= m_CheckDistence && Distance(position, m_target) >= kBlastDistance) return;

    // Cleared before the node goes back, so that a reused bomb rests until it is dropped again.
    m_IsFire = false;
    EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, m_damageType, m_itemData);
    ResoucesLoading::Instance().Remove(GetNode());
}

}  // namespace game
