/*
 * Sets off one blast for each `EXPLOSION_CREATE` sent to its node. `Create` takes the kind, the
 * radius and a rolled amount from the event and its item, and `DoExplode` shows the effect, then
 * hands a new damage record to the area attack with the layers that this kind may reach. Since
 * `DoExplode` works on those fields, it needs `Create` before it.
 */
#include "game/battle/damage/Explosion.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/CSVReader.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

using namespace engine;

using GameDefine::EN_ITEM_TYPE;

namespace {

constexpr float kEffectSeconds = 5;

// Null stands for an item without an effect; `DoExplode` then plays no sound either, as the sound
// comes from the effect.
const char* EffectKey(EN_ITEM_TYPE item) {
    switch (item) {
        case EN_ITEM_TYPE::E_Grenade:
        case EN_ITEM_TYPE::E_OIL:
            return ResoucesLoading::OIL_BOMB;
        case EN_ITEM_TYPE::E_AVATARBOMB:
            return ResoucesLoading::AVATAR_BOMBEFFECT;
        case EN_ITEM_TYPE::E_BURN:
        case EN_ITEM_TYPE::E_ZOMBIEBOMB:
            return nullptr;
        default:
            return ResoucesLoading::RPG_BOMB;
    }
}

std::uint32_t LayersReachedBy(DamageType type) {
    switch (type) {
        case DamageType::EnemyExplosion:
            return Layers::Mask::EnemyBlockers;
        case DamageType::PlayerExplosion:
            return Layers::Mask::PlayerBlockers;
        case DamageType::OilExplosion:
            // A drum's blast looks for the `Enemy` layer alone, so the role is not hurt by it.
            return Layers::Bit(Layers::Enemy);
        case DamageType::AllExplosion:
            return Layers::Bit(Layers::Enemy) | Layers::Mask::Players;
        case DamageType::ZombieExplosion:
            return Layers::Mask::Players;
        default:
            return Layers::Mask::BulletBlockers;
    }
}

/// Keeps the player's explosives in step with the enemies' health from level to level.
float LevelMultiplier() {
    const EnemyBornManager* spawner = EnemyBornManager::Instance();
    // Without a spawner the factor is 1 and the blast keeps its rolled amount.
    return spawner ? spawner->GetLevelData().getFloatById(spawner->GetLevelId(), "items_multiply") : 1;
}

}  // namespace

void Explosion::OnCreate() {
    ListenOn(GetNode(), EventName::EXPLOSION_CREATE, &Explosion::Create);
}

void Explosion::Create(DamageType type, const std::shared_ptr<ItemUseData>& itemData) {
    m_ExplosionType = type;
    m_itemData = itemData;
    m_Radius = itemData->Item_range;
    // A roll of 80 with an `AddFactor` of 1.5 gives 120; at a level multiplier of 2, a player's
    // explosive goes on to 240.
    m_damageF = Random::Range(itemData->Item_damage_lower, itemData->Item_damage_upper) * itemData->AddFactor;
    DoExplode();
}

void Explosion::DoExplode() {
    const Handle<Node> effect = ShowEffect();
    // Changes the field in place, so each blast needs the fresh roll from `Create`; otherwise the
    // factor would pile up.
    if (m_ExplosionType == DamageType::PlayerExplosion) m_damageF *= LevelMultiplier();

    const auto damage = std::make_shared<DamageInfo>(this, m_ExplosionType, GetNode(), m_damageF);
    BattleUtil::Instance().AttackMulti(damage, m_Radius, LayersReachedBy(m_ExplosionType), m_itemData);
    if (effect) AudioMusicManager::Play3DEffectByID(GameDefine::fight_bomb, effect->Get<SoundSource>());
}

Node* Explosion::ShowEffect() const {
    const char* key = EffectKey(static_cast<EN_ITEM_TYPE>(m_itemData->Item_type));
    Node* effect = key ? ResoucesLoading::Instance().Instantiate(key, GetNode()->Position(), m_rotation) : nullptr;
    // The timer is the effect's own: the explosive is usually gone long before.
    if (effect) Scheduler::After(effect, "Disapear", kEffectSeconds, [effect] { Disapear(effect); });
    return effect;
}

void Explosion::Disapear(Node* effect) {
    ResoucesLoading::Instance().Remove(effect);
}

}  // namespace game
