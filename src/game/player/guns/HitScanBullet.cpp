/*
 * Resolves a shot the moment it is fired, then leaves the bullet's node behind as the hole.
 * `SetDmp` prepares the bullet and `DoHit` works out from the shooter's type which damage and
 * which layers apply before one ray is cast. If the struck thing takes no damage, `DoHit` calls
 * `PlayEffect` itself; otherwise the effect waits for `SHOW_BULLETEFFECT` on this node.
 * `PlayEffect` places the node on the surface and chooses hole, particles and sound by layer.
 */
#include "game/player/guns/HitScanBullet.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/effects/DecalManager.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/turret/Cannon.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

namespace {

constexpr int kShotsPerImpactEffect = 5;
constexpr int kShotsPerSoundOnPlayer = 10;

template <class T>
T* SourceAs(const std::any& source) {
    // The pointer form of `any_cast` gives null on a mismatch instead of throwing, so the types
    // can be tried in turn. It matches the stored pointer type exactly: a pointer stored as a base
    // or derived class is not found.
    T* const* held = std::any_cast<T*>(&source);
    return held ? *held : nullptr;
}

bool IsPerson(int layer) {
    return layer == Layers::Enemy || layer == Layers::Police || layer == Layers::People;
}

}  // namespace

void HitScanBullet::Describe(ComponentType<HitScanBullet>& type) {
    type.Field("m_range", &HitScanBullet::m_range);
}

void HitScanBullet::OnCreate() {
    ListenOn(GetNode(), EventName::CREATE_BULLET, &HitScanBullet::SetDmp);
    ListenOn(GetNode(), EventName::SHOW_BULLETEFFECT, &HitScanBullet::PlayEffect);
}

void HitScanBullet::SetDmp(const std::any& attackSource, int attackCount) {
    // The count must be stored and the hole hidden before `DoHit`, since `PlayEffect` can run
    // inside it and uses both.
    m_attackCount = attackCount;
    // There is no hole until it lies on a surface.
    ShowHole(false);
    DoHit(attackSource);
}

void HitScanBullet::DoHit(const std::any& attackSource) {
    Node* bullet = GetNode();
    // A cannon is the default case: it keeps the partner damage type and the same mask as the
    // player. If no type matches, the source stays null.
    Component* source = SourceAs<Cannon>(attackSource);
    DamageType type = DamageType::PartnerBullet;
    std::uint32_t mask = Layers::Mask::PlayerBlockers;
    if (auto* player = SourceAs<PlayerData>(attackSource)) {
        source = player;
        type = DamageType::PlayerBullet;
    } else if (auto* enemy = SourceAs<EnemyModel>(attackSource)) {
        source = enemy;
        type = DamageType::EnemyBullet;
        mask = Layers::Mask::EnemyBlockers;
        // A shot that the tutorial has scripted cannot miss.
        if (enemy->m_guidfire != "-1") {
            bullet->LookAt(EventBus::Ask(EventName::GETPLAYERDATA)->HitPoint()->GetNode()->Position());
            // Only the player's layer is left in the mask, so nothing standing in between can stop
            // the shot.
            mask = Layers::Bit(Layers::Police);
        }
    }

    const auto damage = std::make_shared<DamageInfo>(source, type, bullet, 0.f);
    BattleUtil::Instance().AttackOnePoint(damage, m_range, mask);
    if (!damage->m_hit) {
        // With no hit there is no surface to lie on, so the node is switched off, yet it is still
        // handed to the decal manager below.
        bullet->SetActive(false);
    } else if (damage->m_hit->hit && !ColliderCache::Instance().GetRootDamages(damage->m_hit->Part())) {
        // Whatever takes damage asks for the impact itself.
        PlayEffect(damage);
    }
    DecalManager::Instance().Add(bullet);
}

void HitScanBullet::PlayEffect(const std::shared_ptr<DamageInfo>& damage) {
    if (!damage->m_hit || !damage->m_hit->hit) return;
    const Hit& hit = *damage->m_hit;
    Node* struck = hit.Part();
    Node* bullet = GetNode();
    // Position and rotation come first, because the spin turns the hole about the surface normal
    // and the impact effect copies both.
    bullet->SetPosition(hit.hit_pos);
    bullet->SetRotation(LookRotation(hit.hit_normal));
    if (Near(struck->WorldScale(), kOne))
        bullet->Rotate(AngleAxis(static_cast<float>(Random::Range(0, 360)), kForward));

    const int layer = struck->Layer();
    ShowHole(!IsPerson(layer));
    if (layer == Layers::Enemy) {
        EventBus::SendTo(ColliderCache::Instance().GetRootDamages(struck), EventName::ENEMY_HIT_EFFECT, struck);
    } else if (layer != Layers::Police && m_attackCount % kShotsPerImpactEffect <= 0) {
        const char* key = layer == Layers::Sand ? ResoucesLoading::EF_SHADAI : ResoucesLoading::EF_DIMIAN;
        if (Node* effect = ResoucesLoading::Instance().Instantiate(key, bullet->Position(), bullet->Rotation())) {
            DecalManager::Instance().AddEffect(effect);
        }
    }

    // An enemy struck always sounds; on the police layer only every tenth count does, such as 0,
    // 10 and 20.
    if (layer == Layers::Enemy || (layer == Layers::Police && m_attackCount % kShotsPerSoundOnPlayer <= 0)) {
        AudioMusicManager::Play3DEffectByID(GameDefine::Bullet_BodyImpact, bullet->Get<SoundSource>());
    }
}

void HitScanBullet::ShowHole(bool shown) {
    if (auto* hole = GetNode()->GetInChildren<Renderer>()) hole->SetEnabled(shown);
}

}  // namespace game
